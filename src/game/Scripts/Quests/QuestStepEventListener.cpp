#include "Scripts/Quests/QuestStepEventListener.h"

#include "Scripts/Quests/QuestStepConfig.h"

void QuestStepEventListener::OnEnable() {
    if (!questStep) return;
    questStep->onStepStart.Add(this, &QuestStepEventListener::HearStepStart);
    questStep->onStepDone.Add(this, &QuestStepEventListener::HearStepDone);
    questStep->onStepReset.Add(this, &QuestStepEventListener::HearStepReset);
}

void QuestStepEventListener::OnDisable() {
    if (!questStep) return;
    questStep->onStepStart.Remove(this, &QuestStepEventListener::HearStepStart);
    questStep->onStepDone.Remove(this, &QuestStepEventListener::HearStepDone);
    questStep->onStepReset.Remove(this, &QuestStepEventListener::HearStepReset);
}

void QuestStepEventListener::Describe(engine::Fields<QuestStepEventListener>& f) {
    f("questStep", &QuestStepEventListener::questStep);
    f("onStepStart", &QuestStepEventListener::onStepStart)("onStepDone", &QuestStepEventListener::onStepDone);
    f("onStepReset", &QuestStepEventListener::onStepReset);
}

ENGINE_REGISTER(QuestStepEventListener);
