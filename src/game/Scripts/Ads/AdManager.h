#pragma once
#include <functional>

#include "QuorlinSDK/Scripts/Singleton.h"
#include "Scripts/Ads/CorvidManager.h"
#include "engine/core/Connection.h"
#include "engine/core/Time.h"

class QLGameSetting;

// The game's one door to ads. For now it starts the mediation service and loads the formats;
// showing ads comes with the ads work.
class AdManager : public Singleton<AdManager> {
public:
    // The first app-open ad of this launch has been shown.
    static inline bool showedFirstOpenAd = false;

    CorvidManager corvidManager;

    // Stamps the interstitial clock and starts the mediation service 0.5 s later; onInited runs
    // once, when the service reports it is initialised (never when it does not).
    void Init(std::function<void()> onInited);
    // Starts loading interstitial, rewarded and banner ads, once the gameplay scene is up.
    void InitInterRewardBanner();
    bool IsInited() const { return _inited; }
    double LastInterstitialTime() const { return _lastInterTime; }

private:
    static const QLGameSetting* Setting();

    std::function<void()> _onInited;
    // The one wait for the ad service's start; it ends when heard or with the manager.
    engine::Connection _sdkInitListener;
    double _lastInterTime = 0;
    bool _inited = false;
};
