#pragma once
#include <string>

#include "engine/core/Relay.h"

namespace engine {
class Object;
}

namespace services {

enum class AudioAdType { AudioBanner, RewardedAudioBanner, AudioIcon, RewardedAudioIcon };
enum class AudioAdLogLevel { Debug, Info, Warning, Error, None };
enum class IconAnchor { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight };

// The audio-ad network: short audio ads with a small icon the network draws over the game. Events
// name the placement and arrive on the main thread.
class AudioAdNetwork {
public:
    virtual ~AudioAdNetwork() = default;

    engine::Relay<> onInitSuccess;
    engine::Relay<std::string, int> onInitFailed;  // error, code
    engine::Relay<std::string, bool> onAvailabilityChanged;
    engine::Relay<std::string> onShown;
    engine::Relay<std::string, std::string> onShowFailed;
    engine::Relay<std::string> onClosed;
    engine::Relay<std::string, std::string> onImpression;  // placement, impression data

    virtual void SetLogLevel(AudioAdLogLevel level) = 0;
    virtual void Initialize(const std::string& appKey) = 0;
    // False, with the error "Placement type is not supported" logged, for a type the network lacks.
    virtual bool CreateAdUnit(const std::string& placementId, AudioAdType type) = 0;
    virtual bool HasPlacement(const std::string& placementId) const = 0;
    virtual bool IsAdAvailable(const std::string& placementId) const = 0;
    // Anchors the placement's icon to a rect of a UI canvas.
    virtual void LinkIcon(const std::string& placementId, const engine::Object* canvas, const engine::Object* rect,
                          IconAnchor anchor, bool flexible) = 0;
    virtual void ShowAd(const std::string& placementId) = 0;
    virtual void RemoveAd(const std::string& placementId) = 0;
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace services
