/*
 * Runs the sister's piano wish on one timer and one event listener. The set-up starts the timer
 * and connects to OnPlayPiano; a report that playing began stops the timer, and a report that it
 * ended starts a shorter one and pays. A timer that runs out ends the wish through OnDoneAction,
 * which, like a cancel, hides the bubble and drops the listener.
 */
#include "Scripts/Gameplay/Interact/Human/Sister/SisterPianoController.h"

#include "Scripts/EventGlobalManager.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Utils/Yielders.h"
#include "engine/content/Fields.h"

NpcActionPoint* SisterPianoController::InteractPoint() {
    HouseManager* house = HouseManager::Instance();
    return house ? house->SisterPianoPoint.Get() : nullptr;
}

void SisterPianoController::StandingPiano() {
    // A repeated set-up must leave one timer, not two that would each end the wish.
    engine::StopRoutine(_waitingCrt);
    _waitingCrt = engine::StartRoutine(this, Waiting(kWaitingTime));
    // Where the bubble was last put.
    ShowBubble(BubbleType::Piano, {});
    // Keeps a second set-up from connecting twice. If there is no hub the flag stays false, so a
    // later set-up can still connect.
    if (_eventRegistered) return;
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) {
        _pianoListener = hub->OnPlayPiano.Connect(this, &SisterPianoController::HandlePianoPlayed);
        _eventRegistered = true;
    }
}

engine::Routine SisterPianoController::Waiting(float seconds) {
    co_await Yielders::Get(seconds);
    OnDoneAction();
}

void SisterPianoController::HandlePianoPlayed(bool isPlay) {
    // Either report clears the pending timer: playing again 1 s into the 2 s pause keeps the wish
    // alive, and the next stop counts a full 2 s and pays again.
    engine::StopRoutine(_waitingCrt);
    if (isPlay) {
        HideBubble();
        return;
    }
    _waitingCrt = engine::StartRoutine(this, Waiting(kStandStillTime));
    onFinishPlay.Invoke();
    GetReward();
}

void SisterPianoController::StopListening() {
    if (!_eventRegistered) return;
    _pianoListener = engine::Connection();
    _eventRegistered = false;
}

void SisterPianoController::OnCancelAction() {
    SisterInteractController::OnCancelAction();
    engine::StopRoutine(_waitingCrt);
    HideBubble();
    StopListening();
}

void SisterPianoController::OnDoneAction() {
    SisterInteractController::OnDoneAction();
    HideBubble();
    StopListening();
}

void SisterPianoController::Describe(engine::Fields<SisterPianoController>& f) {
    f.Inherit<SisterInteractController>();
    f("onFinishPlay", &SisterPianoController::onFinishPlay);
}

ENGINE_REGISTER(SisterPianoController);
