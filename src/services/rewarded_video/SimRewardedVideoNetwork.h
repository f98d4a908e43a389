#pragma once
#include <map>
#include <string>

#include "services/core/AdOutcomes.h"
#include "services/core/CallRecord.h"
#include "services/core/Dispatcher.h"
#include "services/core/Script.h"
#include "services/rewarded_video/RewardedVideoNetwork.h"

namespace services {

// The rewarded-video network simulated: start-up succeeds on the next frame, loads fill and shows
// are watched to the end unless scripted per slot id. Revenues travel as invariant decimal text
// ("0.01"), as the real network sends them. A full show raises shown, then after the show time
// reward earned and dismissed; closed early it skips the reward.
class SimRewardedVideoNetwork : public RewardedVideoNetwork {
public:
    Script<AdLoad>& Loads() { return loads_; }
    Script<AdShow>& Shows() { return shows_; }
    void Reset();

    CallRecord calls;
    bool startupSucceeds = true;
    std::string country = "US";

    void Configure(const std::string& appId, bool debugLogging) override;
    int CreateRewardedAd(const std::string& slotId) override;
    void Load(int handle) override;
    bool IsLoaded(int handle) const override;
    void Show(int handle) override;
    void Destroy(int handle) override;

private:
    struct Ad {
        std::string slot;
        bool loading = false;
        bool loaded = false;
        bool destroyed = false;
        AdLoad fill;
    };
    Ad* Live(int handle);

    std::map<int, Ad> ads_;
    Script<AdLoad> loads_;
    Script<AdShow> shows_;
    Dispatcher dispatch_;
    int lastHandle_ = 0;
};

}  // namespace services
