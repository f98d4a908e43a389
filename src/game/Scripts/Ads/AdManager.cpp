#include "Scripts/Ads/AdManager.h"

#include "QuorlinSDK/Scripts/QLGameSetting.h"
#include "Scripts/GameManager.h"
#include "engine/content/Fields.h"
#include "engine/routine/Routine.h"
#include "services/registry/ServiceRegistry.h"

namespace {
services::MediationService& Mediation() { return services::ServiceRegistry::Current().Mediation(); }
}  // namespace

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

void CorvidManager::Init() {
    if (_started) return;
    _started = true;
    services::ServiceRegistry::Current().SecondAds().Initialize();
}

ENGINE_REGISTER(AdManager);
