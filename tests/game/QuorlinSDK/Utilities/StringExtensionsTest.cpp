/*
 * Checks the splitting of names at an underscore, the parsing of enum names, and the helpers that
 * shuffle or draw random values. The text tests run tables in which null is a case of its own
 * beside the empty string. The random tests share one global generator, so they seed it before
 * drawing; their results then don't depend on which test ran earlier.
 */
#include <gtest/gtest.h>

#include "QuorlinSDK/Scripts/Utilities/Int2.h"
#include "QuorlinSDK/Scripts/Utilities/RandomValue.h"
#include "QuorlinSDK/Scripts/Utilities/StringExtensions.h"
#include "engine/core/Enum.h"

namespace {

ENGINE_ENUM(Snack, int, None = 0, Cookie = 1, Apple = 2)

TEST(StringExtensionsTest, SplitsAtTheFirstUnderscore) {
    struct Case {
        const char* text;
        const char* prefix;
        const char* content;
    };
    // Text without an underscore has neither part: "Cat" gives two empty strings, not a prefix of
    // "Cat". Later underscores stay in the content, so "A_B_C" gives "A" and "B_C".
    const Case cases[] = {
        {"Cat_Food", "Cat", "Food"}, {"Cat", "", ""},     {"_Food", "", "Food"}, {"A_B_C", "A", "B_C"}, {"", "", ""},
        {nullptr, "", ""},           {"Cat_", "Cat", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(absent)");
        EXPECT_EQ(StringExtensions::GetPrefix(c.text), c.prefix);
        EXPECT_EQ(StringExtensions::GetContent(c.text), c.content);
    }
}

TEST(StringExtensionsTest, ParsesEnumNamesIgnoringCaseElseNone) {
    struct Case {
        const char* text;
        Snack value;
    };
    // Only names count: "1" is refused although Cookie has that value, and the trailing space in
    // "Cookie " is not trimmed.
    const Case cases[] = {
        {"Cookie", Snack::Cookie}, {"cOOKIE", Snack::Cookie}, {"apple", Snack::Apple}, {"Pear", Snack::None},
        {"", Snack::None},         {nullptr, Snack::None},    {"1", Snack::None},      {"Cookie ", Snack::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(absent)");
        EXPECT_EQ(StringExtensions::ToEnum<Snack>(c.text), c.value);
        EXPECT_EQ(StringExtensions::IsEnum<Snack>(c.text), c.value != Snack::None);
    }
    // A real name, yet refused: callers can't use IsEnum to tell the zero entry from an unknown
    // word.
    EXPECT_FALSE(StringExtensions::IsEnum<Snack>("none"));
}

TEST(TyvTest, ShuffleOfFewerThanTwoDrawsNothing) {
    for (size_t n : {0u, 1u}) {
        std::vector<int> list(n, 5);
        engine::Random::Global().Seed(3);
        Tyv::Shuffle(list);
        // Compared with the first draw after a fresh seed of 3. Had Shuffle drawn anything, this
        // would be a later number of the sequence.
        const int next = engine::Random::Global().Range(0, 1000000);
        engine::Random::Global().Seed(3);
        EXPECT_EQ(next, engine::Random::Global().Range(0, 1000000));
        EXPECT_EQ(list, std::vector<int>(n, 5));
    }
}

TEST(TyvTest, ShuffleKeepsTheElementsAndRepeatsWithTheSeed) {
    std::vector<int> a = {1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> b = a;
    engine::Random::Global().Seed(11);
    Tyv::Shuffle(a);
    engine::Random::Global().Seed(11);
    Tyv::Shuffle(b);
    EXPECT_EQ(a, b);
    // Sorting undoes the shuffle, so a lost or doubled element would show here.
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(TyvTest, RangesIncludeBothFloatEndsAndExcludeTheTopWholeNumber) {
    engine::Random::Global().Seed(5);
    const RandomValue value{2, 3};
    // The top is excluded, so (1, 3) yields 1 or 2. The loop draws often enough to see both, and
    // the fixed seed makes the outcome repeat.
    const Tyv::ValueIntObject whole(1, 3);
    bool sawOne = false, sawTwo = false;
    for (int i = 0; i < 200; ++i) {
        const float v = value.GetValue();
        EXPECT_GE(v, 2);
        EXPECT_LE(v, 3);
        const int w = whole.GetValue();
        EXPECT_TRUE(w == 1 || w == 2) << w;
        sawOne |= w == 1;
        sawTwo |= w == 2;
    }
    EXPECT_TRUE(sawOne && sawTwo);
    // With equal ends the value itself comes back, even for whole numbers, where leaving out the
    // top would leave nothing to draw.
    EXPECT_EQ(Tyv::ValueObject(4, 4).GetValue(), 4);
    EXPECT_EQ(Tyv::ValueIntObject(4, 4).GetValue(), 4);
}

TEST(Int2Test, StartsAtZero) {
    EXPECT_EQ(Int2(), Int2(0, 0));
    EXPECT_EQ(Int2(3, -1).y, -1);
}

}  // namespace
