#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/core/AdOutcomes.h"
#include "services/core/CallRecord.h"
#include "services/core/Dispatcher.h"
#include "services/core/Script.h"
#include "services/native_ads/NativeAdPlugin.h"

namespace services {

// What every simulated unit of one plugin shares: scripts by ad id, one call record (the first
// argument of each call is the unit's listener object), the banner height and the country.
struct SimNativeAdState {
    Script<AdLoad> loads;
    Script<AdShow> shows;
    CallRecord calls;
    int bannerHeightPx = 150;
    std::string countryCode = "US";
    std::weak_ptr<NativeMessageRouter> router;
};

// One simulated native unit. A load answers loaded or load-failed; a full-screen show answers
// opened and paid (an impression JSON), then closed no earlier than the close delay; the banner
// reports its height while shown.
class SimNativeAdManager : public NativeAdManager {
public:
    explicit SimNativeAdManager(std::shared_ptr<SimNativeAdState> state) : state_(std::move(state)) {}

    bool IsLoaded() const { return loaded_; }
    bool IsBannerShown() const { return bannerShown_; }
    const std::string& Config() const { return config_; }

    void Init() override;
    void SetListenerObject(const std::string& objectName) override;
    void SetListener(NativeAdEvent event, const std::string& method) override;
    void LoadNativeAd(const std::string& adId) override;
    void ShowNativeAd(const std::string& placement, int closeDelaySec, bool randomizeClose) override;
    void ShowNativeAdDouble(const std::string& placement, const std::string& secondAdId, int closeDelaySec,
                            bool randomizeClose) override;
    void ShowNativeAdCollapsible(const std::string& placement, int closeDelaySec, int clickDelaySec,
                                 bool randomizeClose) override;
    void CloseCollapsibleAd() override;
    void ShowNativeAdBanner(int refreshSec, int position) override;
    int GetBannerHeight() override { return bannerShown_ ? state_->bannerHeightPx : 0; }
    void CloseNativeAdBanner() override;
    void SetNativeAdConfig(const std::string& config) override;

private:
    void Record(const std::string& op, std::vector<std::string> args = {});
    // To the listener now (inside a queued call) or at the next drain.
    void Deliver(NativeAdEvent event, const std::string& text);
    void Send(NativeAdEvent event, const std::string& text);
    // Opens a loaded ad; with a close delay >= 0 it closes by itself after the show.
    bool Open(const std::string& placement, int closeDelaySec);
    std::string ImpressionJson(const std::string& placement) const;

    std::shared_ptr<SimNativeAdState> state_;
    std::string listener_;
    std::map<NativeAdEvent, std::string> methods_;
    std::string adId_;
    std::string config_;
    AdLoad fill_;
    Dispatcher dispatch_;
    bool loading_ = false;
    bool loaded_ = false;
    bool bannerShown_ = false;
    bool collapsibleOpen_ = false;
};

// The native-ad plugin simulated: units fill and are watched to the end unless scripted per ad id.
class SimNativeAdPlugin : public NativeAdPlugin {
public:
    SimNativeAdPlugin();

    Script<AdLoad>& Loads() { return state_->loads; }
    Script<AdShow>& Shows() { return state_->shows; }
    CallRecord& Calls() { return state_->calls; }
    SimNativeAdState& State() { return *state_; }
    // The managers made so far, in order.
    const std::vector<std::shared_ptr<SimNativeAdManager>>& Managers() const { return managers_; }
    void Reset();

    std::shared_ptr<NativeAdManager> CreateManager() override;

private:
    std::shared_ptr<SimNativeAdState> state_;
    std::vector<std::shared_ptr<SimNativeAdManager>> managers_;
};

}  // namespace services
