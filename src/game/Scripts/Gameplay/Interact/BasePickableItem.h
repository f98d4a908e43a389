#pragma once
#include <string>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Audio/TypeSound.h"
#include "Scripts/Config/PickableItemConfig.h"
#include "Scripts/Gameplay/Interact/Interfaces/IInteractableLoadableItem.h"
#include "Scripts/Gameplay/Interact/Interfaces/IPickable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IPutOnWashingMachine.h"
#include "Scripts/Gameplay/Interact/Interfaces/IRemovable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IThermalCheckable.h"
#include "Scripts/Gameplay/Interact/PhysicAgent.h"
#include "engine/render/Outline.h"
#include "engine/routine/Routine.h"

class AutoComeBackRoot;

// The base of everything the mother can carry: taken into the hand container, thrown or dropped
// with physics, loaded into a container, taken away by the toilet or the bin and sent home.
// Items override the steps (the Update... hooks, Pick, Unpick) and add their own around them.
class BasePickableItem : public QLMonoBehaviour,
                         public virtual IPickable,
                         public IInteractableLoadableItem,
                         public IRemovable,
                         public IPutOnWashingMachine,
                         public IThermalCheckable {
public:
    // The item kind: its id and the relays every item of the kind shares.
    PickableItemConfig* ItemConfig = nullptr;
    engine::Ref<::PhysicAgent> physicAgent;
    engine::Ref<engine::Outline> highlight;
    engine::Vec3 offsetPosOnHand{0, 0, 0};
    // Euler degrees in the hand container.
    engine::Vec3 angleRotOnHand{0, 180, 0};
    TypeSound pickSound = TypeSound::PickItem;
    // A designer's note; nothing depends on it.
    bool isLoadable = false;
    engine::Ref<engine::SceneObject> loadParent;
    bool isLoading = false;
    // Raised by Highlight with the new state, for every pickable (toys that unlock listen to it).
    engine::Relay<bool> onHighlighted;

    // The contract.
    engine::SceneObject* Context() override { return &Object(); }
    CarryType GetCarryType() override { return CarryType::RightHandLoose; }
    std::string ItemId() override { return ItemConfig ? ItemConfig->itemId : std::string(); }
    bool IsInHand() override { return _isInHand; }
    void SetIsInHand(bool value) override { _isInHand = value; }
    bool CanPutOnWashingMachine() override { return true; }
    ThermalStatus GetThermalStatus() override { return ThermalStatus::NormalItem; }
    bool IsCanThrow() override = 0;
    bool IsCanTriggerThrow() override { return true; }
    bool IsCanTriggerDrop() override { return false; }
    engine::Relay<>& PickedEvent() override;
    engine::Relay<>& UnpickedEvent() override;

    // Takes the item, dropping a throwable carried item first.
    void Interact(InteractData* interactData) override;
    // False while loading, and while the hands hold something that cannot leave them.
    bool CanInteract(InteractData* interactData) override;
    void Highlight(bool highlighted, engine::Outline*& highlightEffect) override;
    void Pick(engine::Transform* parent) override;
    void Unpick() override;
    void Throw(engine::Transform* forwardTrans) override;
    void Drop() override;

    bool CanRemove() override { return _autoComeBackRoot.Get() != nullptr; }
    void OnStartRemoved() override { UnpickInternal(); }
    void GetRemoved() override;

    void HandleStartLoad() override;
    void HandleEndLoad() override;
    engine::Transform* GetLoadParent() override { return loadParent ? &loadParent->GetTransform() : nullptr; }

    // Out of the hands: in-hand off, layers restored, the unpicked relay raised; physics untouched.
    void UnpickInternal();
    // After a use that gives the item away (the bottle to the baby, the soap after the bath): the
    // hands let go of it when they hold it, and it goes home; with no home it is dropped where it is.
    void ReleaseAndComeBack(InteractData* interactData);
    // Armed by a throw until it first touches something hittable, comes to rest, or is picked or
    // dropped again; the floor and the walls it bounces off leave it armed.
    bool CanHit() const { return _canHit; }

    void OnCreate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    static void Describe(engine::Fields<BasePickableItem>& f);

protected:
    virtual void UpdatePhysicDuringUnpick();
    virtual void UpdatePhysicDuringPick();
    virtual void UpdateTransformDuringPick(engine::Transform* parent);
    virtual void UpdateTransformDuringThrow();
    virtual void UpdatePhysicDuringThrow(engine::Transform* forwardTrans);
    virtual void UpdateTransformDuringDrop();
    virtual void UpdatePhysicDuringDrop();

    bool _isInHand = false;
    bool _canHit = false;
    engine::Ref<AutoComeBackRoot> _autoComeBackRoot;

private:
    // Disarms the throw once the body has stayed still for a moment.
    engine::Routine DisarmAtRest();
    engine::RoutineHandle _restWatch;
    // Stands in for the relays of a missing configuration, so listeners never meet a null.
    engine::Relay<> _noConfigPicked;
    engine::Relay<> _noConfigUnpicked;
};
