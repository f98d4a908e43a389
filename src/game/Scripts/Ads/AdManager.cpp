/*
 * Starts the mediation service, loads the ad formats and runs one rewarded show at a time, with
 * the service's signals driving each next step. Init subscribes before it schedules the start; the
 * initialised signal then loads the app-open ad and runs the caller's callback. A rewarded show
 * holds _rewardedShowing until the hidden or display-failed signal reaches EndRewarded, which
 * clears the state and loads the next ad.
 */
#include "Scripts/Ads/AdManager.h"

#include "QuorlinSDK/Scripts/QLGameSetting.h"
#include "Scripts/GameManager.h"
#include "engine/content/Fields.h"
#include "engine/routine/Routine.h"
#include "services/registry/ServiceRegistry.h"

namespace {
services::MediationService& Mediation() { return services::ServiceRegistry::Current().Mediation(); }
}  // namespace

// Never null: until there is a GameManager with a setting, a default-constructed one stands in.
const QLGameSetting* AdManager::Setting() {
    static const QLGameSetting fallback;
    GameManager* gm = GameManager::TryInstance();
    return gm && gm->gameSetting ? gm->gameSetting : &fallback;
}

void AdManager::Init(std::function<void()> onInited) {
    _lastInterTime = engine::Runtime::Current().GetTime().realtime;
    _onInited = std::move(onInited);
    _sdkInitListener = Mediation().onSdkInitialized.Connect(
        this,
        [this] {
            _sdkInitListener.Disconnect();
            if (_inited) return;
            _inited = true;
            Mediation().LoadAppOpen(Setting()->aoaId);
            if (auto done = std::exchange(_onInited, {})) done();
        },
        this);
    engine::Delay(this, 0.5f, [] {
        // The ids are read when the delay ends, so a gameSetting assigned within that half second
        // is used.
        const QLGameSetting* s = Setting();
        Mediation().Initialize(s->aoaId, s->interId, s->rewardId, s->bannerId);
    });
}

void AdManager::InitInterRewardBanner() {
    const QLGameSetting* s = Setting();
    Mediation().LoadInterstitial(s->interId);
    Mediation().LoadRewarded(s->rewardId);
    Mediation().CreateBanner(s->bannerId, services::BannerPosition::BottomCenter);
}

void AdManager::ShowRewardedAds(const std::string& placement, std::function<void()> onRewarded) {
    if (_rewardedShowing) return;
    services::MediationService& mediation = Mediation();
    const std::string unit = Setting()->rewardId;
    if (!mediation.IsRewardedReady(unit)) {
        mediation.LoadRewarded(unit);
        return;
    }
    // The state and the listeners are in place before ShowRewarded, so a signal raised during that
    // call is handled too.
    _rewardedShowing = true;
    _rewardedPlacement = placement;
    _onRewarded = std::move(onRewarded);
    _rewardReceived = mediation.onRewardReceived.Connect(
        this,
        [this](const services::AdInfo& info) {
            // An event without a placement counts as this show's; one that names another placement
            // pays nothing.
            if (!info.placement.empty() && info.placement != _rewardedPlacement) return;
            // Emptied before it is called, so a second reward signal cannot pay twice.
            if (auto reward = std::exchange(_onRewarded, {})) reward();
        },
        this);
    _rewardedHidden = mediation.rewarded.onHidden.Connect(this, [this](const services::AdInfo&) { EndRewarded(); }, this);
    _rewardedFailed = mediation.rewarded.onDisplayFailed.Connect(
        this, [this](const services::AdInfo&, const std::string&) { EndRewarded(); }, this);
    mediation.ShowRewarded(unit, placement);
}

void AdManager::EndRewarded() {
    _rewardReceived.Disconnect();
    _rewardedHidden.Disconnect();
    _rewardedFailed.Disconnect();
    _onRewarded = {};
    _rewardedShowing = false;
    // The next one loads at once.
    Mediation().LoadRewarded(Setting()->rewardId);
}

void CorvidManager::Init() {
    if (_started) return;
    _started = true;
    services::ServiceRegistry::Current().SecondAds().Initialize();
}

ENGINE_REGISTER(AdManager);
