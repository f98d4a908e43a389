#include "Scripts/Quests/QuestConfig.h"

#include <algorithm>

#include "Scripts/Quests/QuestCategoryConfig.h"
#include "Scripts/Quests/QuestManager.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/content/Fields.h"
#include "engine/content/LoadContext.h"
#include "engine/core/Log.h"

void QuestStepData::Describe(engine::Fields<QuestStepData>& f) {
    f("stepConfig", &QuestStepData::stepConfig)("isShowing", &QuestStepData::isShowing);
    f("requiredSteps", &QuestStepData::requiredSteps);
}

void QuestConfig::AwakeQuest() {
    _numberQuestsDisplay = 0;
    for (int i = 0; i < Count(); ++i) {
        const QuestStepData& entry = steps[i];
        entry.stepConfig->Init(this, i);
        if (entry.isShowing) ++_numberQuestsDisplay;
        if (entry.stepConfig->NeedResetOnStartQuest()) entry.stepConfig->SelfReset();
    }
}

void QuestConfig::StartQuest() {
    onQuestStart.Invoke();
    if (!StartAfterLastDoneStep()) {
        _currentStepIndex = 0;
        StartCurrentStep();
    }
    if (_currentStepIndex >= Count()) {
        if (QuestManager* manager = QuestManager::Instance()) manager->ForceRemoveQuest(this);
    }
}

bool QuestConfig::StartAfterLastDoneStep() {
    for (int i = Count() - 1; i >= 0; --i) {
        const QuestStepData* next = i + 1 < Count() ? &steps[i + 1] : nullptr;
        if (steps[i].stepConfig->IsDone() && CheckRequiredStepsDone(next)) {
            _currentStepIndex = i;
            NextStep();
            return true;
        }
    }
    return false;
}

void QuestConfig::StartCurrentStep() {
    // Each turn moves the cursor to a required step that is not done. Content is checked for
    // rings at load; the bound keeps a quest made any other way from turning for ever.
    for (int turn = 0; turn <= Count(); ++turn) {
        if (_currentStepIndex < 0 || _currentStepIndex >= Count()) return;
        const QuestStepData& entry = steps[_currentStepIndex];
        if (entry.stepConfig->IsDone()) {
            NextStep();
            return;
        }
        const auto waiting = std::find_if(entry.requiredSteps.begin(), entry.requiredSteps.end(),
                                          [](const QuestStepConfig* s) { return !s->IsDone(); });
        if (waiting == entry.requiredSteps.end()) {
            entry.stepConfig->StartStep();
            return;
        }
        _currentStepIndex = IndexOf(*waiting);
    }
    engine::Log::Error("Quest " + name + ": its required steps require each other; no step is started");
}

void QuestConfig::NextStep() {
    engine::Log::Debug("Next step!!");
    ++_currentStepIndex;
    if (_currentStepIndex < Count()) {
        StartCurrentStep();
    } else {
        CompleteQuest();
    }
}

void QuestConfig::CompleteQuest() {
    for (const QuestStepData& entry : steps) entry.stepConfig->Clear();
    onQuestCompleted.Invoke();
    if (QuestManager* manager = QuestManager::Instance()) {
        manager->QueueCompletedQuest(this);
        manager->CompleteQuest(this);
    }
    engine::Log::Debug("Quest - Complete quest: " + QuestNameLs.Get());
}

bool QuestConfig::OnStepDone(QuestStepConfig* stepConfig) {
    if (!ContainStep(stepConfig)) return false;
    const bool isDone =
        _currentStepIndex >= 0 && _currentStepIndex < Count() && steps[_currentStepIndex].stepConfig == stepConfig;
    if (isDone) {
        if (QuestManager* manager = QuestManager::Instance()) manager->CompleteStep(stepConfig);
    }
    stepConfig->onStepDone.Invoke();
    engine::Log::Debug("Quest " + QuestNameLs.Get() + " - Step done: " + stepConfig->StepDescriptionLs().Get());
    StartAfterLastDoneStep();
    return isDone;
}

void QuestConfig::OnStepReset(QuestStepConfig* stepConfig) {
    if (_currentStepIndex < 0 || _currentStepIndex >= Count()) return;
    const QuestStepData& current = steps[_currentStepIndex];
    const auto& required = current.requiredSteps;
    if (std::find(required.begin(), required.end(), stepConfig) == required.end()) return;
    const int found = IndexOf(stepConfig);
    current.stepConfig->SelfReset();
    _currentStepIndex = found;
    StartCurrentStep();
}

bool QuestConfig::CheckRequiredStepsDone(const QuestStepData* stepData) const {
    if (!stepData) return true;
    return std::all_of(stepData->requiredSteps.begin(), stepData->requiredSteps.end(),
                       [](const QuestStepConfig* s) { return s->IsDone(); });
}

bool QuestConfig::ContainStep(const QuestStepConfig* stepConfig) const { return IndexOf(stepConfig) >= 0; }

QuestStepData* QuestConfig::GetStepDataAtConfig(const QuestStepConfig* stepConfig) {
    const int i = IndexOf(stepConfig);
    return i < 0 ? nullptr : &steps[i];
}

int QuestConfig::IndexOf(const QuestStepConfig* stepConfig) const {
    for (int i = 0; i < Count(); ++i) {
        if (steps[i].stepConfig == stepConfig) return i;
    }
    return -1;
}

namespace {
// Follows the redirects from entry `from` depth first; on a ring, fills `ring` with its entries.
bool FindRing(const std::vector<std::vector<int>>& edges, int from, std::vector<int>& state, std::vector<int>& ring) {
    state[from] = 1;
    ring.push_back(from);
    for (const int to : edges[from]) {
        if (state[to] == 1) {
            ring.erase(ring.begin(), std::find(ring.begin(), ring.end(), to));
            ring.push_back(to);
            return true;
        }
        if (state[to] == 0 && FindRing(edges, to, state, ring)) return true;
    }
    ring.pop_back();
    state[from] = 2;
    return false;
}
}  // namespace

QuestConfig::ContentProblem QuestConfig::FindContentProblem() const {
    std::vector<std::vector<int>> edges(steps.size());
    for (int i = 0; i < Count(); ++i) {
        const std::string at = "/steps/" + std::to_string(i);
        if (!steps[i].stepConfig) return {at + "/stepConfig", "has an entry with no step"};
        const auto& required = steps[i].requiredSteps;
        for (size_t r = 0; r < required.size(); ++r) {
            const std::string where = at + "/requiredSteps/" + std::to_string(r);
            if (!required[r]) return {where, "has an empty required step"};
            const int to = IndexOf(required[r]);
            if (to < 0) return {where, "requires '" + required[r]->name + "', which is not one of its steps"};
            edges[i].push_back(to);
        }
    }
    std::vector<int> state(steps.size(), 0);
    for (int i = 0; i < Count(); ++i) {
        std::vector<int> ring;
        if (state[i] == 0 && FindRing(edges, i, state, ring)) {
            std::string chain;
            for (const int e : ring) chain += (chain.empty() ? "" : " -> ") + steps[e].stepConfig->name;
            return {"/steps/" + std::to_string(ring.front()) + "/requiredSteps",
                    "has required steps that require each other: " + chain};
        }
    }
    return {};
}

void QuestConfig::OnLoaded() {
    const ContentProblem problem = FindContentProblem();
    if (problem.message.empty()) return;
    // The path is "file" or "file#entry"; the message names the file and the JSON path like
    // every other content error.
    const size_t hash = path.find('#');
    const std::string file = path.substr(0, hash);
    const std::string entry = hash == std::string::npos ? "" : "/assets/" + path.substr(hash + 1);
    throw engine::ContentError(file + ": " + entry + problem.pointer + ": quest '" + name + "' " + problem.message);
}

void QuestConfig::Describe(engine::Fields<QuestConfig>& f) {
    f("QuestNameLs", &QuestConfig::QuestNameLs)("Category", &QuestConfig::Category);
    f("MoneyReward", &QuestConfig::MoneyReward)("steps", &QuestConfig::steps)("questIcon", &QuestConfig::questIcon);
}

ENGINE_REGISTER(QuestConfig);
