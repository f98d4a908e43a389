/*
 * Plays ad loads and shows as scripted events spread over frames and seconds. Load takes the next
 * outcome scripted for a unit, marks the unit as loading, and later makes it ready or raises a
 * failure; Show uses up the ready ad and raises its events in order. Banners go through LoadBanner
 * instead, which may reload a unit that is already ready. State is kept per format and unit id in
 * formats_, indexed by the enum's value, and the commands a game issues are recorded in calls.
 */
#include "services/mediation/SimMediationService.h"

namespace services {
namespace {
const char* FormatName(MediationFormat f) {
    switch (f) {
        case MediationFormat::Interstitial:
            return "Interstitial";
        case MediationFormat::Rewarded:
            return "Rewarded";
        case MediationFormat::AppOpen:
            return "AppOpen";
        case MediationFormat::Banner:
            return "Banner";
    }
    return "";
}
}  // namespace

SimMediationService::SimMediationService() = default;

// Event subscribers and settings such as initSeconds and countryCode keep their values.
void SimMediationService::Reset() {
    // Pending closures go first, since one that ran after the reset would write into the fresh
    // units.
    dispatch_.CancelAll();
    for (auto& f : formats_) f = Format{};
    calls.Clear();
    initialized_ = false;
    initializeNever = false;
}

void SimMediationService::SetMainThreadDelivery(bool on) {
    calls.Add("SetMainThreadDelivery", {on ? "true" : "false"});
}

void SimMediationService::SetSdkKey(const std::string& key) { calls.Add("SetSdkKey", {key}); }

void SimMediationService::Initialize(const std::string& aoaId, const std::string& interId, const std::string& rewardId,
                                     const std::string& bannerId) {
    calls.Add("Initialize", {aoaId, interId, rewardId, bannerId});
    if (initializeNever) return;
    dispatch_.AfterSeconds(initSeconds, [this] {
        // Set before the event so that a handler asking IsInitialized gets true.
        initialized_ = true;
        onSdkInitialized();
    });
}

FullscreenAdEvents& SimMediationService::Events(MediationFormat f) {
    switch (f) {
        case MediationFormat::Rewarded:
            return rewarded;
        case MediationFormat::AppOpen:
            return appOpen;
        // Banner would land here too, but the banner methods raise their events on banner
        // directly.
        default:
            return interstitial;
    }
}

// Looks up without inserting, so a query for an unknown unit creates no entry, unlike the
// operator[] used in Load and Show.
const SimMediationService::Unit* SimMediationService::Find(MediationFormat f, const std::string& unit) const {
    const auto& units = formats_[Index(f)].units;
    const auto it = units.find(unit);
    return it == units.end() ? nullptr : &it->second;
}

bool SimMediationService::Ready(MediationFormat f, const std::string& unit) const {
    const Unit* u = Find(f, unit);
    return u && u->ready;
}

void SimMediationService::Load(MediationFormat f, const std::string& unit) {
    calls.Add(std::string("Load") + FormatName(f), {unit});
    Unit& u = formats_[Index(f)].units[unit];
    if (u.loading || u.ready) return;
    u.loading = true;
    // Drawn at the call, not when the frames have passed, so a load in progress keeps its outcome.
    // A call ignored above uses up none.
    const AdLoad outcome = formats_[Index(f)].loads.Next(unit);
    dispatch_.AfterFrames(outcome.frames, [this, f, unit, outcome] {
        Unit& u = formats_[Index(f)].units[unit];
        // Cleared before the events so that a handler of onLoadFailed can call Load again at once.
        u.loading = false;
        if (!outcome.fill) {
            Events(f).onLoadFailed(unit, outcome.error);
            return;
        }
        u.ready = true;
        u.info = AdInfo{unit, "", outcome.networkName, outcome.revenue};
        Events(f).onLoaded(u.info);
    });
}

void SimMediationService::Show(MediationFormat f, const std::string& unit, const std::string& placement) {
    calls.Add(std::string("Show") + FormatName(f), {unit, placement});
    Unit& u = formats_[Index(f)].units[unit];
    if (!u.ready) {
        dispatch_.Post([this, f, unit, placement] {
            Events(f).onDisplayFailed(AdInfo{unit, placement, "", 0}, "ad not ready");
        });
        return;
    }
    // The ad is spent here even if its display then fails: a second Show without a new load gets
    // "ad not ready".
    u.ready = false;
    // A copy, so the placement does not stick to the unit and a load made during the show cannot
    // change what its events report.
    AdInfo info = u.info;
    info.placement = placement;
    const AdShow show = formats_[Index(f)].shows.Next(unit);
    if (show.watch == AdWatch::DisplayFails) {
        dispatch_.Post([this, f, info, show] { Events(f).onDisplayFailed(info, show.error); });
        return;
    }
    dispatch_.Post([this, f, info, show] {
        Events(f).onDisplayed(info);
        Events(f).onRevenuePaid(info);
        dispatch_.AfterSeconds(show.seconds, [this, f, info, show] {
            // The reward comes before hidden, so a handler of onHidden can already know whether it
            // was earned.
            if (f == MediationFormat::Rewarded && show.watch == AdWatch::ToEnd) onRewardReceived(info);
            Events(f).onHidden(info);
        });
    });
}

void SimMediationService::CreateBanner(const std::string& unit, BannerPosition position) {
    // The position is recorded as its enum number, for example "7" for BottomCenter.
    calls.Add("CreateBanner", {unit, std::to_string(static_cast<int>(position))});
    LoadBanner(unit);
}

void SimMediationService::LoadBanner(const std::string& unit) {
    Unit& u = formats_[Index(MediationFormat::Banner)].units[unit];
    // Only a load in progress blocks a new one. If a reload of a ready banner fails, the banner
    // stays ready with its old height and info.
    if (u.loading) return;
    u.loading = true;
    const AdLoad outcome = formats_[Index(MediationFormat::Banner)].loads.Next(unit);
    dispatch_.AfterFrames(outcome.frames, [this, unit, outcome] {
        Unit& u = formats_[Index(MediationFormat::Banner)].units[unit];
        u.loading = false;
        if (!outcome.fill) {
            banner.onLoadFailed(unit, outcome.error);
            return;
        }
        u.ready = true;
        u.heightDp = bannerHeightDp;
        u.info = AdInfo{unit, "", outcome.networkName, outcome.revenue};
        banner.onLoaded(u.info);
        // Revenue is raised only if the banner is shown at the moment it loads; a later ShowBanner
        // raises none for that load.
        if (u.shown) banner.onRevenuePaid(u.info);
    });
}

void SimMediationService::TriggerBannerRefresh(const std::string& unit, float heightDp) {
    dispatch_.Post([this, unit, heightDp] {
        Unit& u = formats_[Index(MediationFormat::Banner)].units[unit];
        u.ready = true;
        u.heightDp = heightDp;
        // A unit that never loaded has empty info, so its id is filled in; the network name stays
        // empty and the revenue 0.
        if (u.info.adUnitId.empty()) u.info.adUnitId = unit;
        banner.onLoaded(u.info);
        if (u.shown) banner.onRevenuePaid(u.info);
    });
}

bool SimMediationService::IsBannerShown(const std::string& unit) const {
    const Unit* u = Find(MediationFormat::Banner, unit);
    return u && u->shown;
}

void SimMediationService::SetBannerExtraParameter(const std::string& unit, const std::string& key,
                                                  const std::string& value) {
    calls.Add("SetBannerExtraParameter", {unit, key, value});
}

void SimMediationService::SetBannerWidth(const std::string& unit, float widthDp) {
    // The number is recorded with six decimals, so 320 becomes "320.000000".
    calls.Add("SetBannerWidth", {unit, std::to_string(widthDp)});
}

void SimMediationService::SetBannerBackgroundColor(const std::string& unit, engine::Color c) {
    calls.Add("SetBannerBackgroundColor",
              {unit, std::to_string(c.r), std::to_string(c.g), std::to_string(c.b), std::to_string(c.a)});
}

void SimMediationService::ShowBanner(const std::string& unit) {
    calls.Add("ShowBanner", {unit});
    // Creates the unit if needed, so one shown before it has loaded is remembered as shown and
    // pays once the load arrives.
    formats_[Index(MediationFormat::Banner)].units[unit].shown = true;
}

void SimMediationService::HideBanner(const std::string& unit) {
    calls.Add("HideBanner", {unit});
    formats_[Index(MediationFormat::Banner)].units[unit].shown = false;
}

float SimMediationService::BannerLayoutHeight(const std::string& unit) const {
    const Unit* u = Find(MediationFormat::Banner, unit);
    // Being hidden does not matter here: a loaded banner of height 50 reports 50 even after
    // HideBanner.
    return u && u->ready ? u->heightDp : 0;
}

void SimMediationService::StartBannerAutoRefresh(const std::string& unit) {
    calls.Add("StartBannerAutoRefresh", {unit});
}

void SimMediationService::StopBannerAutoRefresh(const std::string& unit) { calls.Add("StopBannerAutoRefresh", {unit}); }

}  // namespace services
