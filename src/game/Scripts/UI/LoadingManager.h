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
    // Whether ads are shown, and whether the first app-open ad has been; both read false until the
    // game manager and the ad manager provide them.
    std::function<bool()> enableAds;
    std::function<bool()> showedFirstOpenAd;

    void LoadScene(SceneIndex scene, std::function<void()> action = nullptr, bool overrideNullAction = false);
    void SetSceneAction(SceneIndex scene, std::function<void()> action);

    static constexpr float kAdHoldSeconds = 6;

private:
    engine::Routine Load(SceneIndex index);
    bool AdsOn() const { return enableAds && enableAds(); }
    bool OpenAdShown() const { return showedFirstOpenAd && showedFirstOpenAd(); }

    std::map<SceneIndex, std::function<void()>> _sceneLoadedSpecialAction;
};
