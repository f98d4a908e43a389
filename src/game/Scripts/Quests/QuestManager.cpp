#include "Scripts/Quests/QuestManager.h"

#include <algorithm>

#include "QuorlinSDK/Scripts/Analytics/AnalyticManager.h"
#include "Scripts/Quests/QuestConfig.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/runtime/World.h"

namespace {
bool Holds(const std::vector<QuestConfig*>& list, const QuestConfig* quest) {
    return std::find(list.begin(), list.end(), quest) != list.end();
}
}  // namespace

void QuestManager::OnCreate() {
    if (_instance && _instance.Get() != this) {
        engine::Destroy(&Object());
        return;
    }
    _instance = this;
    engine::KeepAcrossScenes(&Object());
    // The player's progress counter the analytics front reports counts completed main quests.
    onCompleteMainQuest.Add(&AnalyticManager::CountMainQuest);
}

void QuestManager::AddQuest(QuestConfig* questConfig, bool isMainQuest) {
    if (!questConfig || CheckQuestStillExist(questConfig)) return;
    questConfig->AwakeQuest();
    _activeQuests.push_back(questConfig);
    if (isMainQuest && !Holds(_activeMainQuests, questConfig)) _activeMainQuests.push_back(questConfig);
    questConfig->StartQuest();
    onAddNewQuest.Invoke(questConfig);
}

void QuestManager::AddQuestsRange(const std::vector<QuestConfig*>& questConfigs, bool isMainQuest) {
    const auto list = questConfigs;  // the caller's list may be the one a listener changes
    for (QuestConfig* quest : list) AddQuest(quest, isMainQuest);
}

void QuestManager::TryDoneStep(QuestStepConfig* step) {
    ++_passDepth;
    const auto quests = _activeQuests;
    for (QuestConfig* quest : quests) {
        // A quest that completed earlier in an enclosing pass only waits for its removal.
        if (!CheckQuestStillExist(quest) || quest->IsCompleted()) continue;
        quest->OnStepDone(step);
    }
    --_passDepth;
    RunRemovalPass();
}

void QuestManager::TryResetStep(QuestStepConfig* step) {
    ++_passDepth;
    const auto quests = _activeQuests;
    for (QuestConfig* quest : quests) {
        if (!CheckQuestStillExist(quest) || quest->IsCompleted()) continue;
        quest->OnStepReset(step);
    }
    --_passDepth;
    // A reset completes nothing by itself; only a listener doing steps inside it can.
    RunRemovalPass();
}

void QuestManager::ForceRemoveQuest(QuestConfig* questConfig) {
    QueueCompletedQuest(questConfig);
    RunRemovalPass();
}

void QuestManager::QueueCompletedQuest(QuestConfig* questConfig) {
    if (questConfig && !Holds(completedQuests, questConfig)) completedQuests.push_back(questConfig);
}

void QuestManager::RunRemovalPass() {
    if (_passDepth > 0) return;
    ++_passDepth;
    // Taken from the front one at a time, so quests queued by the removal relays go too.
    while (!completedQuests.empty()) {
        QuestConfig* quest = completedQuests.front();
        completedQuests.erase(completedQuests.begin());
        RemoveCompletedQuest(quest);
    }
    --_passDepth;
}

void QuestManager::RemoveCompletedQuest(QuestConfig* questConfig) {
    if (!CheckQuestStillExist(questConfig)) return;
    if (questConfig == _focusQuest) UpdateFocusQuest(nullptr);
    std::erase(_activeQuests, questConfig);
    std::erase(_activeMainQuests, questConfig);
    onRemoveCompletedQuest.Invoke(questConfig);
}

void QuestManager::CompleteQuest(QuestConfig* questConfig) {
    // In the log, so a played run can be read back.
    if (questConfig) engine::Log::Info("quest " + questConfig->name + " complete");
    onCompleteQuest.Invoke(questConfig);
    if (Holds(_activeMainQuests, questConfig)) onCompleteMainQuest.Invoke(questConfig);
}

void QuestManager::CompleteStep(QuestStepConfig* step) { onCompleteStep.Invoke(step); }

void QuestManager::UpdateFocusQuest(QuestConfig* questConfig) {
    _focusQuest = questConfig;
    onUpdateFocusQuest.Invoke(questConfig);
}

bool QuestManager::HasStep(const QuestStepConfig* step) const {
    return std::any_of(_activeQuests.begin(), _activeQuests.end(),
                       [step](const QuestConfig* quest) { return quest->ContainStep(step); });
}

bool QuestManager::CheckQuestStillExist(const QuestConfig* questConfig) const {
    return Holds(_activeQuests, questConfig);
}

ENGINE_REGISTER(QuestManager);
