/*
 * Carries the game from one level to the next behind a fading cover. The end of the fade-in calls
 * LoadNextLevel, whose routine loads the gameplay scene, pauses, raises OnFinishLoadScene and
 * fades out; the end of that fade closes the cover and starts the level. Without a canvasGroup
 * both fades are skipped and the steps that follow them run directly.
 */
#include "Scripts/UI/Panels/ScreenLevelComplete.h"

#include "QuorlinSDK/Scripts/Analytics/AnalyticManager.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Utils/SceneIndex.h"
#include "Scripts/Utils/TutFunnelParam.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/runtime/SceneManager.h"
#include "engine/tween/Tweens.h"

void ScreenLevelComplete::OnAppear() {
    UIPanel::OnAppear();
    Init();
}

void ScreenLevelComplete::Init() {
    // A reload left from an earlier showing must not go on and start the level under the new
    // cover.
    engine::StopRoutine(_reload);
    if (canvasGroup) {
        // A fade still running on this group would keep writing the same alpha as the new one.
        engine::Tweens::Kill(canvasGroup.Get());
        canvasGroup->alpha = 0;
        engine::Ref<ScreenLevelComplete> self = this;
        engine::Tweens::To(canvasGroup.Get(), &engine::UiGroup::alpha, 1.0f, kFadeSeconds)
            .SetTarget(canvasGroup.Get())
            .OnComplete([self] {
                if (self) self->LoadNextLevel();
            });
    } else {
        LoadNextLevel();
    }
    engine::Log::Info("level complete: onLevelComplete");
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->onLevelComplete.Invoke();
    AnalyticManager::TrackTutFunnel(TutFunnelParam::ShowLevelComplete);
}

void ScreenLevelComplete::LoadNextLevel() {
    // The template can call this method too, so a repeated call replaces the running reload
    // instead of adding a second.
    engine::StopRoutine(_reload);
    _reload = engine::StartRoutine(this, ReloadScene());
}

engine::Routine ScreenLevelComplete::ReloadScene() {
    std::shared_ptr<engine::SceneLoad> load =
        engine::Runtime::Current().Scenes().LoadSceneAsync(static_cast<int>(SceneIndex::Gameplay));
    // A failed load is only logged: the steps below still run, so the cover lifts and the level
    // starts in the scene already there.
    if (!load) engine::Log::Error("[ScreenLevelComplete] the build has no gameplay scene to reload");
    while (load && !load->isDone) co_await engine::NextFrame{};
    if (load) engine::Log::Info("level complete: the gameplay scene is reloaded");
    // What the old scene held went with it; nothing else is left to collect.
    co_await engine::Wait{kSettleSeconds};
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->OnFinishLoadScene.Invoke();
    // The level starts once the cover has gone: opening the HUD closes the screen shown, and the
    // fade-out would be lost on a closed cover.
    engine::Ref<ScreenLevelComplete> self = this;
    auto start = [self] {
        // The Ref is tested because the tween may end after the panel has gone; the level is
        // started either way.
        if (self) self->Close();
        if (GameManager* gm = GameManager::TryInstance()) gm->StartLevel();
        AnalyticManager::TrackTutFunnel(TutFunnelParam::NextLevel);
    };
    if (!canvasGroup) {
        start();
        co_return;
    }
    engine::Tweens::Kill(canvasGroup.Get());
    engine::Tweens::To(canvasGroup.Get(), &engine::UiGroup::alpha, 0.0f, kFadeSeconds)
        .SetTarget(canvasGroup.Get())
        .OnComplete(start);
}

void ScreenLevelComplete::Describe(engine::Fields<ScreenLevelComplete>& f) {
    f.Inherit<UIPanel>();
    f("canvasGroup", &ScreenLevelComplete::canvasGroup);
    f.Method("LoadNextLevel", &ScreenLevelComplete::LoadNextLevel);
}

ENGINE_REGISTER(ScreenLevelComplete);
