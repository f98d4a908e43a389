#pragma once
#include "engine/content/Asset.h"
#include "engine/core/Relay.h"
#include "engine/platform/Localization.h"

class QuestConfig;

// One quest step, shared by reference: the items and characters that finish it call Done, those
// that undo it call ResetStep. Its run-time state lives on the asset for the whole run.
class QuestStepConfig : public engine::Asset {
public:
    const engine::LocalizedString& StepDescriptionLs() const { return _stepDescriptionLs; }
    // Whether starting a quest that holds the step makes it not done first.
    bool NeedResetOnStartQuest() const { return _needResetOnStartQuest; }
    bool IsDone() const { return _isDone; }
    // The quest started last among those holding the step; null once that quest completed.
    QuestConfig* MainQuest() const { return _mainQuest; }
    // The step's index in MainQuest's entries.
    int StepIndex() const { return _stepIndex; }

    // Marks the step done and lets every active quest that holds it advance. Runs the whole pass
    // again on a step that is already done.
    void Done();
    // On a done step: makes it not done and lets the active quests waiting on it roll back.
    void ResetStep();
    // Makes the step not done and raises onStepReset; no quest is told.
    void SelfReset();
    // Makes the step not done silently (the level start's reset list).
    void ResetExternal();
    void StartStep();
    void Init(QuestConfig* mainQuest, int index);
    void Clear();

    // Raised when the step becomes the one its quest waits on.
    engine::Relay<> onStepStart;
    // Raised once for every active quest holding the step when it is done.
    engine::Relay<> onStepDone;
    engine::Relay<> onStepReset;

    static void Describe(engine::Fields<QuestStepConfig>& f);

private:
    engine::LocalizedString _stepDescriptionLs;
    bool _needResetOnStartQuest = true;
    bool _isDone = false;
    QuestConfig* _mainQuest = nullptr;
    int _stepIndex = 0;
};
