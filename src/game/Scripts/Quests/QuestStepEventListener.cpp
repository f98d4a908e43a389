/*
 * Connects the step's three relays to the scene's calls, with nothing heard when no step is set.
 */
#include "Scripts/Quests/QuestStepEventListener.h"

#include "Scripts/Quests/QuestStepConfig.h"

void QuestStepEventListener::OnEnable() {
    if (!questStep) return;
    // The Hear functions are virtual, so a derived listener changes the reaction by overriding
    // them and needs no OnEnable of its own.
    ListenWhileEnabled(questStep->onStepStart, &QuestStepEventListener::HearStepStart);
    ListenWhileEnabled(questStep->onStepDone, &QuestStepEventListener::HearStepDone);
    ListenWhileEnabled(questStep->onStepReset, &QuestStepEventListener::HearStepReset);
}

void QuestStepEventListener::Describe(engine::Fields<QuestStepEventListener>& f) {
    f("questStep", &QuestStepEventListener::questStep);
    f("onStepStart", &QuestStepEventListener::onStepStart)("onStepDone", &QuestStepEventListener::onStepDone);
    f("onStepReset", &QuestStepEventListener::onStepReset);
}

ENGINE_REGISTER(QuestStepEventListener);
