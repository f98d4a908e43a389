#pragma once
#include <functional>
#include <string>

#include "QuorlinSDK/Scripts/Singleton.h"
#include "Scripts/Ads/BreakAdsController.h"
#include "Scripts/Ads/CorvidManager.h"
#include "engine/core/Connection.h"
#include "engine/core/Time.h"

class QLGameSetting;

// The game's one door to ads. For now it starts the mediation service, loads the formats and shows
// rewarded ads; interstitials, banners and the rest come with the ads work.
class AdManager : public Singleton<AdManager> {
public:
    // The first app-open ad of this launch has been shown.
    static inline bool showedFirstOpenAd = false;

    CorvidManager corvidManager;
    BreakAdsController breakAdsController;

    // Stamps the interstitial clock and starts the mediation service 0.5 s later; onInited runs
    // once, when the service reports it is initialised (never when it does not).
    void Init(std::function<void()> onInited);
    // Starts loading interstitial, rewarded and banner ads, once the gameplay scene is up.
    void InitInterRewardBanner();
    bool IsInited() const { return _inited; }
    // Shows a rewarded ad for the placement; onRewarded runs once the reward is earned. Nothing is
    // paid when no ad is ready (one is loaded for next time), when the ad is closed early or fails
    // to show, or while another rewarded ad is on screen.
    void ShowRewardedAds(const std::string& placement, std::function<void()> onRewarded);
    bool IsShowingRewarded() const { return _rewardedShowing; }
    double LastInterstitialTime() const { return _lastInterTime; }

private:
    static const QLGameSetting* Setting();

    std::function<void()> _onInited;
    // The one wait for the ad service's start; it ends when heard or with the manager.
    engine::Connection _sdkInitListener;
    void EndRewarded();

    // One rewarded show at a time: its placement, its reward and the waits for its end.
    std::string _rewardedPlacement;
    std::function<void()> _onRewarded;
    engine::Connection _rewardReceived;
    engine::Connection _rewardedHidden;
    engine::Connection _rewardedFailed;
    bool _rewardedShowing = false;
    double _lastInterTime = 0;
    bool _inited = false;
};
