#pragma once
#include <string>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Gameplay/Interact/Interfaces/IInteractable.h"
#include "engine/content/SceneEvent.h"
#include "engine/render/Particles.h"

class BasicPet;

// A pet's house in the garden. While locked it shows a placeholder (and a glow while it may be
// used); using it starts the scene's unlock flow. Unlocked, at start for a pet already in the
// inventory or later through Unlock, it creates its pet once at its spawn point.
class PetHouse : public QLMonoBehaviour, public IInteractable {
public:
    // The pet's id in the player's inventory.
    std::string petId;
    engine::Ref<engine::Outline> highlight;
    engine::Ref<engine::SceneObject> petPlaceHolder;
    engine::Ref<BasicPet> petTemplate;
    engine::Ref<engine::SceneObject> petSpawn;
    engine::Ref<engine::SceneObject> adsIconObj;
    engine::Ref<engine::SceneObject> fxZone;
    engine::Ref<engine::Particles> unlockFx;
    engine::SceneEvent<> onFocus;
    engine::SceneEvent<> onLoseFocus;
    engine::SceneEvent<> onStartUnlock;

    BasicPet* Pet() const { return _pet.Get(); }
    bool IsUnlocked() const { return _isUnlocked; }
    // Houses can be switched off (the baby's tutorial does while it runs).
    void SetInteractable(bool canInteract);
    // Creates the pet and records it in the inventory; nothing when already unlocked.
    void Unlock();

    engine::SceneObject* Context() override { return &Object(); }
    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted, engine::Outline*& highlightEffect) override;

    void OnStart() override;
    static void Describe(engine::Fields<PetHouse>& f);

private:
    void UpdateContent();
    void CreatePet();
    static bool InInventory(const std::string& id);

    engine::Ref<BasicPet> _pet;
    bool _isUnlocked = false;
    bool _canInteract = true;
};
