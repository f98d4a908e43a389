#pragma once
#include "Scripts/Events/Events.h"
#include "Scripts/Gameplay/Interact/InteractEnums.h"
#include "Scripts/Gameplay/Interact/Interfaces/IPickable.h"
#include "engine/content/Asset.h"

namespace engine {
class Content;
}
class Player;

// The state of the player's hands, shared by the player, the items and the HUD. Only the Set...
// operations and Clear announce a change on the channel; the plain Assign... setters are silent.
class InteractData : public engine::Asset {
public:
    // Where the game's one instance lives.
    static constexpr const char* kAssetPath = "config/interact.json#interactData";
    // The game's instance from the content; null when the content has none.
    static InteractData* FromContent(engine::Content& content);

    InteractDataEvent* interactDataUpdateEvent = nullptr;

    IPickable* CarryingItem() const { return _carryingItem.Get(); }
    IInteractable* FocusingItem() const { return _focusingItem.Get(); }
    IGameObject* ViewingItem() const { return _viewingItem.Get(); }
    HighlightInteract HighlightType() const { return _highlightType; }
    bool IsInNeighbourArea() const { return _isInNeighbourArea; }
    Player* GetPlayer() const { return _player.Get(); }
    bool IsNotCarryingItem() const { return CarryingItem() == nullptr; }

    void AssignCarryingItem(IPickable* item) { _carryingItem = item; }
    void AssignFocusingItem(IInteractable* item) { _focusingItem = item; }
    void AssignViewingItem(IGameObject* item) { _viewingItem = item; }
    void AssignHighlightType(HighlightInteract type) { _highlightType = type; }
    void AssignIsInNeighbourArea(bool inside) { _isInNeighbourArea = inside; }
    void SetPlayer(Player* player);

    // Releases the carried item (rigs off, an active toggleable switched off), carries
    // `pickedItem` (may be null), plays the pick or release gesture unless `instant`, and raises.
    void SetCarryingItem(IPickable* pickedItem, bool instant);
    // Takes `item` into the hands, dropping what they carry first if it can be dropped; false
    // (and nothing taken) when the hands stay full.
    bool TakeIntoHands(IPickable* item);
    // Rigs off and an active carried toggleable switched off; raises when asked.
    void OnReleaseCarryingItem(bool raiseInteractEvent);
    void SetFocusItem(IInteractable* focusItem, HighlightInteract highlightType);
    void SetViewingItem(IGameObject* item);
    void SetIsInNeighbourArea(bool isInNeighbourArea);
    // Releases as above and raises with the old item still carried, then forgets everything but
    // the player.
    void Clear();
    // The player's hand container for the carry type; null without one.
    engine::Transform* GetCarryItemContainer(CarryType carryType) const;

    static void Describe(engine::Fields<InteractData>& f);

private:
    void Raise();

    engine::Ref<IPickable> _carryingItem;
    engine::Ref<IInteractable> _focusingItem;
    engine::Ref<IGameObject> _viewingItem;
    HighlightInteract _highlightType = HighlightInteract::None;
    bool _isInNeighbourArea = false;
    engine::Ref<Player> _player;
};
