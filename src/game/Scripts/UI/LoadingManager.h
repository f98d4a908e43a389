#pragma once
#include <functional>
#include <map>

#include "QuorlinSDK/Scripts/Singleton.h"
#include "Scripts/Utils/SceneIndex.h"
#include "engine/routine/Routine.h"

// Loads a scene behind the loading overlay, holds its activation until the load is at its last
// stage (and, with ads on, until the first app-open ad showed or 6 s passed), then raises
// OnFinishLoadScene and runs the action stored for that scene.
class LoadingManager : public Singleton<LoadingManager> {
public:
    void LoadScene(SceneIndex scene, std::function<void()> action = nullptr, bool overrideNullAction = false);
    void SetSceneAction(SceneIndex scene, std::function<void()> action);

    static constexpr float kAdHoldSeconds = 6;

private:
    engine::Routine Load(SceneIndex index);
    // Ads on (GameManager.EnableAds) and the first app-open ad not yet shown: the load holds.
    static bool HoldForOpenAd();

    std::map<SceneIndex, std::function<void()>> _sceneLoadedSpecialAction;
};
