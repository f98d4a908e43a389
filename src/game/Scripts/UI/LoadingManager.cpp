/*
 * LoadScene stores the action, empties the progress bar, raises OnStartLoadScene and starts the
 * Load routine. Load polls the asynchronous operation each frame, passes its progress to the
 * overlay and allows activation once both the progress and the ad hold permit it. It then raises
 * OnFinishLoadScene and runs the stored action.
 */
#include "Scripts/UI/LoadingManager.h"

#include "Scripts/Ads/AdManager.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/UI/GUIManager.h"
#include "Scripts/UI/UILoading.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/runtime/SceneManager.h"

void LoadingManager::SetSceneAction(SceneIndex scene, std::function<void()> action) {
    _sceneLoadedSpecialAction[scene] = std::move(action);
}

void LoadingManager::LoadScene(SceneIndex scene, std::function<void()> action, bool overrideNullAction) {
    // A null action leaves the stored one in place, unless overrideNullAction is set, which clears
    // it.
    if (action || overrideNullAction) SetSceneAction(scene, std::move(action));
    if (GUIManager::HasInstance()) {
        GUIManager* gui = GUIManager::Instance();
        if (gui->loadingUi && gui->loadingUi->progressBar) gui->loadingUi->progressBar->SetValue(0);
    }
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->OnStartLoadScene.Invoke();
    engine::StartRoutine(this, Load(scene));
}

bool LoadingManager::HoldForOpenAd() { return GameManager::EnableAds() && !AdManager::showedFirstOpenAd; }

engine::Routine LoadingManager::Load(SceneIndex index) {
    co_await engine::Wait(0.1f);
    std::shared_ptr<engine::SceneLoad> op =
        engine::Runtime::Current().Scenes().LoadSceneAsync(static_cast<int>(index));
    if (!op) {
        // Not a scene of the build: take the overlay down rather than leave the game behind it.
        engine::Log::Error("[LoadingManager] no scene for " + engine::EnumName(index));
        if (GUIManager::HasInstance()) GUIManager::Instance()->FinishLoading();
        co_return;
    }
    op->allowSceneActivation = false;
    float waitingForAoa = 0;
    // Looked up again at each use, since the manager or its overlay may go away while the routine
    // is suspended.
    auto loadingUi = [] {
        return GUIManager::HasInstance() ? GUIManager::Instance()->loadingUi.Get() : nullptr;
    };
    while (!op->isDone || HoldForOpenAd()) {
        if (UILoading* ui = loadingUi()) ui->Progress(op->progress, 0.15f);
        if (HoldForOpenAd()) {
            waitingForAoa += engine::Time::DeltaTime();
        } else {
            // With nothing to hold for, this passes the limit at once.
            waitingForAoa = 999;
        }
        // The limit itself isn't enough: at 0.5 s a frame, the 12th frame sums to 6 and still
        // holds, the 13th reaches 6.5 and goes on.
        if (op->progress >= 0.9f && waitingForAoa > kAdHoldSeconds) {
            op->allowSceneActivation = true;
            // If the ad never shows, the loop's own condition stays true, so a finished load has
            // to leave from here.
            if (op->isDone) break;
        }
        co_await engine::NextFrame{};
    }
    if (UILoading* ui = loadingUi()) ui->Progress(1, 2);
    co_await engine::Wait(0.5f);
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->OnFinishLoadScene.Invoke();
    // The entry stays in the map after it runs, so a later load of the same scene runs it again
    // unless it is replaced.
    auto it = _sceneLoadedSpecialAction.find(index);
    if (it != _sceneLoadedSpecialAction.end() && it->second) it->second();
}

ENGINE_REGISTER(LoadingManager);
