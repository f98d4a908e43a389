/*
 * Has the father wait for a basketball, then dribble it and shoot it at the hoop. SetUp starts the
 * wait, StartPlayingBall ends it and takes over the ball, and the Throwing routine carries the
 * ball from the bouncing point to his hand and the hoop before ending the activity. The flag
 * _waitForPlayerLongTerm makes the wait unlimited, and _throwing tells a cancel whether there is a
 * ball to give back. From taking the ball until GiveBackPhysics, the ball is out of the physics
 * and cannot be picked up.
 */
#include "Scripts/Gameplay/Interact/Human/Father/FatherBasketballController.h"

#include <cstdio>
#include <string>

#include "Scripts/Audio/Sfx3D.h"
#include "Scripts/Gameplay/Animation/FatherAnimation.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/InteractItems/Garden/Basketball.h"
#include "Scripts/Utils/Yielders.h"
#include "engine/content/Fields.h"
#include "engine/tween/Tweens.h"

namespace {
void SetShown(const engine::Ref<engine::SceneObject>& obj, bool shown) {
    if (engine::SceneObject* o = obj.Get()) o->SetActive(shown);
}
}  // namespace

NpcActionPoint* FatherBasketballController::InteractPoint() {
    HouseManager* house = HouseManager::Instance();
    return house ? house->FatherBasketballPoint.Get() : nullptr;
}

void FatherBasketballController::SetUp() {
    Father* f = father.Get();
    if (!f) return;
    if (f->Animation) f->Animation->EndAction();
    // An earlier wait is stopped first, as its timer would cut the new one short. A long-term wait
    // starts no timer, and the flag stays set until a ball is taken.
    engine::StopRoutine(_waitingBallCrt);
    if (!_waitForPlayerLongTerm) _waitingBallCrt = engine::StartRoutine(this, WaitingBall());
    SetActiveInteractableCollider(true);
    Father::LogMoment("waits for the basketball");
    if (NpcBubbleController* bubble = f->BubbleController.Get()) {
        bubble->ShowBubble(BubbleType::Basketball);
        if (engine::SceneObject* at = bubblePoint.Get())
            bubble->GetTransform().SetPosition(at->GetTransform().Position());
    }
}

// Has to be stopped once the ball arrives, or it would end the activity in the middle of the
// dribble.
engine::Routine FatherBasketballController::WaitingBall() {
    co_await Yielders::Get(kWaitingTime);
    Father::LogMoment("gave up waiting for the basketball");
    OnDoneAction();
}

void FatherBasketballController::OnQuestStart() {
    // Set before the start, because a start may set up at once and SetUp reads the flag to decide
    // on the timer.
    _waitForPlayerLongTerm = true;
    OnStartAction();
}

void FatherBasketballController::StartPlayingBall(Basketball* ball) {
    if (!ball) return;
    Father::LogMoment("takes the basketball and dribbles");
    // The flag is read before it is cleared: a ball brought during a timed wait earns the reward
    // here, one brought during a quest's wait does not. Clearing it makes the next ordinary wait
    // timed again.
    if (!_waitForPlayerLongTerm) GetReward();
    _waitForPlayerLongTerm = false;
    engine::StopRoutine(_waitingBallCrt);
    HideBubble();
    // Only his own interactable goes; the default one stays hidden until the game ends.
    if (BasicInteractable* own = interactable.Get()) own->Object().SetActive(false);
    SetShown(basketballBouncing, true);
    if (Sfx3D* sound = thanksSound.Get()) sound->Play(false);
    _basketball = ball;
    if (PhysicAgent* agent = ball->physicAgent.Get()) {
        // Kinematic and without its collider, the ball follows only its parent and the tween, with
        // no gravity or collisions to disturb it.
        agent->SetKinematic(true);
        agent->SetColliderEnable(false);
    }
    ball->SetInteractableColliderActive(false);
    if (engine::SceneObject* park = basketballBouncingPoint.Get()) {
        ball->GetTransform().SetParent(&park->GetTransform());
        ball->GetTransform().SetLocalPosition({0, 0, 0});
    }
    if (Father* f = father.Get(); f && f->Animation) f->Animation->BasketballIdle();
    engine::StopRoutine(_throwingCrt);
    _throwingCrt = engine::StartRoutine(this, Throwing());
}

engine::Routine FatherBasketballController::Throwing() {
    // Stays up from the dribble to the end of the activity, so a cancel at any of the waits below
    // knows to deal with the ball. The shot leaves his hand kDribbleTime + kReleaseTime after the
    // start, and the end comes kArcTime + kAfterThrowTime after that.
    _throwing = true;
    co_await Yielders::Get(kDribbleTime);
    if (Father* f = father.Get(); f && f->Animation) f->Animation->BasketballThrow();
    if (Basketball* ball = _basketball.Get(); ball && basketballHold) {
        ball->GetTransform().SetParent(&basketballHold->GetTransform());
        ball->GetTransform().SetLocalPosition({0, 0, 0});
    }
    co_await Yielders::Get(kReleaseTime);
    Father::LogMoment("shoots at the hoop");
    HouseManager* house = HouseManager::Instance();
    engine::SceneObject* basket = house ? house->BasketballBasket.Get() : nullptr;
    if (Basketball* ball = _basketball.Get()) {
        // Taken out of his hand first, so that his own movement no longer carries the ball during
        // its flight.
        ball->GetTransform().SetParent(nullptr);
        // The ball may be gone by the time the jump completes, so the callback holds a Ref and
        // checks it.
        const engine::Ref<Basketball> flying = ball;
        if (basket) {
            engine::Tweens::Jump(ball->GetTransform(), basket->GetTransform().Position(), kArcHeight, 1, kArcTime)
                .OnComplete([flying] {
                    if (Basketball* b = flying.Get()) {
                        const engine::Vec3 at = b->GetTransform().Position();
                        char where[96];
                        std::snprintf(where, sizeof where, "(%.2f, %.2f, %.2f)", at.x, at.y, at.z);
                        Father::LogMoment(std::string("the basketball reached the hoop at ") + where);
                        // Given back only on arrival; earlier, the physics would act on the ball
                        // while the tween is still moving it.
                        GiveBackPhysics(*b);
                    }
                });
        } else {
            // With no hoop to aim at, the ball is released where it is and the routine carries on
            // with the same timing.
            GiveBackPhysics(*ball);
        }
    }
    // Waits out the flight by its own clock instead of the tween's callback, so the activity still
    // ends when there was no hoop or the ball has gone.
    co_await Yielders::Get(kArcTime);
    SetShown(basketballBouncing, false);
    onFinishThrow.Invoke();
    co_await Yielders::Get(kAfterThrowTime);
    OnDoneAction();
    _throwing = false;
}

// Undoes what StartPlayingBall switched off. Each way of letting go of the ball ends here: arrival
// at the hoop, no hoop, and a cancelled throw.
void FatherBasketballController::GiveBackPhysics(Basketball& ball) {
    if (PhysicAgent* agent = ball.physicAgent.Get()) {
        agent->SetKinematic(false);
        agent->SetColliderEnable(true);
    }
    ball.SetInteractableColliderActive(true);
}

void FatherBasketballController::HideBubble() {
    if (Father* f = father.Get()) {
        if (NpcBubbleController* bubble = f->BubbleController.Get()) bubble->HideBubble();
    }
}

void FatherBasketballController::OnCancelAction() {
    FatherInteractController::OnCancelAction();
    engine::StopRoutine(_waitingBallCrt);
    // A throw cut short is finished at once: the ball is put at the hoop, or left where it is when
    // there is none, and made usable again.
    if (_throwing) {
        engine::StopRoutine(_throwingCrt);
        _throwing = false;
        if (Basketball* ball = _basketball.Get()) {
            // The jump is killed before the ball is placed, or it would go on moving it.
            engine::Tweens::Kill(&ball->GetTransform());
            ball->GetTransform().SetParent(nullptr);
            HouseManager* house = HouseManager::Instance();
            if (engine::SceneObject* basket = house ? house->BasketballBasket.Get() : nullptr)
                ball->GetTransform().SetPosition(basket->GetTransform().Position());
            GiveBackPhysics(*ball);
        }
    }
    HideBubble();
    SetShown(basketballBouncing, false);
}

void FatherBasketballController::OnDoneAction() {
    FatherInteractController::OnDoneAction();
    // Matters when the wait runs out, as the bubble is still up then; after a throw it was already
    // hidden when he took the ball.
    HideBubble();
}

void FatherBasketballController::Describe(engine::Fields<FatherBasketballController>& f) {
    f.Inherit<FatherInteractController>();
    f("basketballHold", &FatherBasketballController::basketballHold);
    f("basketballBouncing", &FatherBasketballController::basketballBouncing);
    f("basketballBouncingPoint", &FatherBasketballController::basketballBouncingPoint);
    f("thanksSound", &FatherBasketballController::thanksSound)("bubblePoint", &FatherBasketballController::bubblePoint);
    f("onFinishThrow", &FatherBasketballController::onFinishThrow);
    f.Method("OnQuestStart", &FatherBasketballController::OnQuestStart);
}

ENGINE_REGISTER(FatherBasketballController);
