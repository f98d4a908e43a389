#pragma once
#include "engine/content/SceneEvent.h"
#include "engine/scene/Component.h"

class QuestConfig;

// Runs the calls set up in the scene when its quest starts or completes, while enabled.
class QuestEventListener : public engine::Component {
public:
    QuestConfig* quest = nullptr;
    engine::SceneEvent<> onQuestStart;
    engine::SceneEvent<> onQuestCompleted;

    void OnEnable() override;

    static void Describe(engine::Fields<QuestEventListener>& f);

private:
    void HearQuestStart() { onQuestStart.Invoke(); }
    void HearQuestCompleted() { onQuestCompleted.Invoke(); }
};
