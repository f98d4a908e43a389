/*
 * Groups the feature configs under one asset, so that code holding the root can reach any of them.
 * ConfigManager keeps the root in gameCfg and loads it from its standard path when the scene sets
 * none. The references start as null and are filled through Describe.
 */
#pragma once
#include "Scripts/Config/CustomizableItemConfigGroup.h"
#include "Scripts/Config/ExtraFeatureConfig.h"
#include "Scripts/Config/GameplayConfig.h"
#include "Scripts/Config/LevelProgressGroupConfig.h"
#include "Scripts/Config/LuckyWheelConfig.h"
#include "Scripts/Config/NerfGunConfig.h"
#include "Scripts/Config/PetConfigGroup.h"
#include "Scripts/Config/PlantConfigGroup.h"
#include "Scripts/Config/SandDiggingConfig.h"
#include "Scripts/Config/SelfieConfig.h"
#include "Scripts/Config/ShopConfigGroup.h"
#include "Scripts/Level/LevelGroupContainer.h"

// The root of the game's balance and content configs.
class GameConfig : public engine::Asset {
public:
    LevelGroupContainer* levelGroupContainer = nullptr;
    // Leads to the quest catalogue, the milestones and the baby's skins.
    GameplayConfig* gameplayConfig = nullptr;
    PetConfigGroup* petConfigGroup = nullptr;
    SandDiggingConfig* sandDiggingConfig = nullptr;
    ShopConfigGroup* shopConfigGroup = nullptr;
    PlantConfigGroup* plantConfigGroup = nullptr;
    // Lists the interiors apart from the other customisable items.
    CustomizableItemConfigGroup* customizableItemConfigGroup = nullptr;
    SelfieConfig* selfieConfig = nullptr;
    // The star milestones, which are walked in list order.
    LevelProgressGroupConfig* levelProgressGroupConfig = nullptr;
    LuckyWheelConfig* luckyWheelConfig = nullptr;
    // Also the way to the daily reward lists, through its dailyRewardGroupConfig.
    ExtraFeatureConfig* extraFeatureConfig = nullptr;
    // The base of the come-back reminder's delay, in minutes.
    int maxOfflineRemindMinute = 720;
    NerfGunConfig* nerfGunConfig = nullptr;

    static void Describe(engine::Fields<GameConfig>& f);
};
