#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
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

TEST(DatabaseTest, OnlyATextThatIsNotAJsonObjectIsUnreadable) {
    DataWorld w;
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"{broken", "it is not JSON"},
        {"[1,2]", "/: expected an object"},
        {"null", "/: expected an object"},
        {"12", "/: expected an object"},
    };
    for (const auto& c : cases) {
        GameData out;
        std::string error;
        EXPECT_FALSE(Database::FromJson(c.text, out, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

// A member that cannot be read takes its default, named by its path; the rest is read.
TEST(DatabaseTest, AValueOfTheWrongKindTakesItsDefaultAndTheRestIsRead) {
    DataWorld w;
    struct Case {
        std::string member;  // inside "user" unless it starts with '"'
        const char* fault;
    };
    const Case cases[] = {
        {R"("money":"12")", "/user/money: expected a whole number"},
        {R"("money":1.5)", "/user/money: expected a whole number"},
        {R"("money":3000000000)", "/user/money: the number is too large"},
        {R"("money":1e400)", "it is not JSON"},
        {R"("lastTimeLogOut":"yesterday")", "/user/lastTimeLogOut: expected an ISO 8601 date and time"},
        {R"("skinTabViewMap":[true])", "/user/skinTabViewMap: expected an object"},
        {R"("levelWinRateDataMap":"none")", "/user/levelWinRateDataMap: expected an object"},
        {R"("plantAreaMap":{"Curve":{"plantMap":{"0_0":{"type":"Melon"}}}})",
         "/user/plantAreaMap/Curve/plantMap/0_0/type: 'Melon' is not a PlantType"},
        {R"("completedFeedPetQuests":[1,"x",3])", "/user/completedFeedPetQuests/1: 'x' is not a PetType"},
        {R"("inventoryData":7)", "/user/inventoryData: expected an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        const std::string text =
            R"({"setting":{"soundVolume":0.5},"user":{"star":4,)" + c.member + R"(,"prankPoint":9}})";
        GameData out;
        std::string error;
        std::vector<std::string> faults;
        const bool read = Database::FromJson(text, out, &error, &faults);
        if (std::string(c.fault) == "it is not JSON") {
            EXPECT_FALSE(read);
            EXPECT_EQ(error, c.fault);
            continue;
        }
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(faults, std::vector<std::string>{c.fault});
        EXPECT_EQ(out.user.money, 0);
        EXPECT_EQ(out.user.star, 4);
        EXPECT_EQ(out.user.prankPoint, 9);
        EXPECT_FLOAT_EQ(out.setting.soundVolume, 0.5f);
    }
    // The readable parts of a partly bad list or map survive.
    GameData d;
    std::vector<std::string> faults;
    ASSERT_TRUE(Database::FromJson(R"({"user":{"completedFeedPetQuests":["cat","x",4],
        "plantAreaMap":{"Curve":{"plantMap":{"0_0":{"type":"Melon"},"0_1":{"type":1}}}}},
        "shootingMinigameData":{"claimedList":[true,1,true]}})",
                                   d, nullptr, &faults));
    EXPECT_EQ(faults.size(), 3u);
    EXPECT_EQ(d.user.completedFeedPetQuests, (std::vector<PetType>{PetType::Cat, PetType{}, PetType::Ghost}));
    ASSERT_NE(d.user.plantAreaMap.Find(PlantAreaType::Curve), nullptr);
    const auto& plants = d.user.plantAreaMap.Find(PlantAreaType::Curve)->plantMap;
    ASSERT_EQ(plants.Count(), 2u);
    EXPECT_EQ(plants.Find("0_0")->type, PlantData().type);
    EXPECT_EQ(plants.Find("0_1")->type, static_cast<PlantType>(1));
    EXPECT_EQ(d.shootingMinigameData.claimedList, (std::array<bool, 6>{true, false, true, false, false, false}));
}

TEST(DatabaseTest, EveryStoredFormIsReadOrKeptAsideAndNothingIsLost) {
    struct Case {
        const char* name;
        std::function<void(engine::Prefs&)> store;
        bool loads;        // a game comes back
        int money;         // its money when it does
        std::string kept;  // the text kept under "GameData.bak" ("" for none)
    };
    const Case cases[] = {
        {"object", [](engine::Prefs& p) { p.SetDocument(Database::dataKey, R"({"user":{"money":5}})"); }, true, 5, ""},
        {"string", [](engine::Prefs& p) { p.SetString(Database::dataKey, R"({"user":{"money":6}})"); }, true, 6, ""},
        {"number", [](engine::Prefs& p) { p.SetInt(Database::dataKey, 12); }, false, 0, "12"},
        {"list", [](engine::Prefs& p) { p.SetDocument(Database::dataKey, "[1,2]"); }, false, 0, "[1,2]"},
        {"broken", [](engine::Prefs& p) { p.SetString(Database::dataKey, "{\"user\":"); }, false, 0, "{\"user\":"},
        {"one bad member",
         [](engine::Prefs& p) { p.SetDocument(Database::dataKey, R"({"user":{"money":"12","star":3}})"); }, true, 0,
         R"({"user":{"money":"12","star":3}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        {
            DataWorld w({.dataDir = dir.Path()});
            c.store(engine::Prefs::Current());
            ASSERT_TRUE(engine::Prefs::Current().Save());
        }
        DataWorld w({.dataDir = dir.Path()});
        engine::LogCapture log;
        const auto loaded = Database::LoadData();
        EXPECT_EQ(loaded != nullptr, c.loads);
        if (loaded) {
            EXPECT_EQ(loaded->user.money, c.money);
        }
        engine::Prefs& prefs = engine::Prefs::Current();
        EXPECT_EQ(prefs.GetString(Database::backupKey), c.kept);
        if (!c.kept.empty()) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "kept under \"GameData.bak\""));
        }
        // Kept on disk, not only in memory.
        DataWorld after({.dataDir = dir.Path()});
        EXPECT_EQ(engine::Prefs::Current().GetString(Database::backupKey), c.kept);
    }
}

TEST(DatabaseTest, EveryUnreadableSaveIsKeptUpToTheLimitThenTheOldestGoes) {
    test::TempDir dir;
    const int saves = Database::kMaxBackups + 2;
    for (int i = 1; i <= saves; ++i) {
        DataWorld w({.dataDir = dir.Path()});
        engine::Prefs& prefs = engine::Prefs::Current();
        prefs.SetString(Database::dataKey, "bad " + std::to_string(i));
        engine::LogCapture log;
        EXPECT_EQ(Database::LoadData(), nullptr);
        if (i <= Database::kMaxBackups) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "kept under \"" + Database::BackupKey(i) + "\""));
        } else {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the oldest kept save, \"GameData.bak\", made room"));
        }
        // Start-up then runs on a fresh game and saves it.
        ASSERT_TRUE(Database::SaveData(GameData()));
    }
    DataWorld w({.dataDir = dir.Path()});
    engine::Prefs& prefs = engine::Prefs::Current();
    for (int n = 1; n <= Database::kMaxBackups; ++n) {
        EXPECT_EQ(prefs.GetString(Database::BackupKey(n)), "bad " + std::to_string(n + saves - Database::kMaxBackups));
    }
    EXPECT_FALSE(prefs.HasKey(Database::BackupKey(Database::kMaxBackups + 1)));
    EXPECT_NE(Database::LoadData(), nullptr);
}

TEST(DatabaseTest, AFailedSaveIsReportedAndCounted) {
    test::TempDir dir;
    DataWorld w({.dataDir = dir.Path() + "/prefs-is-a-file"});
    dir.Write("prefs-is-a-file", "x");
    engine::LogCapture log;
    EXPECT_FALSE(Database::SaveData(GameData()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the game could not be saved"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not write"));
    EXPECT_EQ(engine::Prefs::Current().FailedSaves(), 1);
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
    EXPECT_EQ(Database::ToJson(*reloaded), Database::ToJson(savetest::FilledGameData()));
}

}  // namespace
