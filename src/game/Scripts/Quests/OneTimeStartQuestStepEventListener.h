#pragma once
#include "engine/content/SceneEvent.h"
#include "engine/scene/Component.h"

class QuestStepConfig;

// Like the step listener, but once its step has been done and then reset, a new start of the
// step runs nothing: the scene's start-up calls run only until the step is first done.
class OneTimeStartQuestStepEventListener : public engine::Component {
public:
    QuestStepConfig* questStep = nullptr;
    engine::SceneEvent<> onStepStart;
    engine::SceneEvent<> onStepDone;
    engine::SceneEvent<> onStepReset;

    void OnEnable() override;
    // Back to the first-time behaviour.
    void ClearResetFlag();

    static void Describe(engine::Fields<OneTimeStartQuestStepEventListener>& f);

private:
    void HearStepStart();
    void HearStepDone();
    void HearStepReset();

    bool _isReset = false;
    bool _doneOnce = false;
};
