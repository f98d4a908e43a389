/*
 * Runs the game from start-up to quit and owns the save data in memory. Creation loads the save,
 * sets up the reminder or asks for notifications, and readies the UI; start then applies the
 * settings and initialises ads, whose callback loads the gameplay scene, whose callback starts the
 * level. Money, stars and prank points are changed in the data first and announced through the hub
 * afterwards. Pausing, losing focus and quitting each stamp the logout time and write the save.
 */
#include "Scripts/GameManager.h"

#include "Scripts/UI/GUIManager.h"
#include "Scripts/UI/LoadingManager.h"

#include "QuorlinSDK/Scripts/Analytics/AnalyticManager.h"
#include "QuorlinSDK/Scripts/GameServices.h"
#include "QuorlinSDK/Scripts/Notifications/PushNotificationManager.h"
#include "QuorlinSDK/Scripts/QLGameSetting.h"
#include "QuorlinSDK/Scripts/RemoteConfig/RemoteConfigManager.h"
#include "QuorlinSDK/Scripts/Utilities/StringExtensions.h"
#include "Scripts/Ads/AdManager.h"
#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Data/Database.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/UI/Panels/PlayScreen.h"
#include "Scripts/UI/RewardController.h"
#include "Scripts/Utils/LocaleSetting.h"
#include "Scripts/Utils/TutFunnelParam.h"
#include "engine/content/Fields.h"
#include "engine/core/Saturating.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Screen.h"
#include "services/registry/ServiceRegistry.h"

namespace {
// Money, stars and pranks can change while the game quits, after the hub is gone: the change is
// kept and nobody is told.
struct HubOrNothing {
    template <class F>
    void operator()(F&& raise) const {
        if (EventGlobalManager* hub = EventGlobalManager::Instance()) raise(*hub);
    }
};
// For start-up code, where the hub must already exist: there is no null check here, unlike in
// HubOrNothing.
EventGlobalManager& Evm() { return *EventGlobalManager::Instance(); }

bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }
}  // namespace

bool GameManager::EnableAds() {
    RemoteConfigManager* remote = RemoteConfigManager::Instance();
    // Without a remote config manager ads count as enabled.
    return !remote || remote->shouldShowAds;
}

bool GameManager::NetworkAvailable() { return services::ServiceRegistry::Current().Network().NetworkReachable(); }

std::string GameManager::GameVersion() const { return engine::Application::Version(); }

void GameManager::OnCreate() {
    Singleton<GameManager>::OnCreate();
    engine::Log::Info("splash: the game manager loads the save");
    // The save is loaded first because the notification branch below reads its settings, and
    // listeners of OnGameInited may read the data.
    LoadSavedGame();

    const ConfigManager* cfg = ConfigManager::Instance();
    const int remindMinutes = cfg && cfg->gameCfg ? cfg->gameCfg->maxOfflineRemindMinute : 720;
    // Minutes become seconds, plus half an hour: the fallback of 720 gives 43200 + 1800 = 45000
    // seconds, or 12.5 hours.
    _secondToRemindComeback = remindMinutes * 60 + 1800;
    if (data.setting.requestedPn) {
        SetupRemindOfflinePushNotification();
    } else if (PushNotificationManager* pn = PushNotificationManager::Instance()) {
        pn->StartRequest();
    }

    GUIManager::Instance()->Init();
    gameInited = true;
    Evm().OnGameInited.Invoke();
    lastClaimOnlineGiftTime = static_cast<float>(engine::Runtime::Current().GetTime().realtime);
}

void GameManager::LoadSavedGame() {
    if (std::unique_ptr<GameData> loaded = Database::LoadData()) {
        data = std::move(*loaded);
    } else {
        data = GameData();
        Database::SaveData(data);
    }
    // Runs for loaded and new data alike, so gaps in an old save are filled before anything else
    // reads it.
    data.VerifyData();
    LocaleSetting::Restore();
    data.user.sessionPlayed = engine::SaturatingAdd(data.user.sessionPlayed, 1);
    // The hook returns a pointer into the live data, so it looks the manager up at each call and
    // gives null once there is none.
    RemoteConfigManager::savedPlayerSpawnPointIndex = [] {
        return GameManager::HasInstance() ? &GameManager::Instance()->data.setting.playerSpawnPointIndex : nullptr;
    };
}

void GameManager::OnEnable() {
    // The check keeps a second enable from connecting twice, which would apply each settings
    // change twice.
    if (!_settingListener) _settingListener = Evm().OnUpdateSetting.Connect(this, &GameManager::UpdateSetting);
}

void GameManager::OnStart() {
    if (GameServices* services = GameServices::Instance()) services->Init();
    Evm().OnUpdateSetting.Invoke();
    // The callback may run after this object is gone, so it holds a Ref and tests it before use.
    engine::Ref<GameManager> self = this;
    AdManager::Instance()->Init([self] {
        if (self) self->OnAdsInited();
    });
}

void GameManager::OnAdsInited() {
    engine::Log::Info("ads ready: loading the gameplay scene");
    AdManager::Instance()->corvidManager.Init();
    engine::Ref<GameManager> self = this;
    LoadingManager::Instance()->LoadScene(
        SceneIndex::Gameplay,
        [self] {
            if (self) self->OnGameplayLoaded();
        },
        false);
}

void GameManager::OnGameplayLoaded() {
    engine::Log::Info("gameplay scene loaded");
    AdManager::Instance()->InitInterRewardBanner();
    StartLevel();
}

void GameManager::OnDestroy() { RemoteConfigManager::savedPlayerSpawnPointIndex = nullptr; }

void GameManager::StartLevel() {
    engine::Log::Info("start level " + std::to_string(data.userLevelData.Level()));
    PlayScreen::Show();
    LevelManager::Instance()->Init();
    AnalyticManager::TrackTutFunnel(TutFunnelParam::LoadToGameplay);
}

void GameManager::AddMoney(int value, const std::string& position, bool claimFx) {
    // Money never goes below nothing nor wraps past the limit.
    data.user.money = std::max(0, engine::SaturatingAdd(data.user.money, value));
    // A blank position still credits the money but leaves the gain out of the analytics.
    if (!IsBlank(position)) AnalyticManager::LogEarnCurrency(Currency::Money, value, position);
    // Already credited: the fly-in only moves the counter, so a pause or a kill mid-flight loses
    // nothing. With no HUD or no effect the gain is shown at once.
    RewardController* rewards = RewardController::Instance();
    if (claimFx && PlayScreen::Instance() && rewards && rewards->ClaimMoney(value, position)) return;
    HubOrNothing()([](EventGlobalManager& hub) { hub.OnMoneyChange.Invoke(true); });
}

bool GameManager::SpendMoney(int value, const std::string& position) {
    // A negative price is refused like one that is too high, since subtracting it would add money.
    // A price equal to the balance passes and leaves 0.
    if (value < 0 || data.user.money < value) {
        HubOrNothing()([](EventGlobalManager& hub) { hub.OnMoneyChange.Invoke(false); });
        return false;
    }
    data.user.money -= value;
    HubOrNothing()([](EventGlobalManager& hub) { hub.OnMoneyChange.Invoke(true); });
    AnalyticManager::LogSpendCurrency(Currency::Money, value, position);
    return true;
}

void GameManager::AddStar(int value, const std::string& position, bool claimFx) {
    data.user.star = std::max(0, engine::SaturatingAdd(data.user.star, value));
    RewardController* rewards = RewardController::Instance();
    // When the effect accepts the stars, the event is not raised here; they are already in the
    // data either way.
    if (claimFx && rewards && rewards->ClaimStars(value, position)) return;
    HubOrNothing()([](EventGlobalManager& hub) { hub.onStarCollected.Invoke(); });
}

void GameManager::AddPrankPoint(int value) {
    data.user.prankPoint = std::max(0, engine::SaturatingAdd(data.user.prankPoint, value));
    // Ten points are traded for ten stars and the rest stays: 7 plus 5 makes 12, which leaves 2.
    if (data.user.prankPoint > 9) {
        data.user.prankPoint -= 10;
        AddStar(10, "PrankProgress", true);
    }
    HubOrNothing()([value](EventGlobalManager& hub) { hub.onClaimPrankPoint.Invoke(value); });
}

void GameManager::PunishPrankPoint(int value) {
    // All or nothing: with 3 points, a punishment of 5 takes none and raises no event.
    if (data.user.prankPoint < value) return;
    data.user.prankPoint -= value;
    HubOrNothing()([value](EventGlobalManager& hub) { hub.onClaimPrankPoint.Invoke(value); });
}

void GameManager::UpdateSetting() {
    // The screen size is read once, before the first change. Reading it again after halving would
    // shrink it each time: 1080 to 540, then to 270.
    if (_nativeWidth == 0) {
        _nativeWidth = engine::Screen::Width();
        _nativeHeight = engine::Screen::Height();
    }
    int width = _nativeWidth;
    int height = _nativeHeight;
    if (data.setting.highPerformance != 1) {
        width /= 2;
        height /= 2;
    }
    engine::Screen::SetResolution(width, height, true);
    services::ServiceRegistry::Current().Haptic().SetEnabled(data.setting.haptic);
}

void GameManager::SetupRemindOfflinePushNotification() {
    if (PushNotificationManager* pn = PushNotificationManager::Instance()) {
        // The pending reminder is cancelled first, so repeated launches do not stack up several of
        // them.
        pn->CancelNotification(PushNotificationType::RemindComeback);
        pn->ScheduleNotification(PushNotificationType::RemindComeback, "Where are you?",
                                 "Mommy, I miss you so so much\u2026 \U0001F62D \U0001F495", _secondToRemindComeback,
                                 -1);
    }
    Database::SaveData(data);
}

void GameManager::Logout() {
    data.user.lastTimeLogOut = engine::DateTime::Now();
    Database::SaveData(data);
}

void GameManager::OnAppPause(bool paused) {
    if (paused) Logout();
}

void GameManager::OnAppFocus(bool focused) {
    // Pause and focus loss may both come for one switch away; the second call just renews the time
    // and saves again.
    if (!focused) Logout();
}

void GameManager::OnAppQuit() {
    // The save is written before the base class handles the quit.
    Logout();
    Singleton<GameManager>::OnAppQuit();
}

void GameManager::Describe(engine::Fields<GameManager>& f) {
    f("gameSetting", &GameManager::gameSetting)("notEnoughMoneyLs", &GameManager::notEnoughMoneyLs);
}

ENGINE_REGISTER(GameManager);
