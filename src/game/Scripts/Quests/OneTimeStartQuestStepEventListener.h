#pragma once
#include "Scripts/Quests/QuestStepEventListener.h"

// Like the step listener, but once its step has been done and then reset, a new start of the
// step runs nothing: the scene's start-up calls run only until the step is first done.
class OneTimeStartQuestStepEventListener : public QuestStepEventListener {
public:
    // Back to the first-time behaviour.
    void ClearResetFlag();

    static void Describe(engine::Fields<OneTimeStartQuestStepEventListener>& f);

protected:
    void HearStepStart() override;
    void HearStepDone() override;
    void HearStepReset() override;

private:
    bool _isReset = false;
    bool _doneOnce = false;
};
