/*
 * Checks how the game's save turns into JSON and back, and how it lasts in the preferences store.
 * The text tests use Database::ToJson and FromJson alone, with a SaveReader collecting faults,
 * remedies and missing records. Where the store matters, a test writes under Database::dataKey,
 * saves, and opens another DataWorld on the same folder, so that LoadData sees what reached the
 * disk. Stored data that cannot be used as it stands is expected under a backup key, so a later
 * save does not wipe it out.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "SaveTestSupport.h"
#include "Scripts/Data/Database.h"
#include "Scripts/Data/SaveCodec.h"
#include "Scripts/GameManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

namespace {

using savetest::DataWorld;

// Read in binary so that the bytes can be compared exactly. The file's closing newline is dropped
// because ToJson writes none. A file that cannot be opened gives an empty string, which the golden
// test asserts against before it compares.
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
    // A failed read is reported with EXPECT because ASSERT returns without a value and so works
    // only in void functions. The caller then still gets a tree and runs on.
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
    // Checked both ways: writing gives the golden bytes, and reading them gives an equal tree that
    // writes the same bytes again. Comparing text also pins the order of members and the form of
    // numbers, which comparing trees would not.
    EXPECT_EQ(Database::ToJson(fresh), golden);

    const GameData loaded = Read(golden);
    EXPECT_EQ(loaded, fresh);
    EXPECT_EQ(Database::ToJson(loaded), golden);
}

TEST(DatabaseTest, StringsAndNumbersAreWrittenAsTheJsonLibraryWritesThem) {
    // A float goes in as the shortest text that reads back as it, in the library's own form.
    const float floats[] = {0.0f,  -0.0f, 1.0f,  0.1f,    -2.5f,  1e-5f,      1.0e-4f,    123456789.0f,
                            1e15f, 1e16f, 1e20f, 3.4e38f, 1e-45f, 0.3333333f, 16777216.0f};
    for (const float f : floats) {
        std::string out;
        savetext::Float(out, f);
        double shortest = 0;
        char text[32];
        // The shortest digits of the float are read back as a double, and that double is what the
        // library prints. For 0.1f this gives 0.1, while widening the float directly would give
        // 0.10000000149011612.
        const auto written = std::to_chars(text, text + sizeof text, f);
        std::from_chars(text, written.ptr, shortest);
        EXPECT_EQ(out, SaveJson(shortest).dump()) << f;
    }
    // Quotes and backslashes escaped, the rest (the delete character too) as it stands; anything
    // else beyond plain text goes through the library.
    const std::string strings[] = {
        "", "plain", "a \"quoted\" word", "back\\slash\\", "\x7f", "tab\there", "caf\xc3\xa9", "\"", "\\"};
    for (const std::string& text : strings) {
        // The prefix shows that Quote appends to the text it is given and does not overwrite it.
        std::string out = "prefix";
        savetext::Quote(out, text);
        // The library throws on bytes that are not valid UTF-8 unless it is told to replace them,
        // and an indent of -1 asks for its compact form.
        EXPECT_EQ(out, "prefix" + SaveJson(text).dump(-1, ' ', false, SaveJson::error_handler_t::replace)) << text;
    }
}

TEST(DatabaseTest, AFreshGameWritesItsPropertiesNotTheirStorage) {
    DataWorld w;
    const std::string text = Database::ToJson(GameData());
    for (const char* part : {"\"name\":\"Player\"", "\"LevelProperties\":1", "\"KeyCount\":0", "\"Level\":0",
                             "\"cameraSpeed\":0.2,", "\"lastFreeSpinTime\":\"0001-01-01T00:00:00\""}) {
        EXPECT_NE(text.find(part), std::string::npos) << part;
    }
    // The names of the storage behind the properties must stay out of the save. Reading goes by
    // KeyCount, so a save that held _keyCount instead would come back with no keys.
    EXPECT_EQ(text.find("_keyCount"), std::string::npos);
    EXPECT_EQ(text.find("_level"), std::string::npos);
    EXPECT_EQ(text.find("keyData"), std::string::npos);
}

TEST(DatabaseTest, ALateGameRoundTripsUnchanged) {
    DataWorld w;
    // A fresh tree would hide a member that both the writer and the reader forget, since its
    // default equals the lost value. Filled data makes such a loss show up as a difference.
    const GameData full = savetest::FilledGameData();
    const std::string text = Database::ToJson(full);
    const GameData loaded = Read(text);
    EXPECT_EQ(loaded, full);
    EXPECT_EQ(Database::ToJson(loaded), text);
    // Enum keys of a map go out as names, but enums in a list go out as numbers. A float is
    // written in its short form, 0.35, without the extra digits of its double value.
    EXPECT_NE(text.find("\"skinTabViewMap\":{\"Shirt\":true,\"Trouser\":false"), std::string::npos);
    EXPECT_NE(text.find("\"completedFeedPetQuests\":[1,3]"), std::string::npos);
    EXPECT_NE(text.find("\"keyQuantityMap\":{\"Diamond\":2,\"Gold\":1}"), std::string::npos);
    EXPECT_NE(text.find("\"soundVolume\":0.35,"), std::string::npos);
}

TEST(DatabaseTest, SaveDataStoresTheGameManagersDataAndLoadDataReadsItBack) {
    test::TempDir dir;
    {
        // This world is closed before the next one opens on the same folder, so the money read
        // later can only have come from the disk.
        DataWorld w({.dataDir = dir.Path()});
        EXPECT_EQ(Database::LoadData(), nullptr);  // nothing stored yet
        // SaveData without an argument writes the GameManager's own data, so the value is set
        // there.
        GameManager::Instance()->data.user.money = 77;
        ASSERT_TRUE(Database::SaveData());
    }
    DataWorld w({.dataDir = dir.Path()});
    const auto loaded = Database::LoadData();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->user.money, 77);
    // A load that loses nothing leaves no backup behind.
    EXPECT_FALSE(engine::Prefs::Current().HasKey(Database::backupKey));
}

TEST(DatabaseTest, EnumKeyedMapsReadNamesInAnyCaseAndDefinedNumbersAndDropTheRest) {
    DataWorld w;
    using Pairs = std::vector<std::pair<SkinType, bool>>;
    struct Case {
        const char* stored;
        Pairs expected;
    };
    // In the first row, shirt matches in any case and 2 is the number of Hair, while word is
    // neither and is dropped. In the second, the blanks around 7 do not matter and it stands for
    // Headband. In the third, 99 and -1 are not defined, and two names joined by a comma are not a
    // key. A value that is null or a list gives an empty map.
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
        // Copied into a vector of pairs so that the order of the keys is compared along with the
        // values.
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
    // Gold comes from a name in lower case and Diamond from its number 1. Silver is not a
    // ChestType, so two keys are left.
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
    // _keyCount is a storage name and so counts as unknown; its 3 is not taken up.
    EXPECT_EQ(d.user.KeyCount(), 0);
    EXPECT_TRUE(d.user.isFirstPrankInteract);
    EXPECT_FLOAT_EQ(d.setting.soundVolume, 0.5f);
    EXPECT_TRUE(d.setting.haptic);
    EXPECT_FLOAT_EQ(d.setting.cameraSpeed, 0.2f);
    // CanDig is not read from the save: the true in the document is ignored, and the data still
    // answers false.
    EXPECT_FALSE(d.sandDiggingData.CanDig());
    // A record stored as null is treated like a missing one and gives its defaults.
    EXPECT_EQ(d.magicBeanData, MagicBeanData());
    EXPECT_EQ(d.user.inventoryData.remainNerfGunBullet, 20);
}

TEST(DatabaseTest, PropertiesAreSetThroughTheirSetters) {
    DataWorld w;
    struct Case {
        int stored, keyCount;
    };
    // Reading goes through the KeyCount setter, which holds the count between 0 and 3: 5 becomes
    // 3, -2 becomes 0 and 2 stays. Filling the field directly would let the first two through.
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
    // 10:00:00.5 at +02:00 is 08:00:00.5 in UTC, which is 15:00:00.5 at this world's +07:00. A
    // time ending in Z keeps the kind Utc, and one without a zone stays Unspecified.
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
    // Text that is not JSON and JSON that is not an object get different errors; the path / stands
    // for the document as a whole. A null is refused here, although a null record inside the
    // document just takes its defaults.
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
    // Each row puts one bad member between star and prankPoint, and both must still be read, so a
    // fault may not stop the reading of what follows it. The fault names the deepest path: for
    // Melon that is the type inside one plant, not the whole area map. 3000000000 is a valid JSON
    // number but is above 2147483647, the largest 32-bit int.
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
        // 1e400 is too large for a double, so the JSON library refuses the whole text. There is
        // then no single member to name and nothing to read.
        if (std::string(c.fault) == "it is not JSON") {
            EXPECT_FALSE(read);
            EXPECT_EQ(error, c.fault);
            continue;
        }
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(faults, std::vector<std::string>{c.fault});
        // Money is 0 in each row that gets here: three of them spoil it, and the others do not
        // mention it.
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
    // The three faults are x in the pet list, Melon in the plant map and the number 1 in the list
    // of booleans.
    EXPECT_EQ(faults.size(), 3u);
    // A bad entry keeps its place with a default value, so the ones after it do not move up:
    // Ghost, stored as 4, is still third. Names are read here in any case, and numbers as well.
    EXPECT_EQ(d.user.completedFeedPetQuests, (std::vector<PetType>{PetType::Cat, PetType{}, PetType::Ghost}));
    ASSERT_NE(d.user.plantAreaMap.Find(PlantAreaType::Curve), nullptr);
    const auto& plants = d.user.plantAreaMap.Find(PlantAreaType::Curve)->plantMap;
    ASSERT_EQ(plants.Count(), 2u);
    EXPECT_EQ(plants.Find("0_0")->type, PlantData().type);
    EXPECT_EQ(plants.Find("0_1")->type, static_cast<PlantType>(1));
    // The array has a fixed length of six. The bad second entry is false, and so are the three
    // places the document does not fill.
    EXPECT_EQ(d.shootingMinigameData.claimedList, (std::array<bool, 6>{true, false, true, false, false, false}));
}

// Each row: a number stored out of its range is brought into it, a fault naming it; one in range
// is read as it is.
TEST(DatabaseTest, NumbersOutOfRangeAreClampedIntoTheRangeTheGameOffers) {
    DataWorld w;
    struct Case {
        const char* record;
        const char* member;
        const char* stored;
        float read;
        const char* fault;   // "" when in range
        const char* remedy;  // what is used instead
    };
    // The top of the camera range is written as 0.15f + 0.3f because the range is made of a
    // minimum and a width, so the limit is that float sum. 1e39 is beyond the largest float, about
    // 3.4e38, and is not clamped: the member takes its default. Both ends of a range are valid and
    // give no fault.
    const Case cases[] = {
        {"setting", "soundVolume", "1.5", 1, "1.5 is out of range (0 to 1)", "1 is used instead"},
        {"setting", "soundVolume", "-0.25", 0, "-0.25 is out of range (0 to 1)", "0 is used instead"},
        {"setting", "musicVolume", "7", 1, "7 is out of range (0 to 1)", "1 is used instead"},
        {"setting", "musicVolume", "-1e30", 0, "-1e+30 is out of range (0 to 1)", "0 is used instead"},
        {"setting", "cameraSpeed", "5", 0.15f + 0.3f, "5 is out of range (0.15 to 0.45)", "0.45 is used instead"},
        {"setting", "cameraSpeed", "0.01", 0.15f, "0.01 is out of range (0.15 to 0.45)", "0.15 is used instead"},
        {"setting", "cameraSpeed", "-3", 0.15f, "-3 is out of range (0.15 to 0.45)", "0.15 is used instead"},
        {"userLevelData", "timePlayCurrentLevel", "-3", 0, "-3 is out of range (at least 0)", "0 is used instead"},
        {"userLevelData", "timePlayCurrentLevel", "1e39", 0, "the number is out of range",
         SaveReader::kDefaultUsed.c_str()},
        {"setting", "soundVolume", "0", 0, "", ""},
        {"setting", "musicVolume", "1", 1, "", ""},
        {"setting", "soundVolume", "0.35", 0.35f, "", ""},
        {"setting", "cameraSpeed", "0.15", 0.15f, "", ""},
        {"setting", "cameraSpeed", "0.45", 0.15f + 0.3f, "", ""},
        {"userLevelData", "timePlayCurrentLevel", "0", 0, "", ""},
        {"userLevelData", "timePlayCurrentLevel", "3600.5", 3600.5f, "", ""},
    };
    for (const auto& c : cases) {
        const std::string text =
            std::string(R"({"user":{"money":7},")") + c.record + R"(":{")" + c.member + "\":" + c.stored + "}}";
        SCOPED_TRACE(text);
        GameData out;
        std::string error;
        SaveReader reader;
        ASSERT_TRUE(Database::FromJson(text, out, error, reader)) << error;
        // Turns the member's name back into the field to compare. A row for a new member needs a
        // branch here, or it would be compared with timePlayCurrentLevel.
        const float read = std::string(c.member) == "soundVolume"   ? out.setting.soundVolume
                           : std::string(c.member) == "musicVolume" ? out.setting.musicVolume
                           : std::string(c.member) == "cameraSpeed" ? out.setting.cameraSpeed
                                                                    : out.userLevelData.timePlayCurrentLevel;
        EXPECT_NEAR(read, c.read, 1e-6f);
        EXPECT_EQ(out.user.money, 7);
        if (*c.fault) {
            EXPECT_EQ(reader.Faults(),
                      std::vector<std::string>{"/" + std::string(c.record) + "/" + c.member + ": " + c.fault});
            // Remedies run in parallel with the faults: one fault, one text saying what is used in
            // place of the stored number.
            EXPECT_EQ(reader.Remedies(), std::vector<std::string>{c.remedy});
        } else {
            EXPECT_TRUE(reader.Faults().empty()) << reader.Error();
        }
    }
}

// The camera speed's range is the settings slider's, from the game's configuration.
TEST(DatabaseTest, TheCameraSpeedsRangeFollowsTheConfiguration) {
    DataWorld w;
    ExtraFeatureConfig extra;
    extra.minCamSensitive = 0.5f;
    extra.camSensitiveRange = 1;
    // Replaces the game's configuration with a local one. A minimum of 0.5 and a width of 1 make
    // the range 0.5 to 1.5.
    w.game.extraFeatureConfig = &extra;
    struct Case {
        const char* stored;
        float read;
        bool fault;
    };
    // 0.2 rises to 0.5 and 2 falls to 1.5, each with a fault, while 1.5 is the end of the range
    // and still valid. Under the usual range of 0.15 to 0.45, 0.2 would have passed and 1.2 would
    // not.
    for (const Case c :
         {Case{"0.2", 0.5f, true}, Case{"1.2", 1.2f, false}, Case{"1.5", 1.5f, false}, Case{"2", 1.5f, true}}) {
        SCOPED_TRACE(c.stored);
        GameData out;
        std::string error;
        SaveReader reader;
        ASSERT_TRUE(
            Database::FromJson(std::string(R"({"setting":{"cameraSpeed":)") + c.stored + "}}", out, error, reader));
        EXPECT_FLOAT_EQ(out.setting.cameraSpeed, c.read);
        EXPECT_EQ(reader.Faults().size(), c.fault ? 1u : 0u);
    }
    // Locals are destroyed in reverse order, so extra goes before w. Clearing the pointer keeps w
    // from holding an address that is no longer valid while it is torn down.
    w.game.extraFeatureConfig = nullptr;
}

// Each row: a document with something this build does not know at the pointer; it is written
// back exactly as it was stored, and what it knows around it is read as usual.
TEST(DatabaseTest, WhatThisBuildDoesNotKnowIsWrittenBackUnchanged) {
    DataWorld w;
    struct Case {
        const char* where;
        std::string text;
    };
    // The unknown part sits at a different depth in each row: at the top, in a known record, in
    // the value of a map entry, in the second element of a list, or as a map key that is not in
    // the enum. 18446744073709551615 is the largest unsigned 64-bit number, so passing it through
    // a double or a signed integer would change it.
    const Case cases[] = {
        {"/future", R"({"future":{"x":[1,{"y":null}],"big":18446744073709551615,"f":0.1},"user":{"money":7}})"},
        {"/setting/subtitles", R"({"setting":{"subtitles":true},"user":{"money":7}})"},
        {"/user/petName", R"({"user":{"money":7,"petName":"Rex \"Jr\" \u00e9"}})"},
        {"/user/plantAreaMap/Curve/soil",
         R"({"user":{"money":7,"plantAreaMap":{"Curve":{"soil":"wet","isUnlocked":true}}}})"},
        {"/user/plantAreaMap/Curve/plantMap/0_0/hatchables/1/shine",
         R"({"user":{"money":7,"plantAreaMap":{"Curve":{"plantMap":{"0_0":{"hatchables":[{"id":1},{"id":2,"shine":2}]}}}}}})"},
        {"/user/skinTabViewMap/Cape", R"({"user":{"money":7,"skinTabViewMap":{"Shirt":true,"Cape":true}}})"},
        {"/user/inventoryData/characterSkinDataMap/Grandma",
         R"({"user":{"money":7,"inventoryData":{"characterSkinDataMap":{"Grandma":{"currentSkinMap":{"Hair":"g1"}}}}}})"},
        {"/user/inventoryData/characterSkinDataMap/Baby/currentSkinMap/Cape",
         R"({"user":{"money":7,"inventoryData":{"characterSkinDataMap":{"Baby":{"currentSkinMap":{"Hair":"b1","Cape":"c2"}}}}}})"},
        {"/treasureData/keyQuantityMap/Platinum",
         R"({"user":{"money":7},"treasureData":{"keyQuantityMap":{"Platinum":3}}})"},
        {"/user/levelWinRateDataMap/tenth", R"({"user":{"money":7,"levelWinRateDataMap":{"tenth":{"playCount":1}}}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        GameData out;
        std::string error;
        SaveReader reader;
        ASSERT_TRUE(Database::FromJson(c.text, out, error, reader)) << error;
        // Something unknown is not a fault, since it is carried along and nothing of it is lost.
        EXPECT_TRUE(reader.Faults().empty()) << reader.Error();
        EXPECT_EQ(out.user.money, 7);
        const std::string written = Database::ToJson(out);
        // ordered_json keeps members in the order of the text. The plain json type sorts them, so
        // a changed order would not show in the dumps compared below.
        const auto before = nlohmann::ordered_json::parse(c.text);
        const auto after = nlohmann::ordered_json::parse(written);
        const nlohmann::ordered_json::json_pointer at(c.where);
        // Looked for first, because at() throws when the pointer leads nowhere; this way a lost
        // member fails with the written text in the message.
        ASSERT_TRUE(after.contains(at)) << written;
        EXPECT_EQ(after.at(at), before.at(at));
        EXPECT_EQ(after.at(at).dump(), before.at(at).dump());
        // And again: a second round trip changes nothing.
        GameData again;
        ASSERT_TRUE(Database::FromJson(written, again));
        EXPECT_EQ(again, out);
        EXPECT_EQ(Database::ToJson(again), written);
    }
    // The known keys of a dictionary with an unknown one are read as usual.
    const GameData d = Read(R"({"user":{"skinTabViewMap":{"Shirt":true,"Cape":true,"Hair":false}}})");
    // Cape is kept for writing but does not count as an entry, so code that goes through the map
    // sees only keys it knows.
    EXPECT_EQ(d.user.skinTabViewMap.Count(), 2u);
    EXPECT_TRUE(*d.user.skinTabViewMap.Find(SkinType::Shirt));
}

// Each row: the fresh game's document with records taken out or set to null; each is logged by
// its path and starts from its defaults; nothing is lost, so nothing is kept aside.
TEST(DatabaseTest, ARecordTheSaveDoesNotHoldIsNamedAndStartsFromItsDefaults) {
    DataWorld w;
    struct Case {
        std::vector<std::string> removed;  // pointers
        std::vector<std::string> nulled;
        std::vector<std::string> missing;
    };
    // Missing records are listed in the order of the tree, not in the order a row removes them:
    // plantStockData comes before inventoryData. When the whole user record is gone, it is named
    // alone, without the records inside it.
    const Case cases[] = {
        {{}, {}, {}},
        {{"/breakAdsData"}, {}, {"/breakAdsData"}},
        {{}, {"/magicBeanData"}, {"/magicBeanData"}},
        {{"/user/inventoryData", "/user/plantStockData"}, {}, {"/user/plantStockData", "/user/inventoryData"}},
        {{"/user"}, {"/setting"}, {"/setting", "/user"}},
    };
    for (const auto& c : cases) {
        auto doc = nlohmann::ordered_json::parse(Golden());
        for (const auto& p : c.removed) {
            const nlohmann::ordered_json::json_pointer at(p);
            // Erasing works on the object that holds the member, so the parent is looked up and
            // the last name of the pointer is removed from it.
            doc.at(at.parent_pointer()).erase(at.back());
        }
        for (const auto& p : c.nulled) doc[nlohmann::ordered_json::json_pointer(p)] = nullptr;
        SCOPED_TRACE(doc.dump().substr(0, 80));
        GameData out;
        std::string error;
        SaveReader reader;
        ASSERT_TRUE(Database::FromJson(doc.dump(), out, error, reader)) << error;
        EXPECT_EQ(reader.MissingRecords(), c.missing);
        EXPECT_TRUE(reader.Faults().empty());
        // The golden document holds only defaults, so a record that starts from its defaults gives
        // back the complete fresh tree.
        EXPECT_EQ(out, GameData());
    }
    test::TempDir dir;
    {
        DataWorld stored({.dataDir = dir.Path()});
        auto doc = nlohmann::ordered_json::parse(Golden());
        doc.erase("breakAdsData");
        // A value other than the default shows that the stored game was loaded and not replaced by
        // a fresh one.
        doc["user"]["money"] = 12;
        engine::Prefs::Current().SetDocument(Database::dataKey, doc.dump());
        // SetDocument changes the store in memory; Save puts it on disk, where the next world
        // finds it.
        ASSERT_TRUE(engine::Prefs::Current().Save());
    }
    DataWorld again({.dataDir = dir.Path()});
    // The capture has to exist before LoadData runs, because the warning is logged during the
    // load.
    engine::LogCapture log;
    const auto loaded = Database::LoadData();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->user.money, 12);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "the saved game has no /breakAdsData record; it starts from its defaults"));
    EXPECT_FALSE(engine::Prefs::Current().HasKey(Database::backupKey));
}

// A save with numbers out of range and members this build does not know, loaded and saved as a
// run does: a warning names each value with what is used instead, the stored game is kept aside
// as it was, and the new save holds the clamped values and every unknown member.
TEST(DatabaseTest, ASaveOutOfRangeAndFromANewerBuildIsClampedKeptAsideAndLosesNothing) {
    test::TempDir dir;
    // The backup is later compared with this text as a string, so its spacing, order of members
    // and number forms all matter.
    const std::string stored =
        R"({"setting":{"soundVolume":3,"musicVolume":-0.5,"cameraSpeed":9,"subtitles":{"size":2}},)"
        R"("user":{"money":40,"petName":"Rex","skinTabViewMap":{"Cape":true}},)"
        R"("userLevelData":{"timePlayCurrentLevel":-12},"gardenData":{"beds":[1,2]}})";
    {
        DataWorld w({.dataDir = dir.Path()});
        engine::Prefs::Current().SetDocument(Database::dataKey, stored);
        ASSERT_TRUE(engine::Prefs::Current().Save());
    }
    {
        DataWorld w({.dataDir = dir.Path()});
        engine::LogCapture log;
        const auto loaded = Database::LoadData();
        ASSERT_NE(loaded, nullptr);
        for (const char* line :
             {"the saved game: /setting/soundVolume: 3 is out of range (0 to 1); 1 is used instead",
              "the saved game: /setting/musicVolume: -0.5 is out of range (0 to 1); 0 is used instead",
              "the saved game: /setting/cameraSpeed: 9 is out of range (0.15 to 0.45); 0.45 is used "
              "instead",
              "the saved game: /userLevelData/timePlayCurrentLevel: -12 is out of range (at least 0); "
              "0 is used instead"}) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, line)) << line;
        }
        // The four are the two volumes, the camera speed and the play time. The unknown members
        // subtitles, petName, Cape and gardenData are not counted.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "4 values took defaults or were clamped"));
        // The backup holds the text from before the clamping, with the 3 and the -0.5 still in it,
        // so the player's old values can be recovered.
        EXPECT_EQ(engine::Prefs::Current().GetString(Database::backupKey), stored);
        EXPECT_FLOAT_EQ(loaded->setting.soundVolume, 1);
        EXPECT_FLOAT_EQ(loaded->setting.musicVolume, 0);
        EXPECT_NEAR(loaded->setting.cameraSpeed, 0.45f, 1e-6f);
        EXPECT_FLOAT_EQ(loaded->userLevelData.timePlayCurrentLevel, 0);
        EXPECT_EQ(loaded->user.money, 40);
        // The loaded tree itself is saved, since the unknown members travel inside it; a fresh
        // tree with the known values copied over would drop them.
        ASSERT_TRUE(Database::SaveData(*loaded));
    }
    // Parsed straight from the file, past the preferences class, to see what is really on disk.
    // The game lies there as a JSON object, while the backup is a string holding the old text.
    std::ifstream in(dir.Path() + "/prefs.json", std::ios::binary);
    const auto prefs = nlohmann::json::parse(in);
    const auto& game = prefs["GameData"];
    EXPECT_EQ(game["setting"]["soundVolume"], 1.0);
    EXPECT_EQ(game["setting"]["musicVolume"], 0.0);
    // The limit is the float sum 0.15f + 0.3f, so read as a double it need not equal 0.45 exactly.
    EXPECT_NEAR(game["setting"]["cameraSpeed"].get<double>(), 0.45, 1e-6);
    EXPECT_EQ(game["userLevelData"]["timePlayCurrentLevel"], 0.0);
    EXPECT_EQ(game["setting"]["subtitles"], nlohmann::json::parse(R"({"size":2})"));
    EXPECT_EQ(game["user"]["petName"], "Rex");
    EXPECT_EQ(game["user"]["skinTabViewMap"]["Cape"], true);
    EXPECT_EQ(game["gardenData"], nlohmann::json::parse(R"({"beds":[1,2]})"));
    EXPECT_EQ(prefs["GameData.bak"], stored);
}

TEST(DatabaseTest, EveryStoredFormIsReadOrKeptAsideAndNothingIsLost) {
    struct Case {
        const char* name;
        std::function<void(engine::Prefs&)> store;
        bool loads;        // a game comes back
        int money;         // its money when it does
        std::string kept;  // the text kept under "GameData.bak" ("" for none)
    };
    // A game may be stored as a document or as a string of JSON, and both load with nothing kept
    // aside. A number, a list or a broken text gives no game, but its text is kept. With one bad
    // member the game loads with that member at its default, so money is 0, and the stored text is
    // kept as well.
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
        // LoadData returns null when there is no game to give, and the caller has to start a fresh
        // one. The rows expect a null exactly where loads is false.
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
        // The test does not save after LoadData, so LoadData has to write the backup out itself.
        // If it stayed in memory, a crash before the next save would lose it.
        EXPECT_EQ(engine::Prefs::Current().GetString(Database::backupKey), c.kept);
    }
}

TEST(DatabaseTest, EveryUnreadableSaveIsKeptUpToTheLimitThenTheOldestGoes) {
    test::TempDir dir;
    // Two more than the limit, so a kept save has to make room twice.
    const int saves = Database::kMaxBackups + 2;
    for (int i = 1; i <= saves; ++i) {
        // Each round opens the store again, as a new run of the game would, so the saves kept so
        // far have to be found on disk.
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
        // Each save over the limit pushes out the first, moves the others down one slot and goes
        // in last. With two over, slot n holds save n + 2, so slot 1 has "bad 3" and the last slot
        // has the newest.
        EXPECT_EQ(prefs.GetString(Database::BackupKey(n)), "bad " + std::to_string(n + saves - Database::kMaxBackups));
    }
    EXPECT_FALSE(prefs.HasKey(Database::BackupKey(Database::kMaxBackups + 1)));
    // The last round stored a fresh game after its bad text, so this load succeeds and leaves the
    // backups checked above as they are.
    EXPECT_NE(Database::LoadData(), nullptr);
}

TEST(DatabaseTest, AFailedSaveIsReportedAndCounted) {
    test::TempDir dir;
    // The world opens on a path where nothing stands yet, and the next line puts a plain file
    // there. No file can be created below a plain file, so the save has to fail whatever the
    // user's rights are.
    DataWorld w({.dataDir = dir.Path() + "/prefs-is-a-file"});
    dir.Write("prefs-is-a-file", "x");
    engine::LogCapture log;
    EXPECT_FALSE(Database::SaveData(GameData()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the game could not be saved"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not write"));
    // The failure is counted as well as logged, so code that ignores the result of SaveData can
    // still learn of it.
    EXPECT_EQ(engine::Prefs::Current().FailedSaves(), 1);
}

TEST(DatabaseTest, AGameKilledWhileSavingLeavesAWholeSave) {
    test::TempDir dir;
    // The writer is a separate process because SIGKILL cannot be caught: it ends the child
    // wherever it happens to be, with no destructor run and no buffer flushed.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DataWorld w({.dataDir = dir.Path()});
        GameData big = savetest::FilledGameData(10);
        // The loop has no end, so the child does not run on into the parent's checks or the
        // remaining tests; only the kill stops it.
        for (int i = 0;; ++i) {
            big.user.money = i;
            Database::SaveData(big);
        }
    }
    // Let a few saves complete, then kill the writer in the middle of one.
    const std::string file = dir.Path() + "/prefs.json";
    // Waits at most 500 * 10 ms, or 5 seconds, for the first finished save, so a child that fails
    // to start cannot hang the test.
    for (int i = 0; i < 500 && !std::filesystem::exists(file); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    kill(child, SIGKILL);
    int status = 0;
    // Collects the dead child. After this nothing writes to the folder any more, so the load below
    // sees exactly what the kill left.
    waitpid(child, &status, 0);
    DataWorld w({.dataDir = dir.Path()});
    // On a slow machine the child may be killed before its first save. That says nothing about
    // whether saves are whole, so the test is skipped and not failed.
    if (!engine::Prefs::Current().HasKey(Database::dataKey)) GTEST_SKIP() << "the child saved nothing in time";
    const auto loaded = Database::LoadData();
    ASSERT_NE(loaded, nullptr);
    // The filled game has four plant areas. A save cut off in the middle would be unreadable, or
    // would leave a backup behind, which the next check rules out.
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
    // The file has to be in place before the world opens on the folder.
    dir.Write("prefs.json", s.str());
    DataWorld w({.dataDir = dir.Path()});
    const auto loaded = Database::LoadData();
    ASSERT_NE(loaded, nullptr);
    // The stored file and FilledGameData describe the same game, so a change to what that function
    // builds needs the same change in the file.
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
