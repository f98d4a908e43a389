/*
 * Turns the player's actions into animator parameters, carry rigs and gesture clips, and tells
 * callers when a gesture reaches its key moment or its end. Carrying, riding and swimming set
 * parameters that the animator acts on. Gestures end by their clip, by a fixed delay, or by a
 * tween sequence timed from the clip's duration. Eat, Throw and Mop instead store their callbacks
 * in members, which wait for the matching Handle method to be called. Since those members hold one
 * callback each, a new call replaces the one before.
 */
#include "Scripts/Gameplay/Animation/PlayerAnimation.h"

#include "Scripts/Gameplay/Animation/IKConstraintControllerBase.h"
#include "Scripts/Utils/Helper/LayerManager.h"
#include "Scripts/Utils/Layer.h"
#include "engine/content/Fields.h"
#include "engine/tween/Tweens.h"

namespace {
// Calls fn after `seconds` unless the animation is gone by then.
void After(PlayerAnimation* self, float seconds, std::function<void()> fn) {
    // Callers pass lambdas holding a bare this, so the link to the scene object is what keeps them
    // from running on a destroyed animation.
    engine::Tweens::DelayedCall(seconds, std::move(fn)).SetLink(&self->Object());
}
}  // namespace

void PlayerAnimation::OnCreate() {
    CharacterAnimationBase::OnCreate();
    // An animator assigned by the content wins; this is only the fallback.
    if (!animator) animator = GetComponent<engine::Animator>();
}

void PlayerAnimation::OnStart() {
    if (engine::Animator* a = animator.Get()) a->keepStateOnDisable = true;
}

void PlayerAnimation::PickItem(CarryType carryType) {
    engine::Animator* a = animator.Get();
    if (!a) return;
    // The index goes in before the trigger, so the pick that the trigger starts can already read
    // the new carry type.
    a->SetInt("HandPickIndex", static_cast<int>(carryType));
    switch (carryType) {
        case CarryType::RightHandLoose:
        case CarryType::RightHold:
        case CarryType::RightHandTight:
        case CarryType::FireExtinguish:
        case CarryType::NerfGun:
            a->SetTrigger("PickRightHand");
            break;
        case CarryType::TwoHand:
        case CarryType::TwoHandHold:
        case CarryType::HoldBasketball:
            a->SetTrigger("PickTwoHand");
            break;
        // Riding has no pick gesture: only the index changes here, and the pose comes from the
        // IsRiding flag set in TriggerRide.
        case CarryType::TwoHandRide:
            break;
    }
}

void PlayerAnimation::ReleaseItem() {
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Release");
}

void PlayerAnimation::TriggerRide() {
    if (engine::Animator* a = animator.Get()) a->SetBool("IsRiding", true);
    TryEnableCarryIK(CarryType::TwoHandRide);
}

void PlayerAnimation::ReleaseRide() {
    if (engine::Animator* a = animator.Get()) a->SetBool("IsRiding", false);
    // Switches off every rig in the map, not just the one TriggerRide enabled.
    DisableAllCarryIK();
}

void PlayerAnimation::Harvest(HarvestProductCarryType carryType) {
    engine::Animator* a = animator.Get();
    if (!a) return;
    a->SetInt("HarvestPickIndex", static_cast<int>(carryType));
    // Any carry type other than RightHand takes the two-hand trigger.
    a->SetTrigger(carryType == HarvestProductCarryType::RightHand ? "HarvestRightHand" : "HarvestTwoHand");
}

void PlayerAnimation::ToggleSwimming(bool isSwimming) {
    if (engine::Animator* a = animator.Get()) a->SetFloat("MoveIndex", isSwimming ? 1.0f : 0.0f);
}

// Searches the map in order, so the first entry wins if a carry type is listed twice. Null means
// no entry or an empty controller, and TryEnableCarryIK then does nothing.
IKConstraintControllerBase* PlayerAnimation::CarryIK(CarryType type) const {
    for (const CarryItemIK& ik : carryItemIKMap) {
        if (ik.carryType == type) return ik.controller.Get();
    }
    return nullptr;
}

void PlayerAnimation::TryEnableCarryIK(CarryType type) {
    if (IKConstraintControllerBase* ik = CarryIK(type)) ik->Enable();
}

void PlayerAnimation::DisableAllCarryIK() {
    for (const CarryItemIK& ik : carryItemIKMap) {
        if (IKConstraintControllerBase* c = ik.controller.Get()) c->Disable();
    }
}

void PlayerAnimation::Drink() { Play(drinkAnim, true); }
void PlayerAnimation::GetWaterRightHandTight() { Play(getWaterRightHandTide, true); }
void PlayerAnimation::GetWaterRightHandLoose() { Play(getWaterRightHandLoose, true); }
void PlayerAnimation::OpenObject() { Play(openObject, true); }
void PlayerAnimation::CloseObject() { Play(closeObject, true); }
void PlayerAnimation::WateringObject() { Play(wateringObject, true); }
void PlayerAnimation::TakeObject() { Play(takeObject, true); }
void PlayerAnimation::UseThermometer() { Play(useThermometer, true); }
void PlayerAnimation::WashObject() { Play(washObject, false); }
void PlayerAnimation::HoldBook() { Play(holdBook, false); }
void PlayerAnimation::Waving() { Play(waving, false); }
void PlayerAnimation::PlayPiano() { Play(piano, false); }
void PlayerAnimation::AimDartArrow() { Play(aimDartArrow, false); }

void PlayerAnimation::Soap() {
    Play(soapAnim, false);
    // The timer, not the clip, ends this action, one second after it starts.
    After(this, 1.0f, [this] { EndAction(); });
}

void PlayerAnimation::Powder() { Soap(); }

void PlayerAnimation::WashHand(std::function<void()> onComplete) {
    Play(washHandAnim, false);
    After(this, 1.5f, [this, onComplete = std::move(onComplete)] {
        // The caller hears of completion first, while the action is still up; EndAction then
        // starts the fade and tells the onEndAction listeners.
        if (onComplete) onComplete();
        EndAction();
    });
}

void PlayerAnimation::CleanFrame(std::function<void()> onComplete) {
    Play(cleanFrame, false);
    After(this, 1.25f, [this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        EndAction();
    });
}

void PlayerAnimation::Mop(float duration, std::function<void()> onMopOver) {
    // The timer below only ends the action and does not run this callback; HandleMopOver does, as
    // often as it is called, until the next Mop replaces it.
    _onMopOver = std::move(onMopOver);
    Play(mopping, false);
    After(this, duration, [this] { EndAction(); });
}

// Plays a clip with onAction at the fraction `at` of its duration and onEnd when it is over. Only
// one such gesture is pending at a time, with its end kept in _pendingActionEnd; starting another
// cancels the first one's sequence but still calls its end. An onAction not yet reached by then is
// dropped.
void PlayerAnimation::PlayTimedAction(std::function<void()> onAction, std::function<void()> onEnd,
                                      const engine::ClipTransition& clip, float at) {
    // Taken out before the next line overwrites it, so the earlier caller's end is not lost.
    std::function<void()> replaced = std::move(_pendingActionEnd);
    _pendingActionEnd = onEnd;
    Play(clip, false);
    const float t = clip.Duration();
    // Stops the sequence of an earlier timed gesture. Left running, it would complete in the
    // middle of the new one and use up the end just stored.
    engine::Tweens::Kill(this);
    engine::Tweens::NewSequence()
        .AppendInterval(t)
        .InsertCallback(at * t,
                        [onAction = std::move(onAction)] {
                            if (onAction) onAction();
                        })
        .OnComplete([this] {
            // The end is moved out and the member cleared before the call, so an end that starts
            // another timed gesture is not taken for a replaced one. EndAction comes first, so it
            // does not fade out a gesture started by that callback.
            std::function<void()> end = std::move(_pendingActionEnd);
            _pendingActionEnd = nullptr;
            EndAction();
            if (end) end();
        })
        .SetTarget(this)
        .SetLink(&Object());
    // The replaced gesture's caller still hears its end, after the new one has started.
    if (replaced) replaced();
}

void PlayerAnimation::Punch(std::function<void()> onHit, std::function<void()> onEnd) {
    // The hit lands 64% into the clip: for a clip of 1.5 s that is 0.96 s after the start.
    PlayTimedAction(std::move(onHit), std::move(onEnd), punch, 0.64f);
}

void PlayerAnimation::Dig(std::function<void()> onDig, std::function<void()> onEnd) {
    PlayTimedAction(std::move(onDig), std::move(onEnd), digging, 0.5f);
}

// Runs its callback halfway through the clip on a sequence of its own. That sequence has no
// target, so the Kill in PlayTimedAction does not reach it; it goes only with the scene object.
void PlayerAnimation::Spray(std::function<void()> onSpray) {
    Play(spray, true);
    const float t = spray.Duration();
    engine::Tweens::NewSequence()
        .AppendInterval(t)
        .InsertCallback(0.5f * t,
                        [onSpray = std::move(onSpray)] {
                            if (onSpray) onSpray();
                        })
        .SetLink(&Object());
}

void PlayerAnimation::ThrowDartArrow() {
    // The custom end moves on to dartThrowIdle instead of EndAction, so a finished throw does not
    // raise onEndAction.
    Action(throwDartArrow, true, [self = engine::Ref<PlayerAnimation>(this)] {
        if (self) self->Play(self->dartThrowIdle, false);
    });
}

// Puts the food on the FPV layer and, for the right hand, into the hand, then plays the eating
// clip. The layer is reset when eating completes, which happens within this call if there is no
// clip to play.
void PlayerAnimation::Eat(engine::SceneObject* target, EatStyle style, const engine::Vec3& offset,
                          const engine::Quat& rotation, std::function<void()> onChew,
                          std::function<void()> onCompleteEat) {
    LayerManager* layers = LayerManager::Instance();
    if (target && layers) layers->SetLayer(target, Layer::FPV());
    const engine::ClipTransition* clip = nullptr;
    if (style == EatStyle::Right) {
        if (target && rightHandEatPoint) {
            engine::Transform& t = target->GetTransform();
            // The world pose is not kept: offset and rotation are then set relative to the eat
            // point, so the food sits the same wherever the player stands.
            t.SetParent(&rightHandEatPoint->GetTransform(), false);
            t.SetLocalPosition(offset);
            t.SetLocalRotation(rotation);
        }
        // Left and Both never get here, so clip stays null and they take the immediate path at the
        // end.
        clip = &rightHandEating;
    }
    _onChew = std::move(onChew);
    // Wraps the caller's callback so that the layer is reset after it. The food is held by a Ref
    // and tested only then, because the callback may already have destroyed it.
    _onCompleteEat = [onCompleteEat = std::move(onCompleteEat), target = engine::Ref<engine::SceneObject>(target)] {
        if (onCompleteEat) onCompleteEat();
        LayerManager* l = LayerManager::Instance();
        if (target && l) l->ResetLayer(target.Get());
    };
    // With a clip, the stored callbacks wait for HandleChew and HandleCompleteEat.
    if (clip && clip->IsValid()) {
        Play(*clip, true);
        return;
    }
    // Without a clip, one chew and the completion run right away, in that order. Both are moved to
    // locals and the members cleared first, so a callback that starts another Eat keeps what that
    // call stores.
    std::function<void()> chew = std::move(_onChew);
    std::function<void()> complete = std::move(_onCompleteEat);
    _onChew = nullptr;
    _onCompleteEat = nullptr;
    if (chew) chew();
    if (complete) complete();
}

float PlayerAnimation::PutDown() {
    Play(putDown, true);
    return putDown.Length();
}

void PlayerAnimation::Throw(std::function<void()> onThrow) {
    _onThrow = std::move(onThrow);
    Play(throwAnim, true);
}

void PlayerAnimation::HandleThrow() {
    // The callback stays stored after it runs, so a further call repeats it until the next Throw
    // replaces it.
    if (_onThrow) {
        // A copy: the callback may ask for the next throw.
        std::function<void()> fn = _onThrow;
        fn();
    }
}

void PlayerAnimation::HandleChew() {
    if (_onChew) {
        // Copied rather than moved out, because one meal may have several chews and each runs the
        // same callback.
        std::function<void()> fn = _onChew;
        fn();
    }
}

void PlayerAnimation::HandleCompleteEat() {
    // Chewing is closed first, so a chew arriving after the end does nothing. The completion is
    // then cleared before it runs, which makes it fire once and lets it start the next Eat.
    _onChew = nullptr;
    std::function<void()> fn = std::move(_onCompleteEat);
    _onCompleteEat = nullptr;
    if (fn) fn();
}

void PlayerAnimation::HandleMopOver() {
    if (_onMopOver) {
        std::function<void()> fn = _onMopOver;
        fn();
    }
}

void PlayerAnimation::CarryItemIK::Describe(engine::Fields<CarryItemIK>& f) {
    f("carryType", &CarryItemIK::carryType)("controller", &CarryItemIK::controller);
}

void PlayerAnimation::Describe(engine::Fields<PlayerAnimation>& f) {
    f.Inherit<CharacterAnimationBase>();
    f("animator", &PlayerAnimation::animator)("carryItemIKMap", &PlayerAnimation::carryItemIKMap);
    f("throwAnim", &PlayerAnimation::throwAnim)("drinkAnim", &PlayerAnimation::drinkAnim);
    f("soapAnim", &PlayerAnimation::soapAnim)("washHandAnim", &PlayerAnimation::washHandAnim);
    f("getWaterRightHandTide", &PlayerAnimation::getWaterRightHandTide);
    f("getWaterRightHandLoose", &PlayerAnimation::getWaterRightHandLoose);
    f("openObject", &PlayerAnimation::openObject)("closeObject", &PlayerAnimation::closeObject);
    f("washObject", &PlayerAnimation::washObject)("wateringObject", &PlayerAnimation::wateringObject);
    f("takeObject", &PlayerAnimation::takeObject)("holdBook", &PlayerAnimation::holdBook);
    f("waving", &PlayerAnimation::waving)("punch", &PlayerAnimation::punch)("digging", &PlayerAnimation::digging);
    f("piano", &PlayerAnimation::piano)("cleanFrame", &PlayerAnimation::cleanFrame);
    f("mopping", &PlayerAnimation::mopping)("rightHandEating", &PlayerAnimation::rightHandEating);
    f("rightHandEatPoint", &PlayerAnimation::rightHandEatPoint);
    f("spray", &PlayerAnimation::spray)("useThermometer", &PlayerAnimation::useThermometer);
    f("putDown", &PlayerAnimation::putDown)("aimDartArrow", &PlayerAnimation::aimDartArrow);
    f("throwDartArrow", &PlayerAnimation::throwDartArrow)("dartThrowIdle", &PlayerAnimation::dartThrowIdle);
    f("BowDrawConstraint", &PlayerAnimation::BowDrawConstraint);
    // Registered by name next to the fields; the callbacks stored by Throw, Eat and Mop depend on
    // calls to these four.
    f.Method("HandleThrow", &PlayerAnimation::HandleThrow);
    f.Method("HandleChew", &PlayerAnimation::HandleChew);
    f.Method("HandleCompleteEat", &PlayerAnimation::HandleCompleteEat);
    f.Method("HandleMopOver", &PlayerAnimation::HandleMopOver);
    f.Method("DisableAllCarryIK", &PlayerAnimation::DisableAllCarryIK);
    f.Method("TriggerRide", &PlayerAnimation::TriggerRide);
    f.Method("ReleaseRide", &PlayerAnimation::ReleaseRide);
}

// The element type of carryItemIKMap has its own field list and is registered separately from the
// component.
ENGINE_REGISTER(PlayerAnimation::CarryItemIK);
ENGINE_REGISTER(PlayerAnimation);
