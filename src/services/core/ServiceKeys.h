#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Content;
}

namespace services {

// The keys and ids the game hands to outside services. They are deployment settings, read from
// config/service-keys.json in the content folder (the repository holds placeholders); no code
// writes one in and nothing logs one.
class ServiceKeys {
public:
    static constexpr const char* kFile = "config/service-keys.json";

    // Reads the file; a missing file gives empty settings. A value of the wrong kind or an
    // unknown key is broken content (ContentError with the file and the JSON path).
    static ServiceKeys Load(const engine::Content& content);
    // The settings of the running game's content.
    static ServiceKeys Current();

    std::string MediationSdkKey() const { return Text("mediationSdkKey"); }
    std::string RewardedVideoAppId() const { return Text("rewardedVideoAppId"); }
    std::string RewardedVideoSlotId() const { return Text("rewardedVideoSlotId"); }
    // The attribution service's developer key.
    std::string AttributionAppKey() const { return Text("attributionAppKey"); }
    std::string AudioAdAppKey() const { return Text("audioAdAppKey"); }
    std::string AudioAdPlacementId() const { return Text("audioAdPlacementId"); }
    std::string UnusedAdNetworkKey() const { return Text("unusedAdNetworkKey"); }
    // Base addresses of the currency-rate mirrors, tried in order; empty fetches nothing.
    const std::vector<std::string>& CurrencyMirrors() const { return currencyMirrors_; }

private:
    std::string Text(std::string_view key) const;
    std::map<std::string, std::string, std::less<>> texts_;
    std::vector<std::string> currencyMirrors_;
};

}  // namespace services
