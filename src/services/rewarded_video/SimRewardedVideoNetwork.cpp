/*
 * Simulates rewarded ads as records kept by handle, with scripts choosing how each slot's loads
 * and shows end. Load marks the ad as loading and later stores its fill; Show uses up that fill
 * and raises the events in turn. Delayed steps carry the handle rather than a pointer, and load
 * completion and the steps of a successful show look it up again through Live.
 */
#include "services/rewarded_video/SimRewardedVideoNetwork.h"

#include <charconv>

namespace services {
namespace {
std::string InvariantText(double value) {
    char buf[32];
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}
}  // namespace

void SimRewardedVideoNetwork::Reset() {
    dispatch_.CancelAll();
    // lastHandle_ is not set back, so a handle from before the reset cannot match a newly created
    // ad.
    ads_.clear();
    loads_.Clear();
    shows_.Clear();
    calls.Clear();
    startupSucceeds = true;
}

void SimRewardedVideoNetwork::Configure(const std::string& appId, bool debugLogging) {
    calls.Add("Configure", {appId, debugLogging ? "true" : "false"});
    // The outcome is captured at the call; changing startupSucceeds afterwards affects only later
    // calls.
    dispatch_.Post([this, ok = startupSucceeds] { onStartupResult(ok); });
}

int SimRewardedVideoNetwork::CreateRewardedAd(const std::string& slotId) {
    calls.Add("CreateRewardedAd", {slotId});
    // Incrementing first makes the first handle 1, which keeps 0 unused as the interface requires.
    ads_[++lastHandle_].slot = slotId;
    return lastHandle_;
}

// Gives null for unknown and destroyed handles alike.
SimRewardedVideoNetwork::Ad* SimRewardedVideoNetwork::Live(int handle) {
    auto it = ads_.find(handle);
    return it == ads_.end() || it->second.destroyed ? nullptr : &it->second;
}

void SimRewardedVideoNetwork::Load(int handle) {
    calls.Add("Load", {std::to_string(handle)});
    Ad* ad = Live(handle);
    // A repeated load is dropped without an event and without using up a scripted outcome.
    if (!ad || ad->loading || ad->loaded) return;
    ad->loading = true;
    const AdLoad outcome = loads_.Next(ad->slot);
    dispatch_.AfterFrames(outcome.frames, [this, handle, outcome] {
        Ad* ad = Live(handle);
        if (!ad) return;
        // Cleared before either event, so a listener can call Load again from onLoadFailed.
        ad->loading = false;
        if (!outcome.fill) {
            onLoadFailed(handle, outcome.error);
            return;
        }
        ad->loaded = true;
        ad->fill = outcome;
        onLoaded(handle, InvariantText(outcome.revenue));
    });
}

bool SimRewardedVideoNetwork::IsLoaded(int handle) const {
    const auto it = ads_.find(handle);
    return it != ads_.end() && !it->second.destroyed && it->second.loaded;
}

void SimRewardedVideoNetwork::Show(int handle) {
    calls.Add("Show", {std::to_string(handle)});
    Ad* ad = Live(handle);
    if (!ad) return;
    if (!ad->loaded) {
        dispatch_.Post([this, handle] { onShowFailed(handle, "ad not loaded"); });
        return;
    }
    // One load pays for one show: a second Show without a new Load reports "ad not loaded".
    ad->loaded = false;
    const AdShow show = shows_.Next(ad->slot);
    if (show.watch == AdWatch::DisplayFails) {
        dispatch_.Post([this, handle, show] { onShowFailed(handle, show.error); });
        return;
    }
    const RewardedImpression impression{ad->slot, country, "", ad->fill.networkName, InvariantText(ad->fill.revenue)};
    dispatch_.Post([this, handle, impression, show] {
        if (!Live(handle)) return;
        onShown(handle, impression);
        dispatch_.AfterSeconds(show.seconds, [this, handle, show] {
            if (!Live(handle)) return;
            // The reward comes before the dismissal, so a listener that settles the show on
            // onDismissed already knows whether it was earned.
            if (show.watch == AdWatch::ToEnd) onRewardEarned(handle);
            onDismissed(handle);
        });
    });
}

void SimRewardedVideoNetwork::Destroy(int handle) {
    calls.Add("Destroy", {std::to_string(handle)});
    // The record is marked, not erased, and Live hides it from then on; a load still under way
    // ends without an event.
    if (Ad* ad = Live(handle)) ad->destroyed = true;
}

}  // namespace services
