/*
 * Simulates native ad units by turning loads and shows into scripted outcomes that reach the game
 * through the router. A manager records its commands in the state shared by the plugin's units,
 * tracks loading, loaded and open with its own flags, and queues its answers on its own
 * dispatcher. A show needs an ad loaded before it and uses that ad up.
 */
#include "services/native_ads/SimNativeAdPlugin.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace services {

void SimNativeAdManager::Record(const std::string& op, std::vector<std::string> args) {
    // The listener name goes first, so calls made before `SetListenerObject` are recorded with an
    // empty first argument.
    args.insert(args.begin(), listener_);
    state_->calls.Add(op, std::move(args));
}

void SimNativeAdManager::Deliver(NativeAdEvent event, const std::string& text) {
    const auto it = methods_.find(event);
    // Listener and method are looked up at delivery, so names set after a load but before its
    // answer still count; without them the answer is dropped silently.
    if (listener_.empty() || it == methods_.end()) return;
    // The state holds the router weakly, so an answer that comes after the router is gone ends
    // here.
    if (auto router = state_->router.lock()) router->Deliver(listener_, it->second, text);
}

void SimNativeAdManager::Send(NativeAdEvent event, const std::string& text) {
    dispatch_.Post([this, event, text] { Deliver(event, text); });
}

void SimNativeAdManager::Init() { Record("init"); }

void SimNativeAdManager::SetListenerObject(const std::string& objectName) {
    listener_ = objectName;
    Record("setListenerObject");
}

void SimNativeAdManager::SetListener(NativeAdEvent event, const std::string& method) {
    methods_[event] = method;
    Record("setListener", {std::to_string(static_cast<int>(event)), method});
}

void SimNativeAdManager::LoadNativeAd(const std::string& adId) {
    Record("loadNativeAd", {adId});
    adId_ = adId;
    // While a load is pending or an ad is held, another load is recorded but takes no outcome from
    // the script.
    if (loading_ || loaded_) return;
    loading_ = true;
    const AdLoad outcome = state_->loads.Next(adId);
    dispatch_.AfterFrames(outcome.frames, [this, outcome] {
        // The flags change before the listener is called, so it can start a new load from the
        // failure message or show the ad from the loaded one.
        loading_ = false;
        if (!outcome.fill) {
            Deliver(NativeAdEvent::LoadFail, outcome.error);
            return;
        }
        loaded_ = true;
        fill_ = outcome;
        Deliver(NativeAdEvent::Loaded, "");
    });
}

std::string SimNativeAdManager::ImpressionJson(const std::string& placement) const {
    nlohmann::ordered_json j;
    j["AdFormat"] = "native";
    j["AdUnitIdentifier"] = adId_;
    j["CountryCode"] = state_->countryCode;
    j["NetworkName"] = fill_.networkName;
    j["Placement"] = placement;
    j["Revenue"] = fill_.revenue;
    return j.dump();
}

bool SimNativeAdManager::Open(const std::string& placement, int closeDelaySec) {
    if (!loaded_) return false;
    // The ad is spent even when its display fails, so the next show needs a new load.
    loaded_ = false;
    const AdShow show = state_->shows.Next(adId_);
    // A failed display answers with a close alone, without opened or paid.
    if (show.watch == AdWatch::DisplayFails) {
        Send(NativeAdEvent::Closed, "");
        return true;
    }
    Send(NativeAdEvent::Opened, "");
    Send(NativeAdEvent::Paid, ImpressionJson(placement));
    // A negative delay means no timed close; the matching close call sends the event instead.
    if (closeDelaySec < 0) return true;
    // The close button appears after the close delay; an early close is taken at that moment.
    const double delay = static_cast<double>(closeDelaySec);
    // With a delay of 5, a 30-second watch closes after 30 seconds, a 2-second watch after 5, and
    // an early close after 5.
    const double onScreen = show.watch == AdWatch::CloseEarly ? delay : std::max(show.seconds, delay);
    dispatch_.AfterSeconds(onScreen, [this] { Deliver(NativeAdEvent::Closed, ""); });
    return true;
}

void SimNativeAdManager::ShowNativeAd(const std::string& placement, int closeDelaySec, bool randomizeClose) {
    Record("showNativeAd", {placement, std::to_string(closeDelaySec), randomizeClose ? "true" : "false"});
    // A negative delay is raised to 0, because `Open` would read it as an ad that stays until
    // closed by a call.
    Open(placement, std::max(0, closeDelaySec));
}

void SimNativeAdManager::ShowNativeAdDouble(const std::string& placement, const std::string& secondAdId,
                                            int closeDelaySec, bool randomizeClose) {
    Record("showNativeAdDouble",
           {placement, secondAdId, std::to_string(closeDelaySec), randomizeClose ? "true" : "false"});
    // The second ad id only reaches the call record; one loaded ad is opened and one set of events
    // sent.
    Open(placement, std::max(0, closeDelaySec));
}

void SimNativeAdManager::ShowNativeAdCollapsible(const std::string& placement, int closeDelaySec, int clickDelaySec,
                                                 bool randomizeClose) {
    Record("showNativeAdCollapsible", {placement, std::to_string(closeDelaySec), std::to_string(clickDelaySec),
                                       randomizeClose ? "true" : "false"});
    collapsibleOpen_ = Open(placement, -1);
}

void SimNativeAdManager::CloseCollapsibleAd() {
    Record("closeCollapsibleAd");
    if (!collapsibleOpen_) return;
    // Cleared before sending, so a repeated close sends no second event.
    collapsibleOpen_ = false;
    Send(NativeAdEvent::Closed, "");
}

void SimNativeAdManager::ShowNativeAdBanner(int refreshSec, int position) {
    Record("showNativeAdBanner", {std::to_string(refreshSec), std::to_string(position)});
    // A banner already up keeps its ad, and a repeated show does not use up another loaded one.
    if (bannerShown_) return;
    bannerShown_ = Open("banner", -1);
}

void SimNativeAdManager::CloseNativeAdBanner() {
    Record("closeNativeAdBanner");
    if (!bannerShown_) return;
    bannerShown_ = false;
    Send(NativeAdEvent::Closed, "");
}

void SimNativeAdManager::SetNativeAdConfig(const std::string& config) {
    Record("setNativeAdConfig", {config});
    config_ = config;
}

SimNativeAdPlugin::SimNativeAdPlugin() : state_(std::make_shared<SimNativeAdState>()) { state_->router = router_; }

void SimNativeAdPlugin::Reset() {
    // Managers the game still holds keep the old state with its scripts and record. References
    // taken earlier from the plugin must be fetched again, while receivers registered on the
    // router remain.
    managers_.clear();
    state_ = std::make_shared<SimNativeAdState>();
    state_->router = router_;
}

std::shared_ptr<NativeAdManager> SimNativeAdPlugin::CreateManager() {
    auto manager = std::make_shared<SimNativeAdManager>(state_);
    // The list shares ownership, so a manager lives until `Reset` or the plugin's end even if the
    // caller lets go of it.
    managers_.push_back(manager);
    return manager;
}

}  // namespace services
