#pragma once
#include <functional>
#include <vector>

#include "Scripts/Gameplay/Animation/CharacterAnimationBase.h"
#include "Scripts/Gameplay/Animation/EatStyle.h"
#include "Scripts/Gameplay/Interact/InteractEnums.h"
#include "engine/anim/Animator.h"
#include "engine/anim/TwoBoneIK.h"
#include "engine/tween/Tween.h"

class IKConstraintControllerBase;

// The mother's first-person body: carry gestures through the animator's parameters, carry poses
// held by one rig per carry type, and the household gestures on the action layer with the timed
// callbacks their callers wait for.
class PlayerAnimation : public CharacterAnimationBase {
public:
    struct CarryItemIK {
        CarryType carryType = CarryType::RightHandLoose;
        engine::Ref<IKConstraintControllerBase> controller;
        static void Describe(engine::Fields<CarryItemIK>& f);
    };

    engine::Ref<engine::Animator> animator;
    std::vector<CarryItemIK> carryItemIKMap;
    engine::ClipTransition throwAnim, drinkAnim, soapAnim, washHandAnim, getWaterRightHandTide, getWaterRightHandLoose,
        openObject, closeObject, washObject, wateringObject, takeObject, holdBook, waving, punch, digging, piano,
        cleanFrame, mopping, rightHandEating;
    // Where a bite sits in the right hand while eating.
    engine::Ref<engine::SceneObject> rightHandEatPoint;
    engine::ClipTransition spray, useThermometer, putDown, aimDartArrow, throwDartArrow, dartThrowIdle;
    // Read by the toy bow.
    engine::Ref<engine::TwoBoneIK> BowDrawConstraint;

    // "HandPickIndex" := the carry type and the one- or two-hand pick trigger (none for a ride).
    void PickItem(CarryType carryType);
    void ReleaseItem();
    // "IsRiding" on and the ride's carry rig on.
    void TriggerRide();
    // "IsRiding" off and every carry rig off.
    void ReleaseRide();
    void Harvest(HarvestProductCarryType carryType);
    // "MoveIndex" 1 while swimming, 0 on foot.
    void ToggleSwimming(bool isSwimming);
    // The rig of that carry type on; nothing for a type without one.
    void TryEnableCarryIK(CarryType type);
    void DisableAllCarryIK();
    // The rig of a carry type, or null.
    IKConstraintControllerBase* CarryIK(CarryType type) const;

    // Gestures that end by themselves.
    void Drink();
    void GetWaterRightHandTight();
    void GetWaterRightHandLoose();
    void OpenObject();
    void CloseObject();
    void WateringObject();
    void TakeObject();
    void UseThermometer();
    // Gestures that stay until the caller ends the action.
    void WashObject();
    void HoldBook();
    void Waving();
    void PlayPiano();
    void AimDartArrow();
    // The soap clip, ended after a second.
    void Soap();
    void Powder();
    // The hand wash; onComplete 1.5 s after its start, then the end.
    void WashHand(std::function<void()> onComplete);
    // onComplete 1.25 s after its start, then the end.
    void CleanFrame(std::function<void()> onComplete);
    // Ended after `duration`; the clip's mop-over event calls onMopOver (kept for later events).
    void Mop(float duration, std::function<void()> onMopOver);
    // onHit at 0.64 of the clip's time and, at its end, the end of the action then onEnd. A punch or
    // dig still running is ended first: its onEnd runs (its hit only if it came already).
    void Punch(std::function<void()> onHit, std::function<void()> onEnd);
    // As Punch, with the dig at half the clip's time.
    void Dig(std::function<void()> onDig, std::function<void()> onEnd);
    // onSpray at half the clip's time; the clip ends by itself.
    void Spray(std::function<void()> onSpray);
    // When it ends the idle dart pose starts and stays.
    void ThrowDartArrow();
    // Puts the bite on the first-person layer; with the right hand it sits at the eat point and the
    // clip's chew and complete-eat events call back; otherwise both callbacks run at once.
    void Eat(engine::SceneObject* target, EatStyle style, const engine::Vec3& offset, const engine::Quat& rotation,
             std::function<void()> onChew, std::function<void()> onCompleteEat);
    // Plays the put-down clip and returns its length (at speed 1).
    float PutDown();
    // The throw clip; its throw event calls onThrow (kept for later events).
    void Throw(std::function<void()> onThrow);

    // Animation events of the clips.
    void HandleThrow();
    void HandleChew();
    void HandleCompleteEat();
    void HandleMopOver();

    void OnCreate() override;
    void OnStart() override;
    static void Describe(engine::Fields<PlayerAnimation>& f);

private:
    void PlayTimedAction(std::function<void()> onAction, std::function<void()> onEnd,
                         const engine::ClipTransition& clip, float at);
    void Play(const engine::ClipTransition& clip, bool autoEnd) { Action(clip, autoEnd); }

    std::function<void()> _onMopOver, _onChew, _onCompleteEat, _onThrow;
    // The end of the running punch or dig, owed to its caller if another replaces it.
    std::function<void()> _pendingActionEnd;
};
