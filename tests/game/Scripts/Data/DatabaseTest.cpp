#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "SaveTestSupport.h"
#include "Scripts/Data/Database.h"
#include "Scripts/GameManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

namespace {

using savetest::DataWorld;

std::string Golden() {
    std::ifstream in(std::string(HEARTH_TEST_FIXTURES) + "/save/fresh-game-data.json", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

// Reads a document whose members are laid over a fresh tree's.
GameData Read(const std::string& json) {
    GameData out;
    std::string error;
    EXPECT_TRUE(Database::FromJson(json, out, &error)) << error << " in " << json;
    return out;
}

TEST(DatabaseTest, AFreshGameIsWrittenExactlyAsTheGoldenDocument) {
    DataWorld w;
    const GameData fresh;
    const std::string golden = Golden();
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(Database::ToJson(fresh), golden);

    const GameData loaded = Read(golden);
    EXPECT_EQ(loaded, fresh);
    EXPECT_EQ(Database::ToJson(loaded), golden);
}

TEST(DatabaseTest, AFreshGameWritesItsPropertiesNotTheirStorage) {
    DataWorld w;
    const std::string text = Database::ToJson(GameData());
    for (const char* part : {"\"name\":\"Player\"", "\"LevelProperties\":1", "\"KeyCount\":0", "\"Level\":0",
                             "\"cameraSpeed\":0.2,", "\"lastFreeSpinTime\":\"0001-01-01T00:00:00\""}) {
        EXPECT_NE(text.find(part), std::string::npos) << part;
    }
    EXPECT_EQ(text.find("_keyCount"), std::string::npos);
    EXPECT_EQ(text.find("_level"), std::string::npos);
    EXPECT_EQ(text.find("keyData"), std::string::npos);
}

TEST(DatabaseTest, ALateGameRoundTripsUnchanged) {
    DataWorld w;
    const GameData full = savetest::FilledGameData();
    const std::string text = Database::ToJson(full);
    const GameData loaded = Read(text);
    EXPECT_EQ(loaded, full);
    EXPECT_EQ(Database::ToJson(loaded), text);
    EXPECT_NE(text.find("\"skinTabViewMap\":{\"Shirt\":true,\"Trouser\":false"), std::string::npos);
    EXPECT_NE(text.find("\"completedFeedPetQuests\":[1,3]"), std::string::npos);
    EXPECT_NE(text.find("\"keyQuantityMap\":{\"Diamond\":2,\"Gold\":1}"), std::string::npos);
    EXPECT_NE(text.find("\"soundVolume\":0.35,"), std::string::npos);
}

TEST(DatabaseTest, SaveDataStoresTheGameManagersDataAndLoadDataReadsItBack) {
    test::TempDir dir;
    {
        DataWorld w({.dataDir = dir.Path()});
        EXPECT_EQ(Database::LoadData(), nullptr);  // nothing stored yet
        GameManager::Instance()->data.user.money = 77;
        ASSERT_TRUE(Database::SaveData());
    }
    DataWorld w({.dataDir = dir.Path()});
    const auto loaded = Database::LoadData();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->user.money, 77);
    EXPECT_FALSE(engine::Prefs::Current().HasKey(Database::backupKey));
}

TEST(DatabaseTest, EnumKeyedMapsReadNamesInAnyCaseAndDefinedNumbersAndDropTheRest) {
    DataWorld w;
    using Pairs = std::vector<std::pair<SkinType, bool>>;
    struct Case {
        const char* stored;
        Pairs expected;
    };
    const Case cases[] = {
        {R"({"shirt":true,"word":true,"2":true})", {{SkinType::Shirt, true}, {SkinType::Hair, true}}},
        {R"({"HEADBAND":false," 7 ":true})", {{SkinType::Headband, true}}},
        {R"({"99":true,"-1":true,"":true,"Shirt,Hair":true})", {}},
        {"null", {}},
        {"[true]", {}},
        {"{}", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const GameData d = Read(std::string(R"({"user":{"skinTabViewMap":)") + c.stored + "}}");
        EXPECT_EQ(Pairs(d.user.skinTabViewMap.begin(), d.user.skinTabViewMap.end()), c.expected);
    }
    const GameData d = Read(R"({"user":{"plantAreaMap":null,"inventoryData":{"characterSkinDataMap":
        {"baby":{"currentSkinMap":{"hair":"b1","Glasses":"g"}},"Nobody":{}}}},
        "treasureData":{"keyQuantityMap":{"gold":2,"Silver":9,"1":4}}})");
    EXPECT_TRUE(d.user.plantAreaMap.Empty());
    ASSERT_EQ(d.user.inventoryData.characterSkinDataMap.Count(), 1u);
    const CharacterSkinData* baby = d.user.inventoryData.characterSkinDataMap.Find(CharacterId::Baby);
    ASSERT_NE(baby, nullptr);
    EXPECT_EQ(*baby->currentSkinMap.Find(SkinType::Hair), "b1");
    EXPECT_EQ(*baby->currentSkinMap.Find(SkinType::Glasses), "g");
    EXPECT_EQ(d.treasureData.GetKeyQuantity(ChestType::Gold), 2);
    EXPECT_EQ(d.treasureData.GetKeyQuantity(ChestType::Diamond), 4);
    EXPECT_EQ(d.treasureData.keyQuantityMap.Count(), 2u);
}

TEST(DatabaseTest, UnknownMembersAreIgnoredAndMissingOnesKeepTheirDefaults) {
    DataWorld w;
    const GameData d = Read(R"({"future":{"x":1},"user":{"money":5,"_keyCount":3,"newThing":[1,2],
        "CanDig":true},"setting":{"soundVolume":0.5},"sandDiggingData":{"CanDig":true},"magicBeanData":null})");
    EXPECT_EQ(d.user.money, 5);
    EXPECT_EQ(d.user.prankPoint, 0);
    EXPECT_EQ(d.user.name, "Player");
    EXPECT_EQ(d.user.KeyCount(), 0);
    EXPECT_TRUE(d.user.isFirstPrankInteract);
    EXPECT_FLOAT_EQ(d.setting.soundVolume, 0.5f);
    EXPECT_TRUE(d.setting.haptic);
    EXPECT_FLOAT_EQ(d.setting.cameraSpeed, 0.2f);
    EXPECT_FALSE(d.sandDiggingData.CanDig());
    EXPECT_EQ(d.magicBeanData, MagicBeanData());
    EXPECT_EQ(d.user.inventoryData.remainNerfGunBullet, 20);
}

TEST(DatabaseTest, PropertiesAreSetThroughTheirSetters) {
    DataWorld w;
    struct Case {
        int stored, keyCount;
    };
    for (const Case c : {Case{5, 3}, Case{-2, 0}, Case{2, 2}}) {
        const GameData d = Read(R"({"user":{"KeyCount":)" + std::to_string(c.stored) + R"(,"LevelProperties":9},
            "userLevelData":{"Level":4}})");
        EXPECT_EQ(d.user.KeyCount(), c.keyCount) << c.stored;
        EXPECT_EQ(d.user.LevelProperties(), 9);
        EXPECT_EQ(d.userLevelData.Level(), 4);
    }
}

TEST(DatabaseTest, DatesWithAnOffsetBecomeLocalTimesOfTheSameInstant) {
    DataWorld w;  // UTC+7
    const GameData d = Read(R"({"user":{"lastTimeLogOut":"2025-06-01T10:00:00.5+02:00",
        "plantStockData":{"lastRestockTime":"2025-06-01T10:00:00Z"},"firstTimePlaying":"2025-06-01T10:00:00"}})");
    EXPECT_EQ(d.user.lastTimeLogOut.ToRoundTripString(), "2025-06-01T15:00:00.5+07:00");
    EXPECT_EQ(d.user.plantStockData.lastRestockTime.Kind(), engine::DateTimeKind::Utc);
    EXPECT_EQ(d.user.firstTimePlaying.Kind(), engine::DateTimeKind::Unspecified);
}

TEST(DatabaseTest, AValueOfTheWrongKindMakesTheDocumentUnreadableAndNamesItsPath) {
    DataWorld w;
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"{broken", "it is not JSON"},
        {"[1,2]", "/: expected an object"},
        {"null", "/: expected an object"},
        {R"({"user":{"money":"lots"}})", "/user/money: expected a whole number"},
        {R"({"user":{"money":1.5}})", "/user/money: expected a whole number"},
        {R"({"user":{"money":3000000000}})", "/user/money: the number is too large"},
        {R"({"setting":{"soundVolume":1e39}})", "/setting/soundVolume: the number is out of range"},
        {R"({"user":{"lastTimeLogOut":"yesterday"}})", "/user/lastTimeLogOut: expected an ISO 8601 date and time"},
        {R"({"user":{"plantAreaMap":{"Curve":{"plantMap":{"0_0":{"type":"Melon"}}}}}})",
         "/user/plantAreaMap/Curve/plantMap/0_0/type: 'Melon' is not a PlantType"},
        {R"({"shootingMinigameData":{"claimedList":[true,1]}})",
         "/shootingMinigameData/claimedList/1: expected true or false"},
    };
    for (const auto& c : cases) {
        GameData out;
        std::string error;
        EXPECT_FALSE(Database::FromJson(c.text, out, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
    // Whole numbers written as floats, names of enum values and short fixed lists are accepted.
    const GameData d = Read(R"({"user":{"money":2.0,"completedFeedPetQuests":["cat",4]},
        "shootingMinigameData":{"claimedList":[true]}})");
    EXPECT_EQ(d.user.money, 2);
    EXPECT_EQ(d.user.completedFeedPetQuests, (std::vector<PetType>{PetType::Cat, PetType::Ghost}));
    EXPECT_EQ(d.shootingMinigameData.claimedList, (std::array<bool, 6>{true, false, false, false, false, false}));
}

TEST(DatabaseTest, AnUnreadableSaveIsKeptUnderTheBackupKeyAndNeverOverwritten) {
    test::TempDir dir;
    {
        DataWorld w({.dataDir = dir.Path()});
        engine::Prefs& prefs = engine::Prefs::Current();
        prefs.SetString(Database::dataKey, "{\"user\":{\"money\":");
        engine::LogCapture log;
        EXPECT_EQ(Database::LoadData(), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "kept under \"GameData.bak\""));
        // Start-up then runs on a fresh game and saves it.
        GameManager::Instance()->data = GameData();
        ASSERT_TRUE(Database::SaveData());
    }
    {
        DataWorld w({.dataDir = dir.Path()});
        engine::Prefs& prefs = engine::Prefs::Current();
        EXPECT_EQ(prefs.GetString(Database::backupKey), "{\"user\":{\"money\":");
        ASSERT_NE(Database::LoadData(), nullptr);

        // A second unreadable save does not replace the first one's backup.
        prefs.SetString(Database::dataKey, "garbage");
        engine::LogCapture log;
        EXPECT_EQ(Database::LoadData(), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "an earlier unreadable save is kept"));
        ASSERT_TRUE(Database::SaveData(GameData()));
        EXPECT_EQ(prefs.GetString(Database::backupKey), "{\"user\":{\"money\":");
    }
}

TEST(DatabaseTest, AGameKilledWhileSavingLeavesAWholeSave) {
    test::TempDir dir;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DataWorld w({.dataDir = dir.Path()});
        GameData big = savetest::FilledGameData(10);
        for (int i = 0;; ++i) {
            big.user.money = i;
            Database::SaveData(big);
        }
    }
    // Let a few saves complete, then kill the writer in the middle of one.
    const std::string file = dir.Path() + "/prefs.json";
    for (int i = 0; i < 500 && !std::filesystem::exists(file); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    DataWorld w({.dataDir = dir.Path()});
    if (!engine::Prefs::Current().HasKey(Database::dataKey)) GTEST_SKIP() << "the child saved nothing in time";
    const auto loaded = Database::LoadData();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->user.plantAreaMap.Count(), 4u);
    EXPECT_FALSE(engine::Prefs::Current().HasKey(Database::backupKey));
}

}  // namespace

namespace {

// A prefs file written by an earlier build, which stored the game as a JSON text inside a string.
TEST(DatabaseTest, ASaveWrittenAsAStringByAnEarlierBuildStillLoads) {
    test::TempDir dir;
    std::ifstream in(std::string(HEARTH_TEST_FIXTURES) + "/save/prefs-with-string-game.json", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    dir.Write("prefs.json", s.str());
    DataWorld w({.dataDir = dir.Path()});
    const auto loaded = Database::LoadData();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(*loaded, savetest::FilledGameData());
    EXPECT_FALSE(engine::Prefs::Current().HasKey(Database::backupKey));
    // Saved again in today's form, it reads back the same.
    ASSERT_TRUE(Database::SaveData(*loaded));
    DataWorld again({.dataDir = dir.Path()});
    const auto reloaded = Database::LoadData();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(*reloaded, savetest::FilledGameData());
}

}  // namespace
