#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Relay.h"
#include "services/core/Future.h"

namespace services {

enum class AppState { Foreground, Background };

struct NetworkInitStatus {
    bool ok = true;
    std::string description;
};

// A paid impression as the second network reports it: micros of the currency.
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
    std::string adapterSourceName;
};

// One ad the second network has loaded (rewarded or app-open). Its events arrive on the main thread.
class NetworkAd {
public:
    virtual ~NetworkAd() = default;

    engine::Relay<AdValue> onPaid;
    engine::Relay<> onOpened;
    engine::Relay<> onClosed;

    virtual bool CanShow() const = 0;
    // Shows the ad; a rewarded ad calls onUserEarnedReward when the player has earned it.
    virtual void Show(std::function<void()> onUserEarnedReward = {}) = 0;
    virtual void Destroy() = 0;
};

// The answer to a rewarded load: an ad, or none with the error.
struct RewardedLoadResult {
    std::shared_ptr<NetworkAd> ad;
    std::string error;
};

// The second ad network: rewarded ads loaded on request, an app-open preloader that keeps an ad
// ready per unit, and the application's foreground/background notification.
class SecondAdNetwork {
public:
    virtual ~SecondAdNetwork() = default;

    // May be reported more than once; callers count the first.
    engine::Relay<NetworkInitStatus> onInitialized;
    engine::Relay<AppState> onAppStateChanged;
    engine::Relay<std::string> onPreloaded;                   // unit
    engine::Relay<std::string, std::string> onPreloadFailed;  // unit, error
    engine::Relay<std::string> onExhausted;                   // unit

    virtual void SetRaiseEventsOnMainThread(bool on) = 0;
    virtual void Initialize() = 0;
    virtual Future<RewardedLoadResult> LoadRewarded(const std::string& unitId) = 0;
    virtual void StartPreloader(const std::string& unitId) = 0;
    virtual bool IsAdAvailable(const std::string& unitId) const = 0;
    // The next preloaded ad, or null when none is ready.
    virtual std::shared_ptr<NetworkAd> DequeueAd(const std::string& unitId) = 0;
};

}  // namespace services
