#include "Scripts/Quests/OneTimeStartQuestStepEventListener.h"

#include "Scripts/Quests/QuestStepConfig.h"

void OneTimeStartQuestStepEventListener::OnEnable() {
    if (!questStep) return;
    ListenWhileEnabled(questStep->onStepStart, &OneTimeStartQuestStepEventListener::HearStepStart);
    ListenWhileEnabled(questStep->onStepDone, &OneTimeStartQuestStepEventListener::HearStepDone);
    ListenWhileEnabled(questStep->onStepReset, &OneTimeStartQuestStepEventListener::HearStepReset);
}

void OneTimeStartQuestStepEventListener::ClearResetFlag() {
    _isReset = false;
    _doneOnce = false;
}

void OneTimeStartQuestStepEventListener::HearStepStart() {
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
    using T = OneTimeStartQuestStepEventListener;
    f("questStep", &T::questStep)("onStepStart", &T::onStepStart)("onStepDone", &T::onStepDone);
    f("onStepReset", &T::onStepReset).Method("ClearResetFlag", &T::ClearResetFlag);
}

ENGINE_REGISTER(OneTimeStartQuestStepEventListener);
