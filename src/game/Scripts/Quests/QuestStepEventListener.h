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

protected:
    virtual void HearStepStart() { onStepStart.Invoke(); }
    virtual void HearStepDone() { onStepDone.Invoke(); }
    virtual void HearStepReset() { onStepReset.Invoke(); }
};
