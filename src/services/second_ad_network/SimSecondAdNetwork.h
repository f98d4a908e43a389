#pragma once
#include <map>
#include <string>

#include "services/core/AdOutcomes.h"
#include "services/core/CallRecord.h"
#include "services/core/Dispatcher.h"
#include "services/core/Script.h"
#include "services/second_ad_network/SecondAdNetwork.h"

namespace services {

// A loaded ad of the simulated second network. A show raises opened and paid, then after the show
// time the reward (watched to the end) and closed; a display failure raises closed alone.
class SimNetworkAd : public NetworkAd {
public:
    SimNetworkAd(std::string unit, AdLoad fill, AdShow show) : unit_(std::move(unit)), fill_(fill), show_(show) {}

    const std::string& Unit() const { return unit_; }
    bool Shown() const { return shown_; }
    bool Destroyed() const { return destroyed_; }

    bool CanShow() const override { return !shown_ && !destroyed_; }
    void Show(std::function<void()> onUserEarnedReward) override;
    void Destroy() override;

private:
    std::string unit_;
    AdLoad fill_;
    AdShow show_;
    Dispatcher dispatch_;
    bool shown_ = false;
    bool destroyed_ = false;
};

// The second network simulated: it reports its start on the next frame (twice when scripted),
// fills rewarded loads and keeps one app-open ad preloaded per unit, unless scripted per unit. It
// passes the engine's pause and resume on as background and foreground.
class SimSecondAdNetwork : public SecondAdNetwork {
public:
    SimSecondAdNetwork();
    ~SimSecondAdNetwork() override;

    Script<AdLoad>& RewardedLoads() { return rewardedLoads_; }
    Script<AdLoad>& PreloadFills() { return preloadFills_; }
    // How each ad handed out will be shown.
    Script<AdShow>& Shows() { return shows_; }
    // Raises the app-state notification, as the platform would.
    void RaiseAppState(AppState state);
    void Reset();

    CallRecord calls;
    bool reportInitTwice = false;
    // A preloader whose fill failed tries again after this long.
    double preloadRetrySeconds = 2;

    void SetRaiseEventsOnMainThread(bool on) override;
    void Initialize() override;
    Future<RewardedLoadResult> LoadRewarded(const std::string& unitId) override;
    void StartPreloader(const std::string& unitId) override;
    bool IsAdAvailable(const std::string& unitId) const override;
    std::shared_ptr<NetworkAd> DequeueAd(const std::string& unitId) override;

private:
    struct Preloader {
        bool loading = false;
        std::shared_ptr<SimNetworkAd> ready;
    };
    void Preload(const std::string& unit);
    void OnEnginePause(bool paused);

    std::map<std::string, Preloader> preloaders_;
    Script<AdLoad> rewardedLoads_;
    Script<AdLoad> preloadFills_;
    Script<AdShow> shows_;
    Dispatcher dispatch_;
};

}  // namespace services
