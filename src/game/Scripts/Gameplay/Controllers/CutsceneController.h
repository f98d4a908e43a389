#pragma once
#include <functional>

#include "QuorlinSDK/Scripts/Singleton.h"
#include "Scripts/Gameplay/Controllers/Cutscene.h"
#include "Scripts/Utils/SerializedDictionary.h"
#include "engine/routine/Routine.h"

// Plays the authored cut-scenes: the template is made under the spawn root and played for its
// timeline's duration, then a fade hides its removal and hands control back.
class CutsceneController : public QLSingletonDestroy<CutsceneController> {
public:
    static constexpr float kFadeInTime = 0.3f;
    static constexpr float kFadeHoldTime = 0.5f;
    static constexpr float kFadeOutTime = 0.3f;

    engine::Ref<engine::SceneObject> spawnRoot;
    // A template per cut-scene; its root (or a child) carries the TimelinePlayer that sets the length.
    SerializedDictionary<Cutscene, engine::SceneObject*> cutsceneMap;

    // Plays the cut-scene; onEnd runs as the fade after it starts to clear. A request made while
    // one plays, or for a cut-scene without a template, is refused: the result is false and its
    // onEnd never runs. A caller that took the player's controls gets them back from the end of
    // the cut-scene that is playing (IsPlaying turns false as its fade starts).
    bool PlayCutScene(Cutscene cutscene, std::function<void()> onEnd);
    bool IsPlaying() const { return _isPlaying; }

    static void Describe(engine::Fields<CutsceneController>& f);

private:
    static engine::Routine Play(engine::Ref<CutsceneController> self, engine::SceneObject* cutsceneTemplate,
                                std::function<void()> onEnd);

    bool _isPlaying = false;
};
