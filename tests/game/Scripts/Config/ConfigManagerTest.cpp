/*
 * Loads configuration assets and checks that they link up, both from the game's content and from
 * small JSON files written to a temporary folder. A Content reads documents below its root and
 * builds typed assets, with "$asset" references joining them, and ConfigManager fills its pointers
 * from the result. The last two tests check sums and draws that the config objects work out
 * themselves.
 */
#include <gtest/gtest.h>

#include "Scripts/Config/BabySkinConfig.h"
#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Config/QuestRandomizeConfig.h"
#include "engine/content/Content.h"
#include "support/TestWorld.h"

namespace {

TEST(ConfigManagerTest, LoadsTheGamesConfigsFromContent) {
    test::TestWorld world({.contentDir = HEARTH_CONTENT_DIR});
    ConfigManager* cfg = ConfigManager::Instance();
    ASSERT_NE(cfg, nullptr);
    ASSERT_NE(cfg->gameCfg, nullptr);
    EXPECT_NE(cfg->audioCfg, nullptr);
    EXPECT_NE(cfg->uiConfig, nullptr);
    EXPECT_NE(cfg->iapConfig, nullptr);

    const GameConfig& game = *cfg->gameCfg;
    EXPECT_EQ(game.maxOfflineRemindMinute, 720);
    // Listing the parts as base pointers lets one loop check fields of different types.
    for (engine::Asset* part : std::initializer_list<engine::Asset*>{
             game.levelGroupContainer, game.gameplayConfig, game.petConfigGroup, game.sandDiggingConfig,
             game.shopConfigGroup, game.plantConfigGroup, game.customizableItemConfigGroup, game.selfieConfig,
             game.levelProgressGroupConfig, game.luckyWheelConfig, game.extraFeatureConfig, game.nerfGunConfig}) {
        EXPECT_NE(part, nullptr);
    }
    EXPECT_EQ(game.levelGroupContainer->androidLevelGroups.size(), 3u);
    EXPECT_EQ(game.levelGroupContainer->iosLevelGroups.size(), 3u);
    EXPECT_GT(game.selfieConfig->maxDailyFreeShoot, 0);
    EXPECT_GT(game.luckyWheelConfig->dailyFreeSpin, 0);
    EXPECT_GT(game.sandDiggingConfig->maxEnergy, 0);

    const CharacterSkinMapConfig* baby = game.gameplayConfig->babySkinMap;
    ASSERT_NE(baby, nullptr);
    const CharacterSkinByType* shirts = baby->availableSkinMap.Find(SkinType::Shirt);
    ASSERT_NE(shirts, nullptr);
    ASSERT_FALSE(shirts->skins.empty());
    // The list holds pointers to the base type; the cast shows that the derived class was built.
    EXPECT_NE(dynamic_cast<BabySkinConfig*>(shirts->skins[0]), nullptr);
    EXPECT_FALSE(shirts->skins[0]->needUnlock);
    EXPECT_EQ(shirts->titleLs.Get(), "Tops");

    const auto& interiors = game.customizableItemConfigGroup->customizableInteriors;
    ASSERT_FALSE(interiors.empty());
    EXPECT_EQ(interiors[0]->titleLs.Get(), "Dining table");
    EXPECT_FALSE(game.customizableItemConfigGroup->otherCustomizableItems.empty());
}

TEST(ConfigManagerTest, EveryCharacterHasAFreeSkinOfEachTypeItWears) {
    engine::Content content(HEARTH_CONTENT_DIR);
    std::map<std::pair<CharacterId, SkinType>, bool> free;
    const engine::Json doc = content.ReadJson("config/skins.json");
    for (const auto& [name, body] : doc["assets"].items()) {
        // The part after # picks one asset out of the document, so each entry is loaded by its own
        // name.
        auto* skin = content.Load<SkinConfig>("config/skins.json#" + name);
        if (!skin) continue;
        EXPECT_EQ(skin->skinId, name);
        // A new pair starts at false and turns true at its first free skin, so one is enough, in
        // whatever order the skins come.
        free[{skin->characterId, skin->skinType}] |= !skin->needUnlock;
    }
    // Without this check an empty map would pass the loop below without testing anything.
    EXPECT_GE(free.size(), 6u);
    for (const auto& [key, hasFree] : free) EXPECT_TRUE(hasFree) << engine::EnumName(key.first);
}

TEST(ConfigManagerTest, AnUnknownFieldNamesTheFileAndPath) {
    test::TempDir dir;
    // The name is a near miss of maxOfflineRemindMinute. If it were skipped silently, the setting
    // would keep its default with no sign of the typing error.
    dir.Write("config/game.json", R"({"assets": {"gameCfg": {"type": "GameConfig", "maxOfflineRemind": 5}}})");
    engine::Content content(dir.Path());
    ConfigManager manager;
    try {
        manager.LoadFromContent(content);
        FAIL() << "expected a content error";
    } catch (const engine::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("config/game.json: /assets/gameCfg/maxOfflineRemind: unknown field"),
                  std::string::npos)
            << e.what();
    }
}

TEST(ConfigManagerTest, AReferenceToTheWrongKindOfAssetIsRefused) {
    test::TempDir dir;
    // The reference names an asset that does exist, so only its type can be refused: a
    // LuckyWheelConfig does not fit a selfieConfig field.
    dir.Write("config/game.json", R"({"assets": {"gameCfg": {"type": "GameConfig",
        "selfieConfig": {"$asset": "#wheel"}}, "wheel": {"type": "LuckyWheelConfig"}}})");
    engine::Content content(dir.Path());
    ConfigManager manager;
    EXPECT_THROW(manager.LoadFromContent(content), engine::ContentError);
}

TEST(ConfigManagerTest, ReferencesSetInTheSceneAreKept) {
    test::TempDir dir;
    dir.Write("config/ui.json", R"({"type": "UiConfig"})");
    engine::Content content(dir.Path());
    UiConfig own;
    ConfigManager manager;
    // Set before loading: a pointer that is already filled wins, although config/ui.json exists
    // and could supply another.
    manager.uiConfig = &own;
    manager.LoadFromContent(content);
    EXPECT_EQ(manager.uiConfig, &own);
    EXPECT_EQ(manager.gameCfg, nullptr);  // no file, nothing loaded
}

TEST(ExtraFeatureConfigTest, MaxRankAtZeroScoreFollowsTheLine) {
    ExtraFeatureConfig cfg;
    cfg.a = -2;
    cfg.b = 100;
    EXPECT_FLOAT_EQ(cfg.GetMaxRankAtZeroScore(0), 50);
    // The rank is where a * rank + b plus the argument reaches zero: (100 - 20) / 2 = 40, and 100
    // / 2 = 50 for an argument of 0.
    EXPECT_FLOAT_EQ(cfg.GetMaxRankAtZeroScore(-20), 40);
}

TEST(QuestRandomizeConfigTest, DrawsTheExtraQuestCountByWeight) {
    test::TempDir dir;
    // The two lists run in parallel: key 2 goes with the first set of choices and key 5 with the
    // second.
    dir.Write("quests/randomize.json", R"({"type": "QuestRandomizeConfig", "choicesByCurrentQuestNumber": {
        "keyData": [2, 5],
        "valueData": [{"choices": [{"additionalCount": 4, "weight": 1}]},
                      {"choices": [{"additionalCount": 1, "weight": 1}, {"additionalCount": 2, "weight": 3}]}]}})");
    engine::Content content(dir.Path());
    auto* cfg = content.Load<QuestRandomizeConfig>("quests/randomize.json");
    ASSERT_NE(cfg, nullptr);
    // A quest number without an entry adds nothing; the neighbouring key 2 is not used in its
    // place.
    EXPECT_EQ(cfg->GetAdditionalQuest(3), 0);
    std::map<int, int> seen;
    for (int i = 0; i < 400; ++i) {
        EXPECT_EQ(cfg->GetAdditionalQuest(2), 4);
        ++seen[cfg->GetAdditionalQuest(5)];
    }
    // Weights 1 and 3 give about 100 ones and 300 twos in 400 draws. Asking only for more twos
    // than ones leaves wide room for chance.
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_GT(seen[2], seen[1]);
}

}  // namespace
