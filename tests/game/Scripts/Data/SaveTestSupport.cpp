/*
 * Builds one large, varied GameData for tests that need a well-filled save. Plain values are set
 * directly, while the lists and maps are filled by loops whose counters produce the keys and
 * values, so the contents are predictable apart from the times. Those times are taken relative to
 * the engine clock at the call, so trees built at different clock times differ in them.
 */
#include "SaveTestSupport.h"

namespace savetest {

// Scale multiplies the long lists and the plant rows but not the fixed entries. At 1 there are 40
// entries per list and 3 rows of 4 plants in each of four areas, 48 plants in all; at 2 there are
// 80 entries and 96 plants.
GameData FilledGameData(int scale) {
    GameData d;
    d.setting.androidPnIndexes.Set("RemindComeback", 4);
    d.setting.soundVolume = 0.35f;
    d.setting.cameraSpeed = 0.3f;
    d.setting.haptic = false;
    GameData::UserData& u = d.user;
    // The quarter second gives the time a fractional part, which whole-second storage would lose.
    u.lastTimeLogOut = engine::DateTime::Now().AddSeconds(-3600.25);
    u.money = 123456;
    u.star = 321;
    // Holds quotes, which JSON has to escape, and a two-byte UTF-8 character.
    u.name = "Mum \"Hearth\" \xC3\xA9";
    u.lastDailyRewardClaimTime = engine::DateTime::UtcNow().AddDays(-1);
    // Goes through the setter, which also reports to analytics when that service is up.
    u.SetLevelProperties(17);
    u.SetKeyCount(2);
    u.isFirstPrankInteract = false;
    u.completedFeedPetQuests = {PetType::Dog, PetType::Capybara};
    for (SkinType t : engine::EnumValues<SkinType>()) u.skinTabViewMap.Set(t, static_cast<int>(t) % 2 == 0);
    for (int i = 0; i < 40 * scale; ++i) {
        u.levelWinRateDataMap.Set(i, LevelWinRateData{i, i % 3 == 0});
        u.claimedRewardLevelProgress.push_back(i);
        u.trackedTutFunnelIds.push_back(std::to_string(i * 10));
        // The suffix cycles through 0 to 6, so i = 9 gives "quest9_2".
        u.completeQuestSteps.push_back("quest" + std::to_string(i) + "_" + std::to_string(i % 7));
        u.sisterSleepTrackedList.push_back(i);
        u.tutDoneKeys.push_back("tut" + std::to_string(i));
        // Five neighbours share a suffix and every fourth value is false: 7 gives "7_1" true, 8
        // gives "8_1" false.
        d.userLevelData.levelQuestsDoneMap.Set(std::to_string(i) + "_" + std::to_string(i / 5), i % 4 != 0);
        d.userLevelData.startedLevels.push_back(i);
        d.sandDiggingData.indexDiggableObjectMap.Set(i, "toy" + std::to_string(i));
        d.sandDiggingData.collectedObjects.push_back("found" + std::to_string(i));
        d.customizingData.currentCustomizingItemData.Set("item" + std::to_string(i), i % 3);
        d.customizingData.unlockedItems["item" + std::to_string(i)].unlockedSkins = {0, i % 3};
        d.treasureData.openedChests.push_back("chest" + std::to_string(i));
        d.treasureData.foundKeys.push_back("key" + std::to_string(i));
        u.inventoryData.unlockedSkins.push_back("skin" + std::to_string(i));
        u.inventoryData.unlockedPickableItems.push_back("pickable" + std::to_string(i));
        d.magicBeanData.rewardsClaimed.push_back(i);
    }
    for (PlantAreaType t :
         {PlantAreaType::Square1, PlantAreaType::Square2, PlantAreaType::Curve, PlantAreaType::Neighbor}) {
        PlantAreaData& area = u.plantAreaMap[t];
        area.isUnlocked = true;
        area.isSprinklerUnlocked = t == PlantAreaType::Curve;
        for (int row = 0; row < 3 * scale; ++row) {
            for (int col = 0; col < 4; ++col) {
                PlantData plant;
                // The leading 1 keeps the value in 1 to 7, never 0. Row 2, column 3 gives 1 + 5 %
                // 7 = 6; type 7 needs row + column = 6 and so first appears at scale 2.
                plant.type = static_cast<PlantType>(1 + (row + col) % 7);
                // Columns stay below 10, so no two plants of an area share an offset: row 2,
                // column 3 was planted 23 minutes ago.
                plant.plantTime = engine::DateTime::UtcNow().AddMinutes(-(row * 10 + col));
                plant.lastWaterTime = engine::DateTime::UtcNow().AddMinutes(-1.5);
                plant.hatchables = {{0, 1.25f}, {1, 0.8f}, {2, 1}};
                area.plantMap.Set(std::to_string(row) + "_" + std::to_string(col), plant);
            }
        }
    }
    u.plantStockData.lastRestockTime = engine::DateTime::UtcNow();
    for (int i = 0; i < 6; ++i) u.plantStockData.stockSlotSeedMap.Set(i, {static_cast<PlantType>(1 + i), i});
    for (CharacterId c : engine::EnumValues<CharacterId>()) {
        CharacterSkinData& skins = u.inventoryData.characterSkinDataMap[c];
        skins.currentSkinMap.Set(SkinType::Shirt, engine::EnumName(c) + "_shirt_1");
        skins.currentSkinMap.Set(SkinType::Hair, engine::EnumName(c) + "_hair_0");
    }
    u.inventoryData.propUnlockedMap.Set(PropId::CoffeeCup, true);
    u.inventoryData.propUnlockedMap.Set(PropId::CoffeeMachine, false);
    u.inventoryData.unlockedPets = {"dog", "cat"};
    u.inventoryData.remainNerfGunBullet = 3;
    // The setter also fires the static onLevelSet relay, so listeners present during the build
    // hear 12.
    d.userLevelData.SetLevel(12);
    d.userLevelData.timePlayCurrentLevel = 95.5f;
    d.sandDiggingData.energy = 3;
    d.sandDiggingData.isNewData = false;
    d.treasureData.keyQuantityMap.Set(ChestType::Diamond, 2);
    d.treasureData.keyQuantityMap.Set(ChestType::Gold, 1);
    d.dartGameData.trophiesUnlocked = {DartTrophyType::First, DartTrophyType::Third};
    d.dartGameData.lastGameStartTime = engine::DateTime::Now();
    d.selfieData.mostLikeCount = 2200;
    d.luckyWheelData.rewardSpin = 2;
    d.magicBeanData.currentLevel = 7;
    // Ten minutes before the 07:00 local start of a DataWorld, with the same seven-hour offset.
    d.shootingMinigameData.lastPlayedTime = "2026-01-01T06:50:00+07:00";
    d.shootingMinigameData.nextRechargeTurnTime = "";
    d.shootingMinigameData.claimedList = {true, false, true, false, false, true};
    d.breakAdsData.petEatCount = 1;
    d.breakAdsData.lastSpecialRewardSpin = engine::DateTime::Now().AddSeconds(-30);
    return d;
}

}  // namespace savetest
