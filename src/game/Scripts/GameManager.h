#pragma once
#include <string>

#include "QuorlinSDK/Scripts/Singleton.h"
#include "Scripts/Data/GameData.h"
#include "engine/core/Connection.h"
#include "engine/platform/Localization.h"

class QLGameSetting;

// The game's central manager: it owns the saved game, brings the game up from the splash scene
// to the level in play, and is the only door through which money, stars and prank points change.
// It writes the save whenever the application pauses, loses focus or quits.
class GameManager : public Singleton<GameManager> {
public:
    // The one live saved game, changed in place by every feature.
    GameData data;
    bool gameInited = false;
    QLGameSetting* gameSetting = nullptr;
    // Shown by buyers in a notice when SpendMoney refuses.
    engine::LocalizedString notEnoughMoneyLs;
    // Seconds since launch of the last online-gift claim.
    float lastClaimOnlineGiftTime = 0;

    // Ads are shown unless the remote configuration switched them off.
    static bool EnableAds();
    static bool NetworkAvailable();
    std::string GameVersion() const;

    // A gain with the claim effect is credited at once and shown by the HUD's effect when one is
    // up; otherwise the counter is told at once. A blank reason is not reported.
    void AddMoney(int value, const std::string& position, bool claimFx = false);
    // Refuses (raising OnMoneyChange(false)) when the money does not reach the value.
    bool SpendMoney(int value, const std::string& position);
    void AddStar(int value, const std::string& position, bool claimFx = false);
    // Ten points make 10 stars.
    void AddPrankPoint(int value);
    // Takes points away only when there are that many.
    void PunishPrankPoint(int value);
    // The gameplay scene is up: shows the HUD, starts the level and reports the funnel step.
    void StartLevel();
    void UpdateSetting();
    // (Re)schedules the come-back reminder and saves.
    void SetupRemindOfflinePushNotification();
    // Stamps the log-out time and saves.
    void Logout();
    int SecondToRemindComeback() const { return _secondToRemindComeback; }

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;
    void OnAppQuit() override;

    static void Describe(engine::Fields<GameManager>& f);

private:
    void LoadSavedGame();
    void OnAdsInited();
    void OnGameplayLoaded();

    // Held from the first enable to the end, also while disabled.
    engine::Connection _settingListener;
    int _secondToRemindComeback = 0;
    // The display's own size, taken once, so the resolution is never halved twice.
    int _nativeWidth = 0;
    int _nativeHeight = 0;
};
