/*
 * Simulates single ads and the network that supplies them. LoadRewarded hands an ad to its caller
 * through a future, while the preloader keeps at most one ready ad per unit and starts a
 * replacement when DequeueAd takes it. Both paths give an ad its load and show outcomes when it is
 * created, and the ad later plays its events on its own dispatcher. Engine pauses are passed on as
 * application state changes.
 */
#include "services/second_ad_network/SimSecondAdNetwork.h"

#include <cmath>

#include "engine/runtime/Application.h"

namespace services {

void SimNetworkAd::Show(std::function<void()> onUserEarnedReward) {
    if (!CanShow()) return;
    shown_ = true;
    if (show_.watch == AdWatch::DisplayFails) {
        // A display failure is reported by onClosed alone: no opening, payment or reward.
        dispatch_.Post([this] { onClosed(); });
        return;
    }
    // Revenue becomes whole micros, so 0.01 gives 10000; llround absorbs floating-point error that
    // truncation could turn into 9999.
    const AdValue value{std::llround(fill_.revenue * 1e6), "USD", fill_.networkName};
    dispatch_.Post([this, value, reward = std::move(onUserEarnedReward)] {
        onOpened();
        onPaid(value);
        dispatch_.AfterSeconds(show_.seconds, [this, reward] {
            // The reward precedes onClosed, and the callback is tested because Show may be called
            // without one.
            if (show_.watch == AdWatch::ToEnd && reward) reward();
            onClosed();
        });
    });
}

void SimNetworkAd::Destroy() {
    destroyed_ = true;
    // The pending callbacks point at this ad, so events not yet raised, including the reward and
    // onClosed, are cancelled.
    dispatch_.CancelAll();
}

SimSecondAdNetwork::SimSecondAdNetwork() {
    engine::Application::onPause.Add(this, [this](bool paused) { OnEnginePause(paused); });
}

// The pause relay is static and its listener captures this, so it must be removed before the
// object goes.
SimSecondAdNetwork::~SimSecondAdNetwork() { engine::Application::onPause.Remove(this); }

void SimSecondAdNetwork::OnEnginePause(bool paused) {
    RaiseAppState(paused ? AppState::Background : AppState::Foreground);
}

void SimSecondAdNetwork::RaiseAppState(AppState state) {
    dispatch_.Post([this, state] { onAppStateChanged(state); });
}

void SimSecondAdNetwork::Reset() {
    dispatch_.CancelAll();
    preloaders_.clear();
    rewardedLoads_.Clear();
    preloadFills_.Clear();
    shows_.Clear();
    calls.Clear();
    reportInitTwice = false;
}

void SimSecondAdNetwork::SetRaiseEventsOnMainThread(bool on) {
    calls.Add("SetRaiseEventsOnMainThread", {on ? "true" : "false"});
}

void SimSecondAdNetwork::Initialize() {
    calls.Add("Initialize");
    const int reports = reportInitTwice ? 2 : 1;
    for (int i = 1; i <= reports; ++i) {
        // The first report comes after one frame and the optional second after two, letting
        // callers meet a repeated initialization.
        dispatch_.AfterFrames(i, [this] { onInitialized(NetworkInitStatus{true, "ready"}); });
    }
}

Future<RewardedLoadResult> SimSecondAdNetwork::LoadRewarded(const std::string& unitId) {
    calls.Add("LoadRewarded", {unitId});
    Promise<RewardedLoadResult> promise;
    const AdLoad outcome = rewardedLoads_.Next(unitId);
    dispatch_.AfterFrames(outcome.frames, [this, promise, unitId, outcome] {
        if (!outcome.fill) {
            promise.Resolve({nullptr, outcome.error});
            return;
        }
        // The load outcome was taken at the request, but the show outcome is taken here, so failed
        // loads use up no scripted show.
        promise.Resolve({std::make_shared<SimNetworkAd>(unitId, outcome, shows_.Next(unitId)), ""});
    });
    return promise.GetFuture();
}

void SimSecondAdNetwork::StartPreloader(const std::string& unitId) {
    calls.Add("StartPreloader", {unitId});
    if (preloaders_.count(unitId)) return;
    // Indexing creates the unit's entry, which is what makes a later StartPreloader for the same
    // unit do nothing.
    preloaders_[unitId];
    Preload(unitId);
}

void SimSecondAdNetwork::Preload(const std::string& unit) {
    Preloader& p = preloaders_[unit];
    // Allows one load at a time and none while an ad waits, so a retry or repeated call cannot
    // replace a ready ad.
    if (p.loading || p.ready) return;
    p.loading = true;
    const AdLoad outcome = preloadFills_.Next(unit);
    dispatch_.AfterFrames(outcome.frames, [this, unit, outcome] {
        Preloader& p = preloaders_[unit];
        p.loading = false;
        if (!outcome.fill) {
            onPreloadFailed(unit, outcome.error);
            // Each failure schedules another attempt, so preloading goes on until a load fills.
            dispatch_.AfterSeconds(preloadRetrySeconds, [this, unit] { Preload(unit); });
            return;
        }
        p.ready = std::make_shared<SimNetworkAd>(unit, outcome, shows_.Next(unit));
        onPreloaded(unit);
    });
}

bool SimSecondAdNetwork::IsAdAvailable(const std::string& unitId) const {
    const auto it = preloaders_.find(unitId);
    return it != preloaders_.end() && it->second.ready != nullptr;
}

std::shared_ptr<NetworkAd> SimSecondAdNetwork::DequeueAd(const std::string& unitId) {
    calls.Add("DequeueAd", {unitId});
    auto it = preloaders_.find(unitId);
    if (it == preloaders_.end() || !it->second.ready) return nullptr;
    std::shared_ptr<NetworkAd> ad = std::move(it->second.ready);
    // The slot must be empty before Preload below, which returns at once while an ad is ready.
    it->second.ready = nullptr;
    // Posted, so the caller has its ad before listeners hear that the unit ran out.
    dispatch_.Post([this, unitId] { onExhausted(unitId); });
    Preload(unitId);
    return ad;
}

}  // namespace services
