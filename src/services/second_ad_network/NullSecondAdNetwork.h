#pragma once
#include "services/core/Dispatcher.h"
#include "services/second_ad_network/SecondAdNetwork.h"

namespace services {

// No second network: it reports a failed start and answers every rewarded load with no ad (both
// on the next frame); the preloader never has an ad.
class NullSecondAdNetwork : public SecondAdNetwork {
public:
    void SetRaiseEventsOnMainThread(bool) override {}
    void Initialize() override {
        dispatch_.Post([this] { onInitialized(NetworkInitStatus{false, "not available"}); });
    }
    Future<RewardedLoadResult> LoadRewarded(const std::string&) override {
        Promise<RewardedLoadResult> promise;
        dispatch_.Post([promise] { promise.Resolve({nullptr, "not available"}); });
        return promise.GetFuture();
    }
    void StartPreloader(const std::string&) override {}
    bool IsAdAvailable(const std::string&) const override { return false; }
    std::shared_ptr<NetworkAd> DequeueAd(const std::string&) override { return nullptr; }

private:
    Dispatcher dispatch_;
};

}  // namespace services
