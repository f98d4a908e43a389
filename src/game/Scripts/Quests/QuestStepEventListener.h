#pragma once
#include "engine/content/SceneEvent.h"
#include "engine/scene/Component.h"

class QuestStepConfig;

// Runs the calls set up in the scene when its step starts, is done or is reset, while enabled.
class QuestStepEventListener : public engine::Component {
public:
    QuestStepConfig* questStep = nullptr;
    engine::SceneEvent<> onStepStart;
    engine::SceneEvent<> onStepDone;
    engine::SceneEvent<> onStepReset;

    void OnEnable() override;

    static void Describe(engine::Fields<QuestStepEventListener>& f);

private:
    void HearStepStart() { onStepStart.Invoke(); }
    void HearStepDone() { onStepDone.Invoke(); }
    void HearStepReset() { onStepReset.Invoke(); }
};
