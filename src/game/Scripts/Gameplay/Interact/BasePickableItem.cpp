/*
 * Takes an item through being picked, thrown, dropped, loaded and sent home. Pick freezes the body
 * and hangs the item on the hand; Throw and Drop detach and release it through the Update...
 * hooks, then call Unpick, which clears the hand state, raises the unpicked relay and turns the
 * collider back on. _canHit runs beside this: Throw sets it, and a hit, the rest watch, Pick or
 * Drop clears it, so one throw hits at most one target.
 */
#include "Scripts/Gameplay/Interact/BasePickableItem.h"

#include "Scripts/Audio/AudioAssistant.h"
#include "Scripts/Gameplay/Interact/AutoComeBackRoot.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Interact/Interfaces/IHittable.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "Scripts/Utils/Helper/LayerManager.h"
#include "Scripts/Utils/Layer.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collision.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr float kThrowForce = 4;
constexpr float kThrowUpForce = 2.5f;
// A thrown item slower than this (m/s, rad/s) for kRestSteps fixed steps in a row has come to rest.
constexpr float kRestSpeed = 0.05f;
constexpr float kRestSpin = 0.2f;
constexpr int kRestSteps = 10;
}  // namespace

engine::Relay<>& BasePickableItem::PickedEvent() { return ItemConfig ? ItemConfig->onItemPicked : _noConfigPicked; }

engine::Relay<>& BasePickableItem::UnpickedEvent() {
    return ItemConfig ? ItemConfig->onItemUnpicked : _noConfigUnpicked;
}

void BasePickableItem::OnCreate() {
    if (!physicAgent) physicAgent = GetComponent<::PhysicAgent>();
    _autoComeBackRoot = GetComponent<AutoComeBackRoot>();
}

void BasePickableItem::Interact(InteractData* interactData) {
    if (interactData) interactData->TakeIntoHands(this);
}

bool BasePickableItem::CanInteract(InteractData* interactData) {
    if (isLoading || !interactData) return false;
    IPickable* carried = interactData->CarryingItem();
    return !carried || carried->IsCanThrow();
}

void BasePickableItem::Highlight(bool highlighted, engine::Outline*& highlightEffect) {
    if (engine::Outline* outline = highlight.Get()) outline->SetEnabled(highlighted);
    highlightEffect = highlight.Get();
    onHighlighted.Invoke(highlighted);
}

void BasePickableItem::Pick(engine::Transform* parent) {
    _isInHand = true;
    // An armed throw ends when the item is taken again.
    _canHit = false;
    UpdatePhysicDuringPick();
    UpdateTransformDuringPick(parent);
    if (LayerManager* layers = LayerManager::Instance()) layers->SetLayer(&Object(), Layer::FPV());
    // Raised after the state changes, so listeners find the item already frozen and parented to
    // the hand.
    PickedEvent().Invoke();
    AudioAssistant::Shot(pickSound);
}

void BasePickableItem::UnpickInternal() {
    _isInHand = false;
    if (LayerManager* layers = LayerManager::Instance()) layers->ResetLayer(&Object());
    UnpickedEvent().Invoke();
}

void BasePickableItem::ReleaseAndComeBack(InteractData* interactData) {
    Player* player = interactData ? interactData->GetPlayer() : nullptr;
    PlayerInteract* hands = player ? player->Interact.Get() : nullptr;
    // A non-null hands implies a non-null interactData, so the second test can use it. An item
    // flagged in hand but not the one carried is unpicked directly below, and one already out of
    // the hands raises no second relay.
    if (hands && interactData->CarryingItem() == this) {
        hands->ForceReleaseOnHandItem(false);
    } else if (_isInHand) {
        Unpick();
    }
    if (AutoComeBackRoot* comeBack = _autoComeBackRoot.Get()) {
        comeBack->ComeBackRoot();
    } else {
        UpdateTransformDuringDrop();
        UpdatePhysicDuringDrop();
    }
}

void BasePickableItem::Unpick() {
    UnpickInternal();
    UpdatePhysicDuringUnpick();
}

void BasePickableItem::Throw(engine::Transform* forwardTrans) {
    _isInHand = false;
    _canHit = true;
    UpdateTransformDuringThrow();
    UpdatePhysicDuringThrow(forwardTrans);
    // Comes after the release, so listeners of the unpicked relay find the item already detached.
    // It also turns on the collider that Pick switched off, without which the throw could touch
    // nothing.
    Unpick();
    // If the item is picked and thrown again before the old watch wakes, that watch would see
    // _canHit true and go on with its old count, ending the new throw early.
    engine::StopRoutine(_restWatch);
    _restWatch = engine::StartRoutine(this, DisarmAtRest());
}

engine::Routine BasePickableItem::DisarmAtRest() {
    int still = 0;
    while (_canHit) {
        co_await engine::NextFixedStep{};
        const engine::RigidBody* body = physicAgent ? physicAgent->rgBody.Get() : nullptr;
        // Without a free body nothing flies: the throw is over.
        const bool resting =
            !body || body->isKinematic || body->IsSleeping() ||
            (glm::length(body->Velocity()) < kRestSpeed && glm::length(body->AngularVelocity()) < kRestSpin);
        // Only an unbroken run counts: nine still steps followed by a moving one start again from
        // 0, so a brief slow moment, as at the top of a straight throw, does not disarm it.
        still = resting ? still + 1 : 0;
        if (still >= kRestSteps) _canHit = false;
    }
}

void BasePickableItem::Drop() {
    _isInHand = false;
    _canHit = false;
    UpdateTransformDuringDrop();
    UpdatePhysicDuringDrop();
    Unpick();
}

// Clearing the hand state is left to OnStartRemoved. Without an AutoComeBackRoot the item stays
// where it is, and CanRemove reports false for it.
void BasePickableItem::GetRemoved() {
    UpdatePhysicDuringUnpick();
    if (AutoComeBackRoot* comeBack = _autoComeBackRoot.Get()) comeBack->ComeBackRootWithDelayShow();
}

// From here CanInteract refuses the item, and its kinematic body with the collider off neither
// falls nor collides. HandleEndLoad undoes all three changes.
void BasePickableItem::HandleStartLoad() {
    isLoading = true;
    if (physicAgent) {
        physicAgent->SetColliderEnable(false);
        physicAgent->EnableKinematic();
    }
}

void BasePickableItem::HandleEndLoad() {
    isLoading = false;
    if (physicAgent) {
        physicAgent->SetColliderEnable(true);
        physicAgent->DisableKinematic();
    }
}

void BasePickableItem::OnCollisionEnter(const engine::Collision& collision) {
    if (!_canHit || !collision.object) return;
    // The floor or a wall it bounces off leaves the throw armed; the first hittable ends it. One
    // that lies still was disarmed when it came to rest, so whoever walks into it is not hit.
    auto* hittable = collision.object->GetComponentInParent<IHittable>();
    if (!hittable) return;
    // Cleared before OnHit, so nothing the hit sets off can make this throw count twice.
    _canHit = false;
    hittable->OnHit();
}

void BasePickableItem::UpdatePhysicDuringUnpick() {
    if (physicAgent) physicAgent->SetColliderEnable(true);
}

void BasePickableItem::UpdatePhysicDuringPick() {
    if (physicAgent) {
        physicAgent->SetColliderEnable(false);
        physicAgent->EnableKinematic();
    }
}

void BasePickableItem::UpdateTransformDuringPick(engine::Transform* parent) {
    engine::Transform& t = GetTransform();
    // A tween still running on the transform or the item could go on writing over the hand pose
    // set below.
    engine::Tweens::Kill(&t);
    engine::Tweens::Kill(this);
    t.SetParent(parent, true);
    t.SetLocalPosition(offsetPosOnHand);
    t.SetLocalEulerAngles(angleRotOnHand);
}

void BasePickableItem::UpdateTransformDuringThrow() { GetTransform().SetParent(nullptr, true); }

void BasePickableItem::UpdatePhysicDuringThrow(engine::Transform* forwardTrans) {
    if (!physicAgent) return;
    // With no direction given the item is simply dropped, though Throw has armed it all the same.
    if (forwardTrans) {
        physicAgent->Throw(*forwardTrans, kThrowForce, kThrowUpForce);
    } else {
        physicAgent->Drop();
    }
}

void BasePickableItem::UpdateTransformDuringDrop() { GetTransform().SetParent(nullptr, true); }

void BasePickableItem::UpdatePhysicDuringDrop() {
    if (physicAgent) physicAgent->Drop();
}

// No registration follows because IsCanThrow stays pure here, so this class cannot be
// instantiated. isLoading is runtime state and is not listed.
void BasePickableItem::Describe(engine::Fields<BasePickableItem>& f) {
    f("ItemConfig", &BasePickableItem::ItemConfig)("PhysicAgent", &BasePickableItem::physicAgent);
    f("highlight", &BasePickableItem::highlight)("offsetPosOnHand", &BasePickableItem::offsetPosOnHand);
    f("angleRotOnHand", &BasePickableItem::angleRotOnHand)("pickSound", &BasePickableItem::pickSound);
    f("isLoadable", &BasePickableItem::isLoadable)("loadParent", &BasePickableItem::loadParent);
}
