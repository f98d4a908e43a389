#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Relay.h"
#include "engine/scene/Component.h"

class QuestConfig;
class QuestStepConfig;

// The one place that knows which quests are active: done and reset steps advance and roll back
// every active quest holding them, completed quests are removed, and the HUD's focus is kept.
// Every pass walks a copy of its list, and quests that complete inside a pass are removed when the
// outermost pass ends, so listeners may add and remove quests while a pass runs.
class QuestManager : public engine::Component {
public:
    // The manager made first; null before one exists.
    static QuestManager* Instance() { return _instance.Get(); }

    // Active quests in the order they were added.
    const std::vector<QuestConfig*>& ActiveQuests() const { return _activeQuests; }
    QuestConfig* FocusQuest() const { return _focusQuest; }

    engine::Relay<QuestConfig*> onAddNewQuest;
    engine::Relay<QuestConfig*> onRemoveCompletedQuest;
    engine::Relay<QuestConfig*> onCompleteQuest;
    engine::Relay<QuestConfig*> onCompleteMainQuest;
    // A step was done while it was the step its quest waited on.
    engine::Relay<QuestStepConfig*> onCompleteStep;
    // The focus changed (raised on every call, also when unchanged); null when none.
    engine::Relay<QuestConfig*> onUpdateFocusQuest;

    // Adds and starts a quest; an active quest is left as it is. Raises onAddNewQuest last, also
    // when the quest completed and left again while starting.
    void AddQuest(QuestConfig* questConfig, bool isMainQuest);
    void AddQuestsRange(const std::vector<QuestConfig*>& questConfigs, bool isMainQuest);
    void TryDoneStep(QuestStepConfig* step);
    void TryResetStep(QuestStepConfig* step);
    // Removes an active quest without completion relays.
    void ForceRemoveQuest(QuestConfig* questConfig);
    void RemoveCompletedQuest(QuestConfig* questConfig);
    // Queues a quest that just completed for the removal pass (once).
    void QueueCompletedQuest(QuestConfig* questConfig);
    void CompleteQuest(QuestConfig* questConfig);
    void CompleteStep(QuestStepConfig* step);
    void UpdateFocusQuest(QuestConfig* questConfig);
    bool HasStep(const QuestStepConfig* step) const;
    bool CheckQuestStillExist(const QuestConfig* questConfig) const;

    // A second manager destroys its own object; the first is kept across scene loads.
    void OnCreate() override;

private:
    // Removes the queued quests, unless a pass is still running (the outermost one does it).
    void RunRemovalPass();

    static inline engine::Ref<QuestManager> _instance;

    std::vector<QuestConfig*> _activeQuests;
    std::vector<QuestConfig*> _activeMainQuests;
    std::vector<QuestConfig*> completedQuests;
    QuestConfig* _focusQuest = nullptr;
    int _passDepth = 0;
};
