/*
 * Checks the name list behind ranks and random names, and the straightening of curves. The name
 * tests reach the list through the configuration manager: the game configuration links to the
 * extra-feature one, which links to a text asset that is parsed when first needed. After that the
 * parsed names are used, so a test must set its text before the first read. The curve test needs
 * no world and compares the rewritten tangents directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "QuorlinSDK/Scripts/Utilities/Utils.h"
#include "Scripts/Config/ConfigManager.h"
#include "engine/content/LoadContext.h"
#include "engine/content/TextAsset.h"
#include "support/TestWorld.h"

namespace {

// A configuration built in code whose extra-feature config holds the given name list.
struct NamesFixture {
    // Runs after the members are built, so the world already stands when the manager is asked for.
    // The configuration then points at members of this fixture, so names must be read while it
    // lives.
    explicit NamesFixture(const std::string& text) {
        list.text = text;
        list.path = "config/names.json";
        extra.nameList = &list;
        game.extraFeatureConfig = &extra;
        ConfigManager::Instance()->gameCfg = &game;
    }
    test::TestWorld world;
    engine::LogCapture log;
    engine::TextAsset list;
    ExtraFeatureConfig extra;
    GameConfig game;
};

const char* kFive = R"({"names": ["Ann", "Ben", "Cy", "Dee", "Eve"]})";

TEST(UtilsNamesTest, TheShippedListParsesAndRanksKeepTheirNames) {
    test::TestWorld world({.contentDir = HEARTH_CONTENT_DIR});
    const Utils::NamesList* list = Utils::CurrentNamesList();
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->names.size(), 10u);
    const int count = static_cast<int>(list->names.size());
    EXPECT_EQ(Utils::GetNameByRank(3), list->names[3]);
    // Ranks past the end wrap round by the size of the list, so this lands on entry 3 again.
    EXPECT_EQ(Utils::GetNameByRank(3 + count), list->names[3]);
    EXPECT_EQ(Utils::GetNameByRank(3), Utils::GetNameByRank(3));
}

TEST(UtilsNamesTest, RandomNamesAreDistinctDrawsAndAskingForTooManyFails) {
    NamesFixture fx(kFive);
    const std::set<std::string> all{"Ann", "Ben", "Cy", "Dee", "Eve"};
    EXPECT_TRUE(all.count(Utils::GetRandomName()));

    const auto three = Utils::GetRandomNames(3);
    ASSERT_TRUE(three.has_value());
    ASSERT_EQ(three->size(), 3u);
    // A set drops duplicates, so a size of 3 means three different names.
    EXPECT_EQ(std::set<std::string>(three->begin(), three->end()).size(), 3u);
    for (const auto& name : *three) EXPECT_TRUE(all.count(name)) << name;

    const auto five = Utils::GetRandomNames(5);
    ASSERT_TRUE(five.has_value());
    EXPECT_EQ(std::set<std::string>(five->begin(), five->end()), all);
    EXPECT_EQ(Utils::CurrentNamesList()->names.size(), 5u);  // draws come from a copy

    // Six distinct names can't come from five, so there is no value at all rather than a shorter
    // list. Asking for zero, below, succeeds with an empty list.
    EXPECT_FALSE(Utils::GetRandomNames(6).has_value());
    EXPECT_TRUE(fx.log.Contains(engine::LogLevel::Error, "Asking for more random names than there actually are!"));
    EXPECT_EQ(Utils::GetRandomNames(0), std::vector<std::string>{});
}

TEST(UtilsNamesTest, TheListIsParsedOnceAndAMissingOneIsLookedForAgain) {
    NamesFixture fx(kFive);
    fx.extra.nameList = nullptr;
    // With no list set, the lookups fall back to null, an empty string or no value instead of
    // throwing. The miss is not kept, so setting the list below is enough to make it work.
    EXPECT_EQ(Utils::CurrentNamesList(), nullptr);
    EXPECT_EQ(Utils::GetNameByRank(1), "");
    EXPECT_EQ(Utils::GetRandomName(), "");
    EXPECT_FALSE(Utils::GetRandomNames(1).has_value());

    fx.extra.nameList = &fx.list;
    ASSERT_NE(Utils::CurrentNamesList(), nullptr);
    // Rank 6 in a list of five wraps to index 1, the second name.
    EXPECT_EQ(Utils::GetNameByRank(6), "Ben");
    fx.list.text = R"({"names": ["Zed"]})";
    EXPECT_EQ(Utils::GetNameByRank(6), "Ben");  // kept for the run
}

TEST(UtilsNamesTest, AListThatDoesNotParseIsBrokenContent) {
    // In turn: text that is not JSON, a root that is not an object, names that are not an array,
    // and one entry that is not a string. A single bad entry rejects the whole list.
    for (const char* text : {"{not json", R"(["Ann"])", R"({"names": "Ann"})", R"({"names": ["Ann", 2]})"}) {
        NamesFixture fx(text);
        EXPECT_THROW(Utils::CurrentNamesList(), engine::ContentError) << text;
    }
}

TEST(UtilsCurveTest, SetCurveLinearJoinsEveryKeyToItsNeighboursByStraightLines) {
    // A key holds time, value, incoming tangent and outgoing tangent. The old tangents are
    // replaced by the slopes between neighbours: 2 / 1 = 2, then 0 / 2 = 0, then -2 / 1 = -2. The
    // outer sides of the first and last key have no neighbour and become 0.
    engine::Curve curve({{0, 0, 5, -3}, {1, 2, 7, 7}, {3, 2, -1, 4}, {4, 0, 9, 9}});
    Utils::SetCurveLinear(curve);
    const std::vector<engine::CurveKey> expected = {{0, 0, 0, 2}, {1, 2, 2, 0}, {3, 2, 0, -2}, {4, 0, -2, 0}};
    EXPECT_EQ(curve.Keys(), expected);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
    // The midpoint alone would not prove a line, since a smooth ease from 0 to 2 also passes
    // through 1 there; at a quarter it would give about 0.31.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 1);

    // Two keys share time 1, so the slope between them would be 5 divided by 0; the tangents must
    // still be finite.
    engine::Curve step({{0, 0, 1, 1}, {1, 0, 1, 1}, {1, 5, 1, 1}});
    Utils::SetCurveLinear(step);
    for (const auto& key : step.Keys()) EXPECT_TRUE(std::isfinite(key.inTangent) && std::isfinite(key.outTangent));
}

}  // namespace
