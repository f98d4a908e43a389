#pragma once
#include "Scripts/Gameplay/Interact/Human/Sister/SisterInteractController.h"
#include "engine/content/SceneEvent.h"
#include "engine/core/Connection.h"
#include "engine/routine/Routine.h"

// The sister wants the player to play the piano for her: she stands by it for 20 s. Playing
// stops her wait; each time the player leaves the piano she pays and, unless the player plays
// again within 2 s, her wish ends.
class SisterPianoController : public SisterInteractController {
public:
    static constexpr float kWaitingTime = 20;
    static constexpr float kStandStillTime = 2;

    engine::SceneEvent<> onFinishPlay;

    std::string InteractName() const override { return "SisterPiano"; }
    NpcActionPoint* InteractPoint() override;
    void OnCancelAction() override;
    void OnDoneAction() override;

    // What the piano reports: true when the player starts playing, false when she leaves it.
    void HandlePianoPlayed(bool isPlay);
    // Listening to the piano, from the moment she stands by it until the wish ends.
    bool IsListening() const { return _eventRegistered; }

    static void Describe(engine::Fields<SisterPianoController>& f);

protected:
    SisterAction Action() const override { return SisterAction::Piano; }
    void SetUp() override { StandingPiano(); }

private:
    void StandingPiano();
    void StopListening();
    engine::Routine Waiting(float seconds);

    engine::RoutineHandle _waitingCrt;
    bool _eventRegistered = false;
    engine::Connection _pianoListener;
};
