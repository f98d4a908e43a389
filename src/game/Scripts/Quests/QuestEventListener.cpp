#include "Scripts/Quests/QuestEventListener.h"

#include "Scripts/Quests/QuestConfig.h"

void QuestEventListener::OnEnable() {
    if (!quest) return;
    quest->onQuestStart.Add(this, &QuestEventListener::HearQuestStart);
    quest->onQuestCompleted.Add(this, &QuestEventListener::HearQuestCompleted);
}

void QuestEventListener::OnDisable() {
    if (!quest) return;
    quest->onQuestStart.Remove(this, &QuestEventListener::HearQuestStart);
    quest->onQuestCompleted.Remove(this, &QuestEventListener::HearQuestCompleted);
}

void QuestEventListener::Describe(engine::Fields<QuestEventListener>& f) {
    f("quest", &QuestEventListener::quest);
    f("onQuestStart", &QuestEventListener::onQuestStart)("onQuestCompleted", &QuestEventListener::onQuestCompleted);
}

ENGINE_REGISTER(QuestEventListener);
