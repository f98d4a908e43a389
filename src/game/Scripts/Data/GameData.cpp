/*
 * Limits and repairs the player's saved values and gives the settings, the player and the whole
 * game their save member names. GameData::VerifyData runs the player's repair first, then those of
 * several feature records, and ends with a flag that depends on the user level. The DescribeSave
 * functions pair each name with a member and, where a number has limits, with its bounds. The two
 * private counters of the player are described through their getters and setters instead.
 */
#include "Scripts/Data/GameData.h"

#include <algorithm>

#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Data/SaveCodec.h"

void GameData::UserData::SetLevelProperties(int value) {
    // A count of completed main quests: never below 0, whatever the save says.
    _levelProperties = std::max(value, 0);
    // Listeners get the stored value, not the argument: a call with -4 sends 0. The relay is
    // static, so a call on any UserData object reaches the same listeners, even when the value has
    // not changed.
    onLevelPropertiesSet.Invoke(_levelProperties);
}

// Out of range counts are pulled in without notice: 5 becomes 3 and -1 becomes 0. Unlike
// SetLevelProperties, this raises no event.
void GameData::UserData::SetKeyCount(int value) { _keyCount = std::clamp(value, 0, 3); }

// Not a pure lookup: asking about a level without a record adds one, and the map is part of the
// save.
LevelWinRateData& GameData::UserData::GetLevelWinRateData(int level) { return levelWinRateDataMap[level]; }

// Looks in the reported funnel ids, not in tutDoneKeys. The match is exact, so letter case counts.
bool GameData::UserData::IsTutComplete(const std::string& id) const {
    return std::find(trackedTutFunnelIds.begin(), trackedTutFunnelIds.end(), id) != trackedTutFunnelIds.end();
}

void GameData::UserData::VerifyData() {
    inventoryData.VerifyData();
    // Only missing tabs are added, so tabs already viewed stay viewed and a skin type new to this
    // save starts as not viewed.
    for (SkinType type : engine::EnumValues<SkinType>()) skinTabViewMap.TryAdd(type, false);
    // Visits the areas the map already holds and adds none. Unlocked areas keep their plants.
    for (auto& [type, area] : plantAreaMap) {
        if (!area.isUnlocked) area.plantMap.Clear();
    }
    if (!isHarvestQuestDone) isHarvestQuestShown = false;
}

void GameData::VerifyData() {
    user.VerifyData();
    sandDiggingData.VerifyData();
    treasureData.VerifyData();
    const ConfigManager* cfg = ConfigManager::Instance();
    // The configuration may not be there yet; customizingData then gets null in place of the item
    // groups.
    customizingData.VerifyData(cfg && cfg->gameCfg ? cfg->gameCfg->customizableItemConfigGroup : nullptr);
    selfieData.VerifyData();
    luckyWheelData.VerifyData();
    // A player above level 0 counts as past the first onboarding, even if the save lacks the flag.
    // The flag is only ever set here, not cleared.
    if (userLevelData.Level() > 0) user.doneFirstOnboarding = true;
}

void GameData::SettingData::DescribeSave(SaveFields<SettingData>& f) {
    using C = SettingData;
    f("androidPnIndexes", &C::androidPnIndexes)("enablePn", &C::enablePn)("requestedPn", &C::requestedPn);
    f("haptic", &C::haptic)("soundVolume", &C::soundVolume, 0.0f, 1.0f)("musicVolume", &C::musicVolume, 0.0f, 1.0f);
    f("highPerformance", &C::highPerformance)("iOsTrackingRequested", &C::iOsTrackingRequested);
    // The limits are given as a function because they depend on the configuration, while the
    // volumes and the spawn point have fixed ones.
    f("cameraSpeed", &C::cameraSpeed, &C::CameraSpeedRange);
    f("playerSpawnPointIndex", &C::playerSpawnPointIndex, 0, C::kMaxSpawnPointIndex);
}

std::pair<float, float> GameData::SettingData::CameraSpeedRange() {
    const ConfigManager* cfg = ConfigManager::Instance();
    const ExtraFeatureConfig* extra = cfg && cfg->gameCfg ? cfg->gameCfg->extraFeatureConfig : nullptr;
    // Built once, on the first call, and used while no configuration is available.
    static const ExtraFeatureConfig defaults;
    if (!extra) extra = &defaults;
    const float lo = extra->minCamSensitive;
    const float hi = extra->minCamSensitive + extra->camSensitiveRange;
    // A negative camSensitiveRange would turn the limits round, and clamping needs the lower one
    // first. A minimum of 0.5 with a range of -0.3 gives 0.2 to 0.5.
    return {std::min(lo, hi), std::max(lo, hi)};
}

void GameData::UserData::DescribeSave(SaveFields<UserData>& f) {
    using C = UserData;
    // The quoted names are the keys in stored games, so changing one cuts the member off from the
    // value in existing saves.
    f("lastTimeLogOut", &C::lastTimeLogOut)("levelWinRateDataMap", &C::levelWinRateDataMap);
    f("money", &C::money, 0)("star", &C::star, 0)("claimedRewardLevelProgress", &C::claimedRewardLevelProgress);
    f("score", &C::score, 0)("name", &C::name)("luckyWheelProgress", &C::luckyWheelProgress, 0);
    f("isConsentUpdated", &C::isConsentUpdated)("firstTimePlaying", &C::firstTimePlaying);
    f("lastFreeSpinTime", &C::lastFreeSpinTime)("lastDailyRewardClaimTime", &C::lastDailyRewardClaimTime);
    f("trackedTutFunnelIds", &C::trackedTutFunnelIds)("showedChooseRoleLevels", &C::showedChooseRoleLevels);
    f("lastTimeClaimAddStarRv", &C::lastTimeClaimAddStarRv)("rated", &C::rated);
    // The offset has no bounds, so a negative one is accepted, while sessionPlayed may not go
    // below 0.
    f("totalScoreOffset", &C::totalScoreOffset)("sessionPlayed", &C::sessionPlayed, 0);
    f("controlTutFinished", &C::controlTutFinished)("guideTutFinished", &C::guideTutFinished);
    f("babyPlace", &C::babyPlace, 0)("progressCollectible", &C::progressCollectible, 0)("prankPoint", &C::prankPoint, 0,
                                                                                        9);
    f("isFirstPrankInteract", &C::isFirstPrankInteract)("skinTabViewMap", &C::skinTabViewMap);
    f("completeQuestSteps", &C::completeQuestSteps)("completedFeedPetQuests", &C::completedFeedPetQuests);
    f("plantAreaMap", &C::plantAreaMap)("plantStockData", &C::plantStockData);
    f("isHarvestQuestShown", &C::isHarvestQuestShown)("isHarvestQuestDone", &C::isHarvestQuestDone);
    f("tutDoneKeys", &C::tutDoneKeys)("sisterSleepTrackedList", &C::sisterSleepTrackedList);
    f("isFinishTutBabyGame", &C::isFinishTutBabyGame);
    f("isFinishFirstTimeMakeMilkForBaby", &C::isFinishFirstTimeMakeMilkForBaby);
    f("isFinishFirstTimeDrinkCoffee", &C::isFinishFirstTimeDrinkCoffee);
    f("isFinishFirstTimePlayPiano", &C::isFinishFirstTimePlayPiano);
    f("isFinishFirstTimePlaySeeSaw", &C::isFinishFirstTimePlaySeeSaw);
    f("doneFirstOnboarding", &C::doneFirstOnboarding)("inventoryData", &C::inventoryData);
    f.Property("LevelProperties", &C::LevelProperties, &C::SetLevelProperties, 0);
    // No bounds are listed because SetKeyCount applies its own: a stored 7 becomes 3.
    f.Property("KeyCount", &C::KeyCount, &C::SetKeyCount);
}

void GameData::DescribeSave(SaveFields<GameData>& f) {
    using C = GameData;
    // A new feature record has to be added here as well as to the class, or it is not described to
    // the save.
    f("setting", &C::setting)("user", &C::user)("userLevelData", &C::userLevelData);
    f("sandDiggingData", &C::sandDiggingData)("treasureData", &C::treasureData);
    f("customizingData", &C::customizingData)("dartGameData", &C::dartGameData)("selfieData", &C::selfieData);
    f("luckyWheelData", &C::luckyWheelData)("magicBeanData", &C::magicBeanData);
    f("shootingMinigameData", &C::shootingMinigameData)("breakAdsData", &C::breakAdsData);
}
