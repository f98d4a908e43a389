#include "Scripts/Quests/OneTimeStartQuestStepEventListener.h"

#include "Scripts/Quests/QuestStepConfig.h"

void OneTimeStartQuestStepEventListener::OnEnable() {
    if (!questStep) return;
    questStep->onStepStart.Add(this, &OneTimeStartQuestStepEventListener::HearStepStart);
    questStep->onStepDone.Add(this, &OneTimeStartQuestStepEventListener::HearStepDone);
    questStep->onStepReset.Add(this, &OneTimeStartQuestStepEventListener::HearStepReset);
}

void OneTimeStartQuestStepEventListener::OnDisable() {
    if (!questStep) return;
    questStep->onStepStart.Remove(this, &OneTimeStartQuestStepEventListener::HearStepStart);
    questStep->onStepDone.Remove(this, &OneTimeStartQuestStepEventListener::HearStepDone);
    questStep->onStepReset.Remove(this, &OneTimeStartQuestStepEventListener::HearStepReset);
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
