/*
 * Requests change a map of placements at once, while their results reach listeners later through
 * the dispatcher. CreateAdUnit adds the entry that the other methods look up by id. ShowAd marks
 * it as playing and starts Tick, which posts itself again each frame until the time runs out or
 * the playing flag is cleared. One paused flag holds back the countdown of every placement.
 */
#include "services/audio_ads/SimAudioAdNetwork.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace services {

void SimAudioAdNetwork::Reset() {
    // Waiting callbacks go too, so results of earlier requests do not arrive after the reset.
    // `adSeconds` and the event listeners are left as they are.
    dispatch_.CancelAll();
    placements_.clear();
    links_.clear();
    calls.Clear();
    paused_ = false;
    initSucceeds = true;
}

void SimAudioAdNetwork::SetLogLevel(AudioAdLogLevel level) {
    calls.Add("SetLogLevel", {std::to_string(static_cast<int>(level))});
}

void SimAudioAdNetwork::Initialize(const std::string& appKey) {
    calls.Add("Initialize", {appKey});
    // The outcome is copied at the call, so changing `initSucceeds` before the next drain does not
    // alter this answer.
    dispatch_.Post([this, ok = initSucceeds] {
        if (ok) {
            onInitSuccess();
        } else {
            onInitFailed("initialisation failed", 1);
        }
    });
}

bool SimAudioAdNetwork::CreateAdUnit(const std::string& placementId, AudioAdType type) {
    calls.Add("CreateAdUnit", {placementId, std::to_string(static_cast<int>(type))});
    switch (type) {
        case AudioAdType::AudioBanner:
        case AudioAdType::RewardedAudioBanner:
        case AudioAdType::AudioIcon:
        case AudioAdType::RewardedAudioIcon:
            break;
        default:
            engine::Log::Error("Placement type is not supported");
            return false;
    }
    // Creating an existing placement again changes only its type; its availability and any running
    // ad are kept.
    placements_[placementId].type = type;
    return true;
}

bool SimAudioAdNetwork::IsAdAvailable(const std::string& placementId) const {
    const auto it = placements_.find(placementId);
    // A playing placement counts as unavailable, but its `available` flag stays set, so it can be
    // shown again after closing without an availability event.
    return it != placements_.end() && it->second.available && !it->second.playing;
}

bool SimAudioAdNetwork::IsPlaying(const std::string& placementId) const {
    const auto it = placements_.find(placementId);
    return it != placements_.end() && it->second.playing;
}

void SimAudioAdNetwork::SetAvailable(const std::string& placementId, bool available) {
    auto it = placements_.find(placementId);
    if (it == placements_.end() || it->second.available == available) return;
    it->second.available = available;
    dispatch_.Post([this, placementId, available] { onAvailabilityChanged(placementId, available); });
}

void SimAudioAdNetwork::LinkIcon(const std::string& placementId, const engine::Object* canvas,
                                 const engine::Object* rect, IconAnchor anchor, bool flexible) {
    calls.Add("LinkIcon", {placementId});
    links_.push_back({placementId, canvas, rect, anchor, flexible});
}

void SimAudioAdNetwork::ShowAd(const std::string& placementId) {
    calls.Add("ShowAd", {placementId});
    if (!IsAdAvailable(placementId)) {
        dispatch_.Post([this, placementId] { onShowFailed(placementId, "no ad available"); });
        return;
    }
    // The check above proved the entry exists, so this lookup inserts nothing. Setting `playing`
    // now, before onShown, makes a second ShowAd in the same frame fail.
    Placement& p = placements_[placementId];
    p.playing = true;
    p.remaining = adSeconds;
    dispatch_.Post([this, placementId] {
        onShown(placementId);
        onImpression(placementId, "{\"placement\":\"" + placementId + "\"}");
        // The first countdown step runs in the same drain as onShown. If a listener has removed
        // the ad by then, Tick finds it not playing and stops.
        Tick(placementId);
    });
}

// Counts the ad down frame by frame, so time spent paused does not play it.
void SimAudioAdNetwork::Tick(const std::string& placementId) {
    auto it = placements_.find(placementId);
    if (it == placements_.end() || !it->second.playing) return;
    if (!paused_) it->second.remaining -= engine::Time::UnscaledDeltaTime();
    // The small margin keeps a rounding remainder from costing an extra frame. With 15 seconds and
    // frames of 0.5, the 30th Tick reaches zero and closes the ad.
    if (it->second.remaining > 1e-9) {
        dispatch_.Post([this, placementId] { Tick(placementId); });
        return;
    }
    // Cleared before onClosed, so a listener may show the placement again from inside the event.
    it->second.playing = false;
    onClosed(placementId);
}

void SimAudioAdNetwork::RemoveAd(const std::string& placementId) {
    calls.Add("RemoveAd", {placementId});
    auto it = placements_.find(placementId);
    if (it == placements_.end() || !it->second.playing) return;
    it->second.playing = false;
    dispatch_.Post([this, placementId] { onClosed(placementId); });
}

void SimAudioAdNetwork::SetPaused(bool paused) {
    calls.Add("SetPaused", {paused ? "true" : "false"});
    paused_ = paused;
}

}  // namespace services
