/*
 * Filters the step's start calls with two flags, one set by a reset and one by a done, while done
 * and reset calls are passed on unfiltered.
 */
#include "Scripts/Quests/OneTimeStartQuestStepEventListener.h"

#include "engine/content/Fields.h"

void OneTimeStartQuestStepEventListener::ClearResetFlag() {
    _isReset = false;
    _doneOnce = false;
}

void OneTimeStartQuestStepEventListener::HearStepStart() {
    // Both flags are needed: start, reset, start runs twice, but start, done, reset, start runs
    // once.
    if (_isReset && _doneOnce) return;
    onStepStart.Invoke();
}

void OneTimeStartQuestStepEventListener::HearStepDone() {
    _doneOnce = true;
    onStepDone.Invoke();
}

void OneTimeStartQuestStepEventListener::HearStepReset() {
    _isReset = true;
    onStepReset.Invoke();
}

void OneTimeStartQuestStepEventListener::Describe(engine::Fields<OneTimeStartQuestStepEventListener>& f) {
    f.Inherit<QuestStepEventListener>();
    f.Method("ClearResetFlag", &OneTimeStartQuestStepEventListener::ClearResetFlag);
}

ENGINE_REGISTER(OneTimeStartQuestStepEventListener);
