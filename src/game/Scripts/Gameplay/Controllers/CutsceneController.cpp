/*
 * Plays one cut-scene at a time: PlayCutScene checks the request and starts the Play routine,
 * which spawns the template, waits out its timeline and then gives the cleanup and onEnd to the
 * fade. _isPlaying guards the stretch from the spawn to the end of the timeline, not the fade.
 */
#include "Scripts/Gameplay/Controllers/CutsceneController.h"

#include "QuorlinSDK/Scripts/Utilities/Utils.h"
#include "Scripts/UI/Panels/PopupFade.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/runtime/World.h"

bool CutsceneController::PlayCutScene(Cutscene cutscene, std::function<void()> onEnd) {
    engine::SceneObject* cutsceneTemplate = nullptr;
    if (_isPlaying || !cutsceneMap.TryGetValue(cutscene, cutsceneTemplate) || !cutsceneTemplate) {
        engine::Log::Warning(std::string("[CutsceneController] Not playing ") + engine::EnumName(cutscene) +
                             (_isPlaying ? ": another cut-scene is playing" : ": no template"));
        return false;
    }
    // The play is not the controller's routine: it runs to its end even if the controller's
    // object is switched off meanwhile.
    engine::Routines::Start(Play(this, cutsceneTemplate, std::move(onEnd)));
    return true;
}

// Static, with a Ref in place of this, because the controller may be destroyed during the wait.
engine::Routine CutsceneController::Play(engine::Ref<CutsceneController> self, engine::SceneObject* cutsceneTemplate,
                                         std::function<void()> onEnd) {
    self->_isPlaying = true;
    engine::Transform* root = self->spawnRoot ? &self->spawnRoot->GetTransform() : nullptr;
    engine::SceneObject* spawned = engine::Instantiate(cutsceneTemplate, root);
    // Stays 0 without a timeline, so the play then goes on to the fade with no added wait.
    float duration = 0;
    if (auto* timeline = spawned ? spawned->GetComponentInChildren<engine::TimelinePlayer>() : nullptr) {
        timeline->Play();
        duration = timeline->duration;
    }
    co_await engine::Wait(duration);
    // In that case there is no fade and onEnd does not run.
    if (!self) co_return;  // gone with its scene

    self->_isPlaying = false;
    // Just one of the two is set, depending on whether there is a spawn root. They are Refs
    // because the cleanup may run later, when the objects could be gone.
    engine::Ref<engine::SceneObject> spawnedRoot = root ? &root->Object() : nullptr;
    engine::Ref<engine::SceneObject> spawnedAlone = root ? nullptr : spawned;
    auto clear = [spawnedRoot, spawnedAlone] {
        if (spawnedRoot) Utils::DestroyChildren(spawnedRoot.Get());
        if (spawnedAlone) engine::Destroy(spawnedAlone.Get());
    };
    // The callbacks are passed as copies, not moved, since the fallback below still needs them if
    // Show fails.
    if (!PopupFade::Show(clear, onEnd, kFadeInTime, kFadeHoldTime, kFadeOutTime)) {
        // No fade to hide behind: clear and hand back at once rather than never.
        clear();
        if (onEnd) onEnd();
    }
}

void CutsceneController::Describe(engine::Fields<CutsceneController>& f) {
    f("spawnRoot", &CutsceneController::spawnRoot)("cutsceneMap", &CutsceneController::cutsceneMap);
}

ENGINE_REGISTER(CutsceneController);
