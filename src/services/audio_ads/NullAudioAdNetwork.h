/*
 * Reports failure for every Initialize and otherwise ignores requests, so a caller can run its
 * usual paths with no ads.
 */
#pragma once
#include "services/audio_ads/AudioAdNetwork.h"
#include "services/core/Dispatcher.h"

namespace services {

// No audio-ad network: initialisation fails (next frame); no placement exists.
class NullAudioAdNetwork : public AudioAdNetwork {
public:
    void SetLogLevel(AudioAdLogLevel) override {}
    void Initialize(const std::string&) override {
        // Posted, not raised here, so Initialize returns before listeners hear of the failure.
        // Destroying this object first drops the report, as the dispatcher is its member.
        dispatch_.Post([this] { onInitFailed("not available", -1); });
    }
    bool CreateAdUnit(const std::string&, AudioAdType) override { return false; }
    bool HasPlacement(const std::string&) const override { return false; }
    bool IsAdAvailable(const std::string&) const override { return false; }
    void LinkIcon(const std::string&, const engine::Object*, const engine::Object*, IconAnchor, bool) override {}
    void ShowAd(const std::string&) override {}
    void RemoveAd(const std::string&) override {}
    void SetPaused(bool) override {}

private:
    Dispatcher dispatch_;
};

}  // namespace services
