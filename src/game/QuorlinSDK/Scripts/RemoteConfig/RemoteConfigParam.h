/*
 * Holds the text of each remote key in one place, so that the registration list and the apply
 * order in RemoteConfigManager use the same strings. There is no state or logic here, and the
 * struct serves as a scope for the names. A new switch needs a constant here, an entry in
 * Bindings() with its target, and a place in kApplyOrder.
 */
#pragma once

// The names of the remote-configuration keys, as the publisher's console spells them.
struct RemoteConfigParam {
    // Keys are matched by exact text, letter case included, so the mix of spellings must stay as
    // it is.
    static constexpr const char* MinValueRevenue = "min_value_revenue";
    static constexpr const char* ConfigMaxDaySendRevenue = "config_max_day_send_revenue";
    // Controls shouldShowAds; EnableAurio is a separate switch that controls enableAds.
    static constexpr const char* AdsEnabled = "AdsEnabled";
    static constexpr const char* GDPR = "GDPR";
    static constexpr const char* AppOpenAds = "AppOpenAds";
    static constexpr const char* FirstSessionAppOpenAds = "FirstSessionAppOpenAds";
    static constexpr const char* AppResumeAds = "AppResumeAds";
    static constexpr const char* TryGetAOATime = "TryGetAOATime";
    static constexpr const char* InterAdsCooldown = "InterAdsCooldown";
    static constexpr const char* StopStartBannerAutoRefresh = "StopStartBannerAutoRefresh";
    // Carries a JSON array of texts, such as ["a","b"].
    static constexpr const char* DisableAdPlacements = "DisableAdPlacements";
    // Carries a JSON object of numbers, such as {"Idle":45}.
    static constexpr const char* InterAdsCooldownOverride = "InterAdsCooldownOverride";
    static constexpr const char* ShowChooseRole = "ShowChooseRole";
    static constexpr const char* EnableAurio = "EnableAurio";
    // The one key whose binding sets its own limits, from 0 to SettingData::kMaxSpawnPointIndex.
    static constexpr const char* PlayerSpawnPointIndex = "PlayerSpawnPointIndex";
    static constexpr const char* EnableRaycastInteract = "EnableRaycastInteract";
    static constexpr const char* EnableHandMovingAnim = "EnableHandMovingAnim";
    static constexpr const char* ShowTutTapTargetIndicator = "ShowTutTapTargetIndicator";
    static constexpr const char* OnboardingIndex = "OnboardingIndex";
    static constexpr const char* LevelsGroupIndexAndroid = "LevelsGroupIndexAndroid";
    static constexpr const char* SwitchPrankBubbleIconToHand = "SwitchPrankBubbleIconToHand";
    static constexpr const char* NativeCloseDelay = "NativeCloseDelay";
    static constexpr const char* NativeBannerRefreshInterval = "NativeBannerRefreshInterval";
    static constexpr const char* UseCorvidNative = "UseCorvidNative";
    static constexpr const char* UseCorvidBanner = "UseCorvidBanner";
    static constexpr const char* UseCorvidReward = "UseCorvidReward";
    static constexpr const char* UsePelicanReward = "UsePelicanReward";
    static constexpr const char* EnableBreakAdsInter = "EnableBreakAdsInter";
    static constexpr const char* RandomizeCloseButtonPosition = "RandomizeCloseButtonPosition";
    // Stored as plain text; the manager does not parse it.
    static constexpr const char* TarnelNativeConfig = "tarnel_native_config";
};
