#pragma once
#include <map>
#include <string>
#include <vector>

#include "services/audio_ads/AudioAdNetwork.h"
#include "services/core/CallRecord.h"
#include "services/core/Dispatcher.h"

namespace services {

// The audio-ad network simulated: initialisation succeeds on the next frame (or fails, scripted),
// a created placement has an ad available until the test says otherwise, and a show plays for
// `adSeconds` (paused time does not count) and raises shown, impression and closed. LinkIcon only
// records.
class SimAudioAdNetwork : public AudioAdNetwork {
public:
    struct IconLink {
        std::string placementId;
        const engine::Object* canvas;
        const engine::Object* rect;
        IconAnchor anchor;
        bool flexible;
    };

    // Changes a placement's availability and reports it.
    void SetAvailable(const std::string& placementId, bool available);
    bool IsPaused() const { return paused_; }
    bool IsPlaying(const std::string& placementId) const;
    const std::vector<IconLink>& IconLinks() const { return links_; }
    void Reset();

    CallRecord calls;
    bool initSucceeds = true;
    double adSeconds = 15;

    void SetLogLevel(AudioAdLogLevel level) override;
    void Initialize(const std::string& appKey) override;
    bool CreateAdUnit(const std::string& placementId, AudioAdType type) override;
    bool HasPlacement(const std::string& placementId) const override { return placements_.count(placementId) > 0; }
    bool IsAdAvailable(const std::string& placementId) const override;
    void LinkIcon(const std::string& placementId, const engine::Object* canvas, const engine::Object* rect,
                  IconAnchor anchor, bool flexible) override;
    void ShowAd(const std::string& placementId) override;
    void RemoveAd(const std::string& placementId) override;
    void SetPaused(bool paused) override;

private:
    struct Placement {
        AudioAdType type;
        bool available = true;
        bool playing = false;
        double remaining = 0;  // seconds of the ad still to play
    };
    void Tick(const std::string& placementId);

    std::map<std::string, Placement> placements_;
    std::vector<IconLink> links_;
    Dispatcher dispatch_;
    bool paused_ = false;
};

}  // namespace services
