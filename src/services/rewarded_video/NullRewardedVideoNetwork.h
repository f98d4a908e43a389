#pragma once
#include "services/core/Dispatcher.h"
#include "services/rewarded_video/RewardedVideoNetwork.h"

namespace services {

// No rewarded-video network: start-up reports failure (next frame) and no ad ever loads.
class NullRewardedVideoNetwork : public RewardedVideoNetwork {
public:
    void Configure(const std::string&, bool) override {
        dispatch_.Post([this] { onStartupResult(false); });
    }
    int CreateRewardedAd(const std::string&) override { return ++lastHandle_; }
    void Load(int) override {}
    bool IsLoaded(int) const override { return false; }
    void Show(int) override {}
    void Destroy(int) override {}

private:
    Dispatcher dispatch_;
    int lastHandle_ = 0;
};

}  // namespace services
