/*
 * Connects the quest's start and completion relays to the scene's calls.
 */
#include "Scripts/Quests/QuestEventListener.h"

#include "Scripts/Quests/QuestConfig.h"

void QuestEventListener::OnEnable() {
    // The quest is read only here, so one assigned later is not heard until the next enable.
    if (!quest) return;
    ListenWhileEnabled(quest->onQuestStart, &QuestEventListener::HearQuestStart);
    ListenWhileEnabled(quest->onQuestCompleted, &QuestEventListener::HearQuestCompleted);
}

void QuestEventListener::Describe(engine::Fields<QuestEventListener>& f) {
    f("quest", &QuestEventListener::quest);
    f("onQuestStart", &QuestEventListener::onQuestStart)("onQuestCompleted", &QuestEventListener::onQuestCompleted);
}

ENGINE_REGISTER(QuestEventListener);
