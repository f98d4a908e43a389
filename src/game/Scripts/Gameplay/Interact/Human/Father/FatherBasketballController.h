#pragma once
#include "Scripts/Gameplay/Interact/Human/Father/FatherInteractController.h"
#include "engine/content/SceneEvent.h"
#include "engine/routine/Routine.h"

class Basketball;
class Sfx3D;

// The father wants to play basketball: he waits at his spot for the ball (handed over, or thrown
// into his zone), dribbles it for a while, then shoots it at the hoop.
class FatherBasketballController : public FatherInteractController {
public:
    static constexpr float kWaitingTime = 25;
    static constexpr float kDribbleTime = 3;
    // From the start of the throw clip to the ball leaving his hand.
    static constexpr float kReleaseTime = 0.4f;
    // The ball's flight to the hoop: one arc this high, this long.
    static constexpr float kArcHeight = 1;
    static constexpr float kArcTime = 0.6f;
    // After the shot, before he is done.
    static constexpr float kAfterThrowTime = 1.5f;

    // In his hand for the shot.
    engine::Ref<engine::SceneObject> basketballHold;
    // The dribbling ball he shows instead of the real one.
    engine::Ref<engine::SceneObject> basketballBouncing;
    // Where the real ball is parked while he dribbles.
    engine::Ref<engine::SceneObject> basketballBouncingPoint;
    engine::Ref<Sfx3D> thanksSound;
    engine::Ref<engine::SceneObject> bubblePoint;
    engine::SceneEvent<> onFinishThrow;

    std::string InteractName() const override { return "FatherBasketball"; }
    NpcActionPoint* InteractPoint() override;
    void OnCancelAction() override;
    void OnDoneAction() override;

    // A quest wants the game: he waits without limit and the ball pays nothing.
    void OnQuestStart();
    // The ball arrived: paid unless a quest asked, then the dribble and the shot.
    void StartPlayingBall(Basketball* ball);

    bool IsThrowing() const { return _throwing; }

    static void Describe(engine::Fields<FatherBasketballController>& f);

protected:
    FatherAction Action() const override { return FatherAction::Basketball; }
    // Standing at his spot waiting, the bubble and his interactable up.
    void SetUp() override;

private:
    engine::Routine WaitingBall();
    engine::Routine Throwing();
    // The ball a free body again: dynamic, its colliders on.
    static void GiveBackPhysics(Basketball& ball);
    void HideBubble();

    engine::RoutineHandle _waitingBallCrt;
    engine::RoutineHandle _throwingCrt;
    engine::Ref<Basketball> _basketball;
    bool _waitForPlayerLongTerm = false;
    bool _throwing = false;
};
