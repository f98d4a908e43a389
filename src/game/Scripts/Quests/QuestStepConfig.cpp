#include "Scripts/Quests/QuestStepConfig.h"

#include "Scripts/Quests/QuestManager.h"
#include "engine/content/Fields.h"

void QuestStepConfig::Done() {
    _isDone = true;
    if (QuestManager* manager = QuestManager::Instance()) manager->TryDoneStep(this);
}

void QuestStepConfig::ResetStep() {
    if (!_isDone) return;
    SelfReset();
    if (QuestManager* manager = QuestManager::Instance()) manager->TryResetStep(this);
}

void QuestStepConfig::SelfReset() {
    _isDone = false;
    onStepReset.Invoke();
}

void QuestStepConfig::ResetExternal() { _isDone = false; }

void QuestStepConfig::StartStep() { onStepStart.Invoke(); }

void QuestStepConfig::Init(QuestConfig* mainQuest, int index) {
    _mainQuest = mainQuest;
    _stepIndex = index;
}

void QuestStepConfig::Clear() { _mainQuest = nullptr; }

void QuestStepConfig::Describe(engine::Fields<QuestStepConfig>& f) {
    f("StepDescriptionLs", &QuestStepConfig::_stepDescriptionLs);
    f("NeedResetOnStartQuest", &QuestStepConfig::_needResetOnStartQuest);
    f("IsDone", &QuestStepConfig::_isDone);
    f.Method("Done", &QuestStepConfig::Done).Method("ResetStep", &QuestStepConfig::ResetStep);
    f.Method("SelfReset", &QuestStepConfig::SelfReset).Method("ResetExternal", &QuestStepConfig::ResetExternal);
    f.Method("StartStep", &QuestStepConfig::StartStep).Method("Clear", &QuestStepConfig::Clear);
}

ENGINE_REGISTER(QuestStepConfig);
