/*
 * Checks a picker that draws items with chances in proportion to their weights. Create validates
 * the list and returns null with an error text when it refuses; its flags decide whether weights
 * are checked and whether the list is copied or shared. The total weight is fixed at creation, and
 * each pick rolls within that total and walks the items, subtracting weights. Seeding the
 * generator makes the draws repeatable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Scripts/Utils/RandomWeightedPicker.h"
#include "engine/core/Log.h"

namespace {

struct Item : IWeighted {
    int id = 0;
    float weight = 1;
    Item(int i, float w) : id(i), weight(w) {}
    float Weight() const override { return weight; }
};

// Reads each pick without checking it, so the picker must hold at least one item with a positive
// weight.
std::vector<int> Picks(RandomWeightedPicker<Item>& picker, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(picker.PickAnItem()->id);
    return out;
}

TEST(RandomWeightedPickerTest, RefusesMissingEmptyAndNonPositiveWeights) {
    engine::LogCapture log;
    const std::vector<Item> empty;
    const std::vector<Item> zero = {{1, 1}, {2, 0}};
    const std::vector<Item> negative = {{1, -1}, {2, 2}};
    const std::vector<Item> notANumber = {{1, 1}, {2, std::nanf("")}};
    const std::vector<Item> infinite = {{1, std::numeric_limits<float>::infinity()}};
    // Each weight is finite on its own, but their sum of 6e38 exceeds the float maximum of about
    // 3.4e38.
    const std::vector<Item> tooMuch = {{1, 3e38f}, {2, 3e38f}};
    struct Case {
        const std::vector<Item>* items;
        const char* error;
    };
    const Case cases[] = {
        {nullptr, "Value cannot be null. (Parameter 'items')"},
        {&empty, "items cannot be empty"},
        {&zero, "There exists some items with a non positive weight"},
        {&negative, "There exists some items with a non positive weight"},
        {&notANumber, "There exists some items with a weight that is not a finite number"},
        {&infinite, "There exists some items with a weight that is not a finite number"},
        {&tooMuch, "The weights add up to more than a float holds"},
    };
    for (const auto& c : cases) {
        std::string error;
        // Each refusal has to show twice: as a null picker and as the exact text written through
        // the last argument.
        EXPECT_EQ(RandomWeightedPicker<Item>::Create(c.items, true, true, &error), nullptr);
        EXPECT_EQ(error, c.error);
    }
    // Without the check the same weights are accepted.
    EXPECT_NE(RandomWeightedPicker<Item>::Create(&zero, false), nullptr);
}

TEST(RandomWeightedPickerTest, ChancesFollowTheWeights) {
    const std::vector<Item> items = {{1, 1}, {2, 3}};
    auto picker = RandomWeightedPicker<Item>::Create(&items);
    ASSERT_NE(picker, nullptr);
    EXPECT_FLOAT_EQ(picker->TotalWeight(), 4);
    picker->ResetRandomGenerator(7);
    int first = 0;
    for (int i = 0; i < 4000; ++i) first += picker->PickAnItem()->id == 1;
    // Item 1 holds 1 of the total 4, so 4000 picks give about 1000. The spread is about 27, so 100
    // is ample, and the fixed seed keeps the result the same on each run.
    EXPECT_NEAR(first, 1000, 100);
}

TEST(RandomWeightedPickerTest, TheSameSeedGivesTheSamePicks) {
    const std::vector<Item> items = {{1, 1}, {2, 2}, {3, 0.5f}, {4, 4}};
    auto a = RandomWeightedPicker<Item>::Create(&items);
    auto b = RandomWeightedPicker<Item>::Create(&items);
    a->ResetRandomGenerator(42);
    b->ResetRandomGenerator(42);
    const auto picksA = Picks(*a, 50);
    EXPECT_EQ(picksA, Picks(*b, 50));
    // A different seed has to change the sequence, otherwise the equality above would also hold
    // for a picker that ignores its seed.
    b->ResetRandomGenerator(43);
    EXPECT_NE(picksA, Picks(*b, 50));
}

TEST(RandomWeightedPickerTest, ZeroWeightsAreNeverPickedWithoutTheCheck) {
    // The zeros stand at both ends, where a roll at the very edge of the range could wrongly land
    // on them.
    const std::vector<Item> items = {{1, 0}, {2, 1}, {3, 0}};
    auto picker = RandomWeightedPicker<Item>::Create(&items, false);
    for (int id : Picks(*picker, 200)) EXPECT_EQ(id, 2);
}

TEST(RandomWeightedPickerTest, ARollLeftPastTheLastItemTakesTheLastPositiveWeight) {
    // Weights summing to 0 leave every roll at 0, which no subtraction takes below 0.
    const std::vector<Item> items = {{1, -1}, {2, 1}, {3, 0}};
    auto picker = RandomWeightedPicker<Item>::Create(&items, false);
    // From a roll of 0, subtracting -1 gives 1, then 1 gives 0, then 0 leaves 0, so the walk ends
    // without a hit. The fallback skips item 3, whose weight is 0, and takes item 2.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(picker->PickAnItem()->id, 2);

    const std::vector<Item> nothing = {{1, 0}, {2, 0}};
    // With no positive weight there is nothing to fall back on, so the pick is empty.
    EXPECT_FALSE(RandomWeightedPicker<Item>::Create(&nothing, false)->PickAnItem().has_value());
}

TEST(RandomWeightedPickerTest, ASharedListIsSeenByPicksButNotByTheTotal) {
    std::vector<Item> items = {{1, 1}};
    // With the last flag false the picker reads the caller's vector on each pick, so that vector
    // has to outlive it; with true it keeps a copy of its own.
    auto shared = RandomWeightedPicker<Item>::Create(&items, true, false);
    auto copied = RandomWeightedPicker<Item>::Create(&items, true, true);
    items[0].id = 9;
    // This may move the elements in memory, so the shared picker has to go through the vector and
    // not hold on to its old storage.
    items.push_back({2, 5});
    EXPECT_FLOAT_EQ(shared->TotalWeight(), 1);
    // The total is still 1 although the weights now add up to 6. The first item's weight of 1
    // covers that whole range, so the added item is out of reach, while the changed id is seen.
    EXPECT_EQ(shared->PickAnItem()->id, 9);
    EXPECT_EQ(copied->PickAnItem()->id, 1);
}

TEST(RandomWeightedPickerTest, PicksThroughPointers) {
    Item a{1, 1}, b{2, 1};
    const std::vector<Item*> items = {&a, &b};
    // The weights are read through the pointers, and a pick returns the caller's own pointer, so
    // the items have to outlive the picker.
    auto picker = RandomWeightedPicker<Item*>::Create(&items);
    ASSERT_NE(picker, nullptr);
    const auto picked = picker->PickAnItem();
    ASSERT_TRUE(picked.has_value());
    EXPECT_TRUE(*picked == &a || *picked == &b);
}

}  // namespace
