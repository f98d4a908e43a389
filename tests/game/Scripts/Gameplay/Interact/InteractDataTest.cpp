/*
 * Checks the record of what a player carries, focuses and views, and the update event that tells
 * others about it. The Assign methods write a value silently, so tests use them to prepare a
 * state; the Set methods, Clear and a release with true raise the event, and PlayerHands records
 * the item passed each time in raisedWith. Carrying is kept apart from holding: the data plays the
 * gesture, while putting the item in the hand is left to other calls. The last test uses the
 * instance from the game's content and starts a level with it.
 */
#include <gtest/gtest.h>

#include "Scripts/Level/LevelManager.h"
#include "support/PlayerHands.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

class InteractDataTest : public ::testing::Test {
protected:
    test::TestWorld world;
    test::PlayerHands hands;
    PickableItemConfig config;
    // Refers to the data inside hands, so it must be declared after hands: members are initialised
    // in the order they are declared.
    InteractData& data = hands.data;
};

TEST_F(InteractDataTest, ReleasingAnActiveToggleableSwitchesItOffPlaysTheReleaseAndRaisesOnce) {
    auto* hose = hands.MakeItem<test::TestToggleItem>("Hose", &config);
    hose->active = true;
    // Assigning raises nothing, so the single entry in raisedWith checked below comes from the
    // release alone.
    data.AssignCarryingItem(hose);

    data.SetCarryingItem(nullptr, false);

    EXPECT_FALSE(hose->active);
    EXPECT_EQ(hose->toggles, 1);
    EXPECT_TRUE(hands.Triggered("Release"));
    EXPECT_FALSE(hands.Triggered("PickRightHand"));
    ASSERT_EQ(hands.raisedWith.size(), 1u);
    EXPECT_EQ(hands.raisedWith[0], nullptr);
    EXPECT_TRUE(data.IsNotCarryingItem());
}

// The release toggles an item just when it is active. Toggling without that check would switch an
// idle hose on as it is let go.
TEST_F(InteractDataTest, AnInactiveToggleableIsLeftAlone) {
    auto* hose = hands.MakeItem<test::TestToggleItem>("Hose", &config);
    data.AssignCarryingItem(hose);
    data.SetCarryingItem(nullptr, true);
    EXPECT_EQ(hose->toggles, 0);
}

TEST_F(InteractDataTest, CarryingAnItemPlaysThePickForItsCarryTypeButDoesNotPutItInTheHand) {
    auto* box = hands.MakeItem("Box", &config);
    box->carryType = CarryType::TwoHand;

    data.SetCarryingItem(box, false);

    EXPECT_EQ(data.CarryingItem(), box);
    EXPECT_TRUE(hands.Triggered("PickTwoHand"));
    EXPECT_EQ(hands.Animator().GetInt("HandPickIndex"), 1);
    // Data and animator have changed, but the item is neither in hand nor parented. Code that
    // relies on SetCarryingItem alone leaves the item where it stood.
    EXPECT_FALSE(box->IsInHand());
    EXPECT_EQ(box->GetTransform().Parent(), nullptr);
    EXPECT_EQ(hands.raisedWith.size(), 1u);
}

TEST_F(InteractDataTest, AnInstantCarryPlaysNoGestureAndStillRaises) {
    auto* toy = hands.MakeItem("Toy", &config);
    // True means instant: the gesture trigger is skipped, while the event still goes out with the
    // new item.
    data.SetCarryingItem(toy, true);
    EXPECT_FALSE(hands.Triggered("PickRightHand"));
    EXPECT_FALSE(toy->IsInHand());
    ASSERT_EQ(hands.raisedWith.size(), 1u);
    EXPECT_EQ(hands.raisedWith[0], toy);
}

TEST_F(InteractDataTest, ClearRaisesOnceWithTheOldItemThenForgetsAllButThePlayer) {
    auto* hose = hands.MakeItem<test::TestToggleItem>("Hose", &config);
    hose->active = true;
    auto* focus = hands.MakeItem("Focus", &config);
    data.AssignCarryingItem(hose);
    data.AssignFocusingItem(focus);
    data.AssignViewingItem(focus);
    data.AssignHighlightType(HighlightInteract::Flicker);
    data.AssignIsInNeighbourArea(true);

    data.Clear();

    ASSERT_EQ(hands.raisedWith.size(), 1u);
    // The event still carries the hose, unlike SetCarryingItem with null, which raises with null.
    // A handler can thus learn from Clear what was being carried.
    EXPECT_EQ(hands.raisedWith[0], hose);
    EXPECT_FALSE(hose->active);
    EXPECT_EQ(data.CarryingItem(), nullptr);
    EXPECT_EQ(data.FocusingItem(), nullptr);
    EXPECT_EQ(data.ViewingItem(), nullptr);
    EXPECT_EQ(data.HighlightType(), HighlightInteract::None);
    EXPECT_FALSE(data.IsInNeighbourArea());
    EXPECT_EQ(data.GetPlayer(), hands.player);
    EXPECT_FALSE(hands.Triggered("Release"));
}

// The count goes from 0 after the setters to 3 after three Set calls, stays at 3 for a release
// with false, and reaches 4 for a release with true.
TEST_F(InteractDataTest, PlainSettersRaiseNothingAndEachSetOperationRaisesOnce) {
    auto* toy = hands.MakeItem("Toy", &config);
    data.AssignCarryingItem(toy);
    data.AssignFocusingItem(toy);
    data.AssignViewingItem(toy);
    data.AssignHighlightType(HighlightInteract::Warning);
    data.AssignIsInNeighbourArea(true);
    data.SetPlayer(hands.player);
    EXPECT_TRUE(hands.raisedWith.empty());

    data.SetFocusItem(nullptr, HighlightInteract::None);
    data.SetViewingItem(nullptr);
    data.SetIsInNeighbourArea(false);
    EXPECT_EQ(hands.raisedWith.size(), 3u);
    data.OnReleaseCarryingItem(false);
    EXPECT_EQ(hands.raisedWith.size(), 3u);
    data.OnReleaseCarryingItem(true);
    EXPECT_EQ(hands.raisedWith.size(), 4u);
}

TEST_F(InteractDataTest, ReferencesReadAsNoneOnceTheirObjectsAreDestroyed) {
    auto* toy = hands.MakeItem("Toy", &config);
    data.SetCarryingItem(toy, true);
    Destroy(&toy->Object());
    // The check comes after a step, so this test promises nothing about the reference between
    // Destroy and that step.
    world.Step();
    EXPECT_TRUE(data.IsNotCarryingItem());
}

TEST_F(InteractDataTest, HandContainersComeFromThePlayersHands) {
    EXPECT_EQ(data.GetCarryItemContainer(CarryType::TwoHand), hands.Container(CarryType::TwoHand));
    EXPECT_NE(data.GetCarryItemContainer(CarryType::TwoHand), nullptr);
    // A carry type for which these hands have no container gives null, which callers must handle.
    EXPECT_EQ(data.GetCarryItemContainer(CarryType::NerfGun), nullptr);
}

// Uses no fixture because this world has to be opened on the real content directory.
TEST(InteractDataContentTest, TheGameHasOneSharedInstanceAndALevelStartsWithEmptyHands) {
    test::TestWorld world(test::TestWorld::Options{.contentDir = HEARTH_CONTENT_DIR});
    InteractData* data = InteractData::FromContent(world.Runtime().GetContent());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data, InteractData::FromContent(world.Runtime().GetContent()));
    ASSERT_NE(data->interactDataUpdateEvent, nullptr);

    PickableItemConfig config;
    // These hands are here just to make the toy. The data under test is the content's instance,
    // not hands.data.
    test::PlayerHands hands;
    auto* toy = hands.MakeItem("Toy", &config);
    data->AssignCarryingItem(toy);
    data->AssignFocusingItem(toy);
    // Both references were filled beforehand, so finding them empty shows that Init clears
    // leftovers in the shared instance.
    LevelManager::Instance()->Init();
    EXPECT_TRUE(data->IsNotCarryingItem());
    EXPECT_EQ(data->FocusingItem(), nullptr);
    EXPECT_EQ(LevelManager::Instance()->interactData, data);
}

}  // namespace
