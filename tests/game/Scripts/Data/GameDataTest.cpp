/*
 * Checks the rules that the save data tree applies to itself: defaults, unlocks, daily refills and
 * timers. Each test builds a DataWorld before any data object, since the code under test reads its
 * clock, its config lists and the singletons. A typical test sets a few fields, calls VerifyData
 * as a game start would, and compares what was kept with what was filled in. Tests about time move
 * the clock only through w.Advance, so the expected seconds are exact. Events are observed through
 * lambdas that count or record calls in locals.
 */
#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "Scripts/Config/CustomizableInteriorConfig.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"

namespace {

using savetest::DataWorld;

// Builds a skin entry with just the two fields these tests depend on. A false needUnlock marks a
// skin as free, which VerifyData adds to the unlocked list by itself.
CustomizeSkinData Skin(int index, bool needUnlock) {
    CustomizeSkinData s;
    s.skinIndex = index;
    s.needUnlock = needUnlock;
    return s;
}

TEST(GameDataTest, AFreshTreeHasTheDocumentedDefaults) {
    DataWorld w;
    GameData d;
    EXPECT_EQ(d.user.name, "Player");
    EXPECT_EQ(d.user.LevelProperties(), 1);
    EXPECT_TRUE(d.setting.haptic);
    EXPECT_FLOAT_EQ(d.setting.soundVolume, 1);
    EXPECT_FLOAT_EQ(d.setting.musicVolume, 1);
    EXPECT_EQ(d.setting.highPerformance, 1);
    EXPECT_FLOAT_EQ(d.setting.cameraSpeed, 0.2f);
    EXPECT_EQ(d.setting.playerSpawnPointIndex, 1);
    EXPECT_TRUE(d.user.isFirstPrankInteract);
    EXPECT_EQ(d.user.inventoryData.remainNerfGunBullet, 20);
    EXPECT_EQ(d.user.inventoryData.remainHalloweenGunBullet, 20);
    // Exact equality with Now() works only because the clock stands still between building the
    // tree and this check.
    EXPECT_EQ(d.user.lastTimeLogOut, engine::DateTime::Now());
    // Dating the last free spin one day back makes the first daily check see an earlier day, so it
    // grants the free spins.
    EXPECT_EQ(d.luckyWheelData.lastFreeSpinTime, engine::DateTime::Now().AddDays(-1));
    EXPECT_FALSE(d.shootingMinigameData.lastPlayedTime.has_value());

    d.VerifyData();
    using Props = std::vector<std::pair<PropId, bool>>;
    const auto& props = d.user.inventoryData.propUnlockedMap;
    EXPECT_EQ(Props(props.begin(), props.end()), (Props{{PropId::CoffeeMachine, false}, {PropId::CoffeeCup, false}}));
    // The count is asserted first because the loop below would also pass on an empty or shortened
    // map. The loop then proves that the entries are consecutive enum values starting at Shirt, in
    // insertion order.
    ASSERT_EQ(d.user.skinTabViewMap.Count(), 8u);
    SkinType expected = SkinType::Shirt;
    for (const auto& [type, viewed] : d.user.skinTabViewMap) {
        EXPECT_EQ(type, expected);
        EXPECT_FALSE(viewed);
        expected = static_cast<SkinType>(static_cast<int>(expected) + 1);
    }
}

TEST(GameDataTest, VerifyKeepsWhatIsSetAndFillsWhatIsMissing) {
    DataWorld w;
    GameData d;
    // One entry in each map is set before the check. VerifyData may only append what is missing,
    // so an overwritten value or a rebuilt map would show up as a false flag or a changed order.
    d.user.skinTabViewMap.Set(SkinType::Hair, true);
    d.user.inventoryData.propUnlockedMap.Set(PropId::CoffeeCup, true);
    d.VerifyData();
    EXPECT_TRUE(*d.user.skinTabViewMap.Find(SkinType::Hair));
    EXPECT_EQ(d.user.skinTabViewMap.begin()->first, SkinType::Hair);  // an existing entry keeps its place
    EXPECT_TRUE(*d.user.inventoryData.propUnlockedMap.Find(PropId::CoffeeCup));
    EXPECT_FALSE(*d.user.inventoryData.propUnlockedMap.Find(PropId::CoffeeMachine));
    EXPECT_EQ(d.treasureData.GetKeyQuantity(ChestType::Gold), 0);
    EXPECT_EQ(d.treasureData.keyQuantityMap.Count(), 2u);
}

TEST(GameDataTest, OnboardingIsDoneOnceALevelIsReached) {
    DataWorld w;
    // The flag is derived from the level during VerifyData: level 0 leaves onboarding open, while
    // 1 and 2 both count as done. A new tree per level keeps a flag set in one round from leaking
    // into the next.
    for (int level : {0, 1, 2}) {
        GameData d;
        d.userLevelData.SetLevel(level);
        d.VerifyData();
        EXPECT_EQ(d.user.doneFirstOnboarding, level > 0) << level;
    }
}

TEST(GameDataTest, LockedGardenBedsLoseTheirPlants) {
    DataWorld w;
    GameData d;
    // This bed keeps its default locked state, so its plant is the one that has to go. The second
    // bed differs only in isUnlocked, which shows that the lock decides and not the plant.
    d.user.plantAreaMap[PlantAreaType::Square1].plantMap.Set("0_1", PlantData());
    PlantAreaData& open = d.user.plantAreaMap[PlantAreaType::Curve];
    open.isUnlocked = true;
    open.plantMap.Set("1_1", PlantData());
    d.VerifyData();
    EXPECT_TRUE(d.user.plantAreaMap.Find(PlantAreaType::Square1)->plantMap.Empty());
    EXPECT_EQ(d.user.plantAreaMap.Find(PlantAreaType::Curve)->plantMap.Count(), 1u);
}

TEST(GameDataTest, TheHarvestQuestIsOfferedAgainUntilDone) {
    DataWorld w;
    for (bool done : {false, true}) {
        GameData d;
        // The quest starts as shown in both rounds. VerifyData clears that flag while the quest is
        // not done, so it can be offered again, and leaves it set once the quest is done.
        d.user.isHarvestQuestShown = true;
        d.user.isHarvestQuestDone = done;
        d.VerifyData();
        EXPECT_EQ(d.user.isHarvestQuestShown, done);
    }
}

TEST(GameDataTest, FreeSkinsAreUnlockedAndTheFirstFreeOneIsCurrentUnlessOneWasSet) {
    DataWorld w;
    CustomizableInteriorConfig table;
    table.itemId = "Table";
    // Skin 0 must be bought, so the free skins are 1 and 2. The unlocked list becomes {1, 2}, and
    // the current skin is 1, the first free one rather than the first in the list.
    table.skinsData = {Skin(0, true), Skin(1, false), Skin(2, false)};
    CustomizableInteriorConfig fridge;
    fridge.itemId = "Fridge";
    fridge.skinsData = {Skin(0, false), Skin(1, false)};
    CustomizableItemConfig soap;
    soap.itemId = "Soap";
    soap.skinsData = {Skin(3, true)};
    // The lists hold the addresses of these locals, so the configs have to stay alive until
    // VerifyData has run.
    w.customizable.customizableInteriors = {&table, &fridge};
    w.customizable.otherCustomizableItems = {&soap};

    GameData d;
    d.customizingData.currentCustomizingItemData.Set("Fridge", 1);
    // The save already owns fridge skin 1 and uses it. Verification appends the missing free skin
    // 0 behind it, giving {1, 0}, and keeps 1 as current although 0 comes first in the config.
    d.customizingData.unlockedItems["Fridge"].unlockedSkins = {1};
    int raised = 0;
    EventGlobalManager::Instance()->onCustomizingItemConfig.Add(&raised, [&](std::string, int) { ++raised; });
    d.VerifyData();

    const CustomizingData& c = d.customizingData;
    EXPECT_EQ(c.unlockedItems.Find("Table")->unlockedSkins, (std::vector<int>{1, 2}));
    EXPECT_EQ(*c.currentCustomizingItemData.Find("Table"), 1);
    EXPECT_EQ(c.unlockedItems.Find("Fridge")->unlockedSkins, (std::vector<int>{1, 0}));
    EXPECT_EQ(*c.currentCustomizingItemData.Find("Fridge"), 1);
    // An item without free skins still gets an entry with an empty list, but no current skin. Code
    // that looks up the current skin must therefore cope with a null result.
    EXPECT_TRUE(c.unlockedItems.Find("Soap")->unlockedSkins.empty());
    EXPECT_EQ(c.currentCustomizingItemData.Find("Soap"), nullptr);
    std::vector<std::string> order;
    for (const auto& [id, item] : c.unlockedItems) order.push_back(id);
    // Fridge leads because the save already had it. Table and Soap are appended in config order,
    // interiors before the other items.
    EXPECT_EQ(order, (std::vector<std::string>{"Fridge", "Table", "Soap"}));
    // Choosing default skins during verification must stay silent. The event belongs to changes
    // made through UnlockSkin and ChangeItemCurrentSkin.
    EXPECT_EQ(raised, 0);
}

TEST(GameDataTest, DailyRecordsAreRefilledByTheirChecks) {
    DataWorld w;
    GameData d;
    d.VerifyData();
    EXPECT_EQ(d.sandDiggingData.energy, 5);
    EXPECT_FALSE(d.sandDiggingData.isNewData);
    EXPECT_EQ(d.selfieData.freeShoot, 3);
    EXPECT_EQ(d.luckyWheelData.freeSpin, 3);
    // The next start on the same day refills nothing that was used today.
    d.selfieData.OnTakeSelfie(10);
    // Setting the counter to zero by hand leaves lastFreeSpinTime at yesterday. The refill looks
    // at that time and not at the counter, so the spins return to 3, while the selfie booked today
    // stays spent.
    d.luckyWheelData.freeSpin = 0;
    d.sandDiggingData.indexDiggableObjectMap.Set(0, "toy");
    d.VerifyData();
    EXPECT_EQ(d.selfieData.freeShoot, 2);
    EXPECT_EQ(d.luckyWheelData.freeSpin, 3);  // no free spin was taken today
    EXPECT_EQ(d.sandDiggingData.indexDiggableObjectMap.Count(), 1u);
}

TEST(UserDataTest, KeyCountIsClampedToThree) {
    DataWorld w;
    GameData::UserData u;
    // Each pair is the value set and the value stored: 5 is cut to 3, -2 is raised to 0, and 2 and
    // 3 pass unchanged, so the upper bound itself is allowed.
    for (auto [set, stored] : {std::pair{5, 3}, {-2, 0}, {2, 2}, {3, 3}}) {
        u.SetKeyCount(set);
        EXPECT_EQ(u.KeyCount(), stored) << set;
    }
}

TEST(UserDataTest, WinRateRecordsAreMadeOnFirstUse) {
    DataWorld w;
    GameData::UserData u;
    // The getter returns a reference into the map, so the write is still there on the next call.
    // Asking for level 5 creates a record too, even though it is only read, which is why the map
    // ends with two entries.
    u.GetLevelWinRateData(4).playCount = 2;
    EXPECT_EQ(u.GetLevelWinRateData(4).playCount, 2);
    EXPECT_EQ(u.GetLevelWinRateData(5).playCount, 0);
    EXPECT_EQ(u.levelWinRateDataMap.Count(), 2u);
    u.trackedTutFunnelIds = {"10", "60"};
    EXPECT_TRUE(u.IsTutComplete("60"));
    // Ids are compared as a whole: "6" is the start of "60" but does not match it.
    EXPECT_FALSE(u.IsTutComplete("6"));
}

TEST(InventoryDataTest, SkinsAndPetsAreOwnedOnceAndCurrentSkinsNeedTheCharacter) {
    DataWorld w;
    InventoryData inv;
    inv.UnlockSkin("a");
    inv.UnlockSkin("a");
    inv.UnlockPet("dog");
    inv.UnlockPet("dog");
    EXPECT_EQ(inv.unlockedSkins.size(), 1u);
    EXPECT_TRUE(inv.IsPetUnlocked("dog"));

    SkinConfig hair;
    hair.characterId = CharacterId::Sister;
    hair.skinType = SkinType::Hair;
    hair.skinId = "sister_hair_1";
    inv.SetCurrentSkin(hair);  // the sister's skin controller has not started yet
    // The output starts with a non-empty text to prove that a failed lookup clears it instead of
    // leaving the old value behind.
    std::string id = "stale";
    EXPECT_FALSE(inv.TryGetCurrentSkinOfCharacter(CharacterId::Sister, SkinType::Hair, id));
    EXPECT_EQ(id, "");
    EXPECT_TRUE(inv.characterSkinDataMap.Empty());

    // Indexing creates the character's entry. SetCurrentSkin writes only into an existing entry,
    // so the same call that had no effect above now stores the hair skin.
    inv.characterSkinDataMap[CharacterId::Sister];
    inv.SetCurrentSkin(hair);
    EXPECT_TRUE(inv.TryGetCurrentSkinOfCharacter(CharacterId::Sister, SkinType::Hair, id));
    EXPECT_EQ(id, "sister_hair_1");
    EXPECT_FALSE(inv.TryGetCurrentSkinOfCharacter(CharacterId::Sister, SkinType::Shirt, id));
}

TEST(CustomizingDataTest, UnlockingAppendsMakesCurrentAndTellsTheObjects) {
    DataWorld w;
    CustomizingData c;
    std::vector<std::pair<std::string, int>> told;
    EventGlobalManager::Instance()->onCustomizingItemConfig.Add(
        &told, [&](std::string id, int i) { told.emplace_back(id, i); });
    EXPECT_FALSE(c.IsSkinUnlocked("Oven", 2));
    c.UnlockSkin("Oven", 2);
    // The repeated unlock is not filtered: index 2 is stored twice and the event is raised again.
    // This differs from InventoryData, where a second unlock of the same skin adds nothing.
    c.UnlockSkin("Oven", 2);
    EXPECT_TRUE(c.IsSkinUnlocked("Oven", 2));
    EXPECT_EQ(c.unlockedItems.Find("Oven")->unlockedSkins, (std::vector<int>{2, 2}));
    c.ChangeItemCurrentSkin("Oven", 0);
    EXPECT_EQ(*c.currentCustomizingItemData.Find("Oven"), 0);
    EXPECT_EQ(told, (std::vector<std::pair<std::string, int>>{{"Oven", 2}, {"Oven", 2}, {"Oven", 0}}));
}

TEST(CustomizableItemConfigTest, ARandomLockedSkinIsOneStillLockedInTheSave) {
    DataWorld w;
    CustomizableItemConfig item;
    item.itemId = "Lamp";
    item.skinsData = {Skin(0, false), Skin(1, false)};
    // The pointer starts out valid so that the check below can show it being reset to null when no
    // skin is locked.
    const CustomizeSkinData* skin = &item.skinsData[0];
    EXPECT_FALSE(item.TryGetRandomLockedSkin(skin));
    EXPECT_EQ(skin, nullptr);

    item.skinsData = {Skin(0, false), Skin(1, true), Skin(2, true), Skin(3, true)};
    // The config itself does not change; the picker consults the save held by GameManager. With
    // skin 0 free and skin 2 unlocked here, only 1 and 3 remain as candidates.
    GameManager::Instance()->data.customizingData.UnlockSkin("Lamp", 2);
    std::set<int> seen;
    // The pick is random, so many draws are made to let both candidates turn up. If they are
    // equally likely, missing one of them in 60 draws is practically impossible.
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(item.TryGetRandomLockedSkin(skin));
        seen.insert(skin->skinIndex);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 3}));
    GameManager::Instance()->data.customizingData.UnlockSkin("Lamp", 1);
    GameManager::Instance()->data.customizingData.UnlockSkin("Lamp", 3);
    EXPECT_FALSE(item.TryGetRandomLockedSkin(skin));
}

TEST(TreasureDataTest, KeysAreCountedPerTypeAndIdsKeptOnce) {
    DataWorld w;
    TreasureData t;
    // Reading the count of a type that was never added gives 0, so callers need no prior setup.
    EXPECT_EQ(t.GetKeyQuantity(ChestType::Diamond), 0);
    t.AddKey(ChestType::Diamond);
    t.AddKey(ChestType::Diamond);
    EXPECT_EQ(t.GetKeyQuantity(ChestType::Diamond), 2);
    EXPECT_EQ(t.GetKeyQuantity(ChestType::Gold), 0);
    t.OnChestOpened("c1");
    t.OnChestOpened("c1");
    t.OnKeyFound("k1");
    EXPECT_EQ(t.openedChests.size(), 1u);
    EXPECT_TRUE(t.IsChestOpened("c1"));
    EXPECT_TRUE(t.IsKeyFound("k1"));
    EXPECT_FALSE(t.IsKeyFound("k2"));
}

TEST(SandDiggingDataTest, EnergyChargesOneUnitPerWholeIntervalAndCarriesTheRest) {
    DataWorld w;
    SandDiggingData s;
    int updates = 0;
    EventGlobalManager::Instance()->onDiggingEnergyUpdate.Add(&updates, [&] { ++updates; });
    s.VerifyData();
    EXPECT_EQ(s.energy, 5);
    EXPECT_TRUE(s.CanDig());

    // These 500 seconds pass at full energy and must not be saved up. Otherwise the next dig would
    // be paid back at once from eight whole intervals.
    w.Advance(500);
    s.UpdateEnergy();  // at full energy the clock still moves on
    EXPECT_EQ(s.energy, 5);
    s.OnDig();  // spending from full starts the clock now
    EXPECT_EQ(s.energy, 4);
    // The remaining time is reported one second above the interval of 60, so 61 is shown right
    // after a dig.
    EXPECT_EQ(s.GetRechargeTime(), 61);
    // Elapsed time is rounded to whole seconds before it is compared: 59.4 counts as 59 and gives
    // nothing, while 59.6 counts as 60 and gives one unit.
    w.Advance(59.4);
    s.UpdateEnergy();
    EXPECT_EQ(s.energy, 4);
    w.Advance(0.2);  // 59.6 s rounds to 60
    s.UpdateEnergy();
    EXPECT_EQ(s.energy, 5);

    s.OnDig();
    s.OnDig();
    EXPECT_EQ(s.energy, 3);
    // Of the 90 seconds, 60 buy one unit (3 to 4) and 30 are carried over. The time left is
    // therefore 60 - 30 + 1 = 31.
    w.Advance(90);
    s.UpdateEnergy();
    EXPECT_EQ(s.energy, 4);
    EXPECT_EQ(s.GetRechargeTime(), 31);  // the leftover 30 s count towards the next unit
    // Only a lower bound is checked, so additional notifications do not break the test.
    EXPECT_GE(updates, 3);

    // An upgrade raises the limit from 5 to 7 but not the energy itself; the recharge call then
    // fills up to the new limit.
    s.energyUpgradeCount = 1;
    EXPECT_EQ(s.GetMaxEnergy(), 7);
    s.RechargeFullEnergy();
    EXPECT_EQ(s.energy, 7);
}

TEST(DartGameDataTest, GamesAreRefilledOnAnotherDay) {
    DataWorld w;  // 07:00 local
    DartGameData d;
    d.VerifyData();  // the earliest time lies on an earlier day
    EXPECT_EQ(d.remainingThrows, 0);
    EXPECT_EQ(d.remainingPlay, 3);
    // With no throws left, LoadData starts a new game: it takes one play (3 to 2) and hands out 5
    // throws. With throws left it resumes the running game and takes nothing.
    EXPECT_TRUE(d.LoadData());
    EXPECT_EQ(d.remainingThrows, 5);
    EXPECT_EQ(d.remainingPlay, 2);
    d.remainingThrows = 2;
    EXPECT_TRUE(d.LoadData());  // the game goes on
    EXPECT_EQ(d.remainingPlay, 2);
    // The recharge time runs to local midnight, which is 17 hours away from 07:00.
    EXPECT_EQ(d.GetRechargeTime(), 17 * 3600);

    w.Advance(16 * 3600);  // 23:00 the same day
    d.VerifyData();
    EXPECT_EQ(d.remainingThrows, 2);
    w.Advance(2 * 3600);  // 01:00 the next day
    d.VerifyData();
    EXPECT_EQ(d.remainingThrows, 0);
    EXPECT_EQ(d.remainingPlay, 3);

    d.remainingPlay = 0;
    // With neither throws nor plays left there is nothing to resume or start, so the call reports
    // false.
    EXPECT_FALSE(d.LoadData());
    // The refill asks whether the day differs, not whether it is later. A start time in the future
    // would otherwise block new games until that date had passed.
    d.lastGameStartTime = engine::DateTime::Now().AddDays(3);  // the clock was set back
    d.VerifyData();
    EXPECT_EQ(d.remainingPlay, 3);
    d.trophiesUnlocked = {DartTrophyType::Second};
    EXPECT_TRUE(d.IsTrophyCollected(DartTrophyType::Second));
    // Owning a trophy and having shown its indicator are tracked separately, so unlocking alone
    // does not mark the indicator as shown.
    EXPECT_FALSE(d.IsShowedNewIndicator(DartTrophyType::Second));
}

TEST(LuckyWheelDataTest, FreeSpinsHaveACooldownAndTheOfferSetsRewardSpins) {
    DataWorld w;
    LuckyWheelData l;
    l.VerifyData();
    EXPECT_EQ(l.freeSpin, 3);
    EXPECT_TRUE(l.CanSpinFree());
    l.OnSpin();
    EXPECT_EQ(l.freeSpin, 2);
    EXPECT_EQ(l.GetFreeSpinCooldown(), 3600);
    EXPECT_FALSE(l.CanSpin());
    // Two free spins remain, but the cooldown blocks them and there is no reward spin yet, so
    // neither counter moves.
    l.OnSpin();  // paid by an ad: spends nothing
    EXPECT_EQ(l.freeSpin, 2);
    l.SpecialSpinReward();
    // The offer sets the reward spins to 3 instead of adding 3, so taking it twice still leaves 3.
    l.SpecialSpinReward();
    EXPECT_EQ(l.rewardSpin, 3);
    // During the cooldown a spin is taken from the reward spins, and the free spins stay at 2.
    l.OnSpin();
    EXPECT_EQ(l.rewardSpin, 2);
    w.Advance(3600);
    EXPECT_TRUE(l.CanSpinFree());
}

TEST(SelfieDataTest, BookingSpendsAFreeSelfieAndANewDayRefills) {
    DataWorld w;
    SelfieData s;
    int taken = 0;
    EventGlobalManager::Instance()->onTakeSelfie.Add(&taken, [&] { ++taken; });
    s.OnTakeSelfie(300);
    EXPECT_EQ(s.freeShoot, 0);  // not below zero
    s.VerifyData();
    EXPECT_EQ(s.freeShoot, 0);  // the selfie was booked today
    w.Advance(24 * 3600);
    s.VerifyData();
    EXPECT_EQ(s.freeShoot, 3);
    EXPECT_TRUE(s.CanTakeFreeSelfie());
    s.OnTakeSelfie(120);
    EXPECT_EQ(s.freeShoot, 2);
    EXPECT_EQ(s.selfieCount, 2);
    // The best like count is a maximum: the later selfie with 120 likes does not replace 300,
    // though it is counted.
    EXPECT_EQ(s.mostLikeCount, 300);
    EXPECT_EQ(taken, 2);
}

TEST(HalloweenShootingMinigameDataTest, TurnsComeBackOnePerCooldown) {
    DataWorld w;
    HalloweenShootingMinigameData s;
    s.VerifyData(true);
    EXPECT_EQ(s.remainingPlayTime, 3);
    EXPECT_EQ(s.lastPlayedTime, "0001-01-01T00:00:00");
    EXPECT_EQ(s.nextRechargeTurnTime, "0001-01-01T00:00:00");
    EXPECT_TRUE(s.IsPlayGameable());

    s.SetRemainingPlayTime();
    EXPECT_EQ(s.remainingPlayTime, 2);
    EXPECT_EQ(s.GetCurrentCountDownTime(), 15 * 60);
    s.SetRemainingPlayTime();
    EXPECT_EQ(s.remainingPlayTime, 1);
    // After 20 minutes one 15-minute period is complete, giving one turn (1 to 2). The next period
    // ends at minute 30, so 10 minutes remain.
    w.Advance(20 * 60);
    s.VerifyData(true);
    EXPECT_EQ(s.remainingPlayTime, 2);
    EXPECT_EQ(s.GetCurrentCountDownTime(), 10 * 60);  // the end of the period now running
    // At minute 60 more periods have ended than turns are missing. The count stops at 3, and the
    // recharge time becomes empty text, which reads as a countdown of 0.
    w.Advance(40 * 60);
    s.VerifyData(false);
    EXPECT_EQ(s.remainingPlayTime, 3);
    EXPECT_EQ(s.nextRechargeTurnTime, "");
    EXPECT_EQ(s.GetCurrentCountDownTime(), 0);

    s.remainingPlayTime = 0;
    // A single recharge adds one turn and leaves a full 15-minute countdown for the next, because
    // the count is still below 3.
    s.RechargeTurn();
    EXPECT_EQ(s.remainingPlayTime, 1);
    EXPECT_EQ(s.GetCurrentCountDownTime(), 15 * 60);
    s.Recharge();
    EXPECT_EQ(s.remainingPlayTime, 3);
}

TEST(HalloweenShootingMinigameDataTest, ABadClockOrTextNeverTakesTurnsAway) {
    DataWorld w;
    HalloweenShootingMinigameData s;
    s.remainingPlayTime = 1;
    // A last play 90 minutes ahead gives no usable elapsed time. The check keeps the one turn and
    // begins a new period from now, so a turn arrives after 15 minutes rather than 105.
    s.lastPlayedTime = HalloweenShootingMinigameData::TimeText(engine::DateTime::Now().AddMinutes(90));
    s.nextRechargeTurnTime = "";
    s.VerifyData(false);
    EXPECT_EQ(s.remainingPlayTime, 1);
    w.Advance(15 * 60);
    s.VerifyData(false);
    EXPECT_EQ(s.remainingPlayTime, 2);  // waiting restarted from the check, not from the future

    HalloweenShootingMinigameData empty;
    empty.lastPlayedTime = "";
    empty.nextRechargeTurnTime = "";
    empty.VerifyData(true);
    EXPECT_EQ(empty.remainingPlayTime, 3);

    HalloweenShootingMinigameData unreadable;
    // This text is not in the stored time format. The data falls back to full turns and logs a
    // warning, so the player loses nothing.
    unreadable.lastPlayedTime = "31/12/2025 10:00:00 PM";
    unreadable.nextRechargeTurnTime = "";
    unreadable.remainingPlayTime = 0;
    // The capture has to exist before VerifyData runs, or the warning would be missed.
    engine::LogCapture log;
    unreadable.VerifyData(true);
    EXPECT_EQ(unreadable.remainingPlayTime, 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "unreadable last play time"));
}

TEST(MagicBeanDataTest, TheTreeHouseOpensAtTheLastLevel) {
    DataWorld w;
    MagicBeanData m;
    m.currentLevel = 6;
    EXPECT_FALSE(m.IsOpenTreeHouse());
    // Using the constant ties the check to the actual last level, while 6 stands for a level below
    // it.
    m.currentLevel = MagicBeanData::MaxLevel;
    EXPECT_TRUE(m.IsOpenTreeHouse());
}

}  // namespace
