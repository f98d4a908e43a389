#pragma once
#include <string>

#include "engine/core/Relay.h"

namespace services {

// What the rewarded-video network reports when an ad is shown. Revenue comes as text.
struct RewardedImpression {
    std::string adUnit;
    std::string country;
    std::string placement;
    std::string networkName;
    std::string revenueText;
};

// A further rewarded-video network, reached through handles of the rewarded ads it creates. Every
// event names the ad's handle and arrives on the main thread.
class RewardedVideoNetwork {
public:
    virtual ~RewardedVideoNetwork() = default;

    engine::Relay<bool> onStartupResult;
    engine::Relay<int, std::string> onLoaded;  // handle, winning bid revenue as text
    engine::Relay<int, std::string> onLoadFailed;
    engine::Relay<int, RewardedImpression> onShown;
    engine::Relay<int, std::string> onShowFailed;
    engine::Relay<int> onClicked;
    engine::Relay<int> onDismissed;
    engine::Relay<int> onRewardEarned;
    engine::Relay<int, std::string> onRewardFailed;

    virtual void Configure(const std::string& appId, bool debugLogging) = 0;
    // A new rewarded ad for the slot; its handle is never 0.
    virtual int CreateRewardedAd(const std::string& slotId) = 0;
    virtual void Load(int handle) = 0;
    virtual bool IsLoaded(int handle) const = 0;
    virtual void Show(int handle) = 0;
    virtual void Destroy(int handle) = 0;
};

}  // namespace services
