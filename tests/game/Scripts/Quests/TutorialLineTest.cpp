/*
 * Checks the guide line drawn between two transforms: it tracks both ends, lies just above the
 * floor below them, and clears itself after 300 seconds or on Hide. The fixture puts a
 * TutorialLine and the LineView it draws through on one object. A test calls Show, steps the world
 * so the line is refreshed, then reads the points back from the view, where a count of zero means
 * hidden.
 */
#include <gtest/gtest.h>

#include "Scripts/Quests/TutorialLine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineView.h"
#include "engine/runtime/World.h"
#include "support/TestWorld.h"

namespace {

// A scene line and two points to lead between; the world runs 50 frames a second.
class TutorialLineTest : public ::testing::Test {
protected:
    TutorialLineTest() {
        engine::SceneObject* obj = world.Scene().CreateObject("Guide line");
        view = obj->AddComponent<engine::LineView>();
        guide = obj->AddComponent<TutorialLine>();
        guide->line = view;
        a = Point("a", {1, 0, 2});
        b = Point("b", {4, 0, -1});
        c = Point("c", {-3, 0, 0});
    }

    engine::SceneObject* Point(const char* name, const engine::Vec3& at) {
        engine::SceneObject* o = world.Scene().CreateObject(name);
        o->GetTransform().SetPosition(at);
        return o;
    }

    test::TestWorld world;
    engine::LineView* view = nullptr;
    TutorialLine* guide = nullptr;
    engine::SceneObject *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(TutorialLineTest, FollowsBothPointsJustAboveThemAndHidesItselfAtTheLimit) {
    EXPECT_EQ(TutorialLine::Instance(), guide);
    guide->Show(a->GetTransform(), b->GetTransform());
    world.Step();
    ASSERT_EQ(view->PositionCount(), 2);
    test::ExpectNear(view->GetPosition(0), {1, 0.03f, 2});
    test::ExpectNear(view->GetPosition(1), {4, 0.03f, -1});
    // Show keeps hold of the transforms rather than their positions, so moving b afterwards moves
    // the drawn end too.
    b->GetTransform().SetPosition({5, 1, 5});
    world.Step();
    test::ExpectNear(view->GetPosition(1), {5, 1.03f, 5});

    // The steps above already count towards the 300 s limit, so 299 s more stays under it and the
    // next second passes it.
    world.StepSeconds(299);
    EXPECT_TRUE(guide->IsShowing());
    world.StepSeconds(1);
    EXPECT_FALSE(guide->IsShowing());
    EXPECT_EQ(view->PositionCount(), 0);
}

// Led from the player's centre, 0.9 m up, the line still lies on the floor: each end drops to the
// first solid surface below its point, and a trigger on the way is passed through.
TEST_F(TutorialLineTest, EachEndLiesOnTheFloorBelowItsPointNotInTheAir) {
    engine::SceneObject* floor = Point("Floor", {0, -0.1f, 0});
    // Centred at -0.1 and 0.2 thick, the floor has its top at height 0, which puts a resting end
    // at 0.03.
    floor->AddComponent<engine::BoxCollider>()->size = {20, 0.2f, 20};
    engine::SceneObject* zone = Point("Zone", {1, 0.5f, 2});
    auto* trigger = zone->AddComponent<engine::BoxCollider>();
    // The trigger fills heights 0.4 to 0.6 right below a's point. Taken for solid ground, it would
    // hold that end near 0.63 instead of 0.03.
    trigger->size = {1, 0.2f, 1};
    trigger->isTrigger = true;
    a->GetTransform().SetPosition({1, 0.9f, 2});
    guide->Show(a->GetTransform(), c->GetTransform());
    world.Step();
    ASSERT_EQ(view->PositionCount(), 2);
    test::ExpectNear(view->GetPosition(0), {1, 0.03f, 2});
    test::ExpectNear(view->GetPosition(1), {-3, 0.03f, 0});
}

TEST_F(TutorialLineTest, ShowAgainRestartsTheLimitAndMovesTheLine) {
    guide->Show(a->GetTransform(), b->GetTransform());
    world.StepSeconds(200);
    guide->Show(c->GetTransform(), b->GetTransform());
    world.StepSeconds(200);  // 400 s since the first Show, 200 s since the second
    ASSERT_TRUE(guide->IsShowing());
    test::ExpectNear(view->GetPosition(0), {-3, 0.03f, 0});
    world.StepSeconds(100);
    EXPECT_FALSE(guide->IsShowing());
}

TEST_F(TutorialLineTest, ADestroyedEndPointFreezesTheLineUntilHide) {
    guide->Show(a->GetTransform(), b->GetTransform());
    world.Step();
    engine::Destroy(b);
    world.Step();
    // Neither this move nor the 400 s after it may change the line: with b gone, both tracking and
    // the time limit stand still.
    a->GetTransform().SetPosition({9, 0, 9});
    world.StepSeconds(400);
    ASSERT_EQ(view->PositionCount(), 2);
    test::ExpectNear(view->GetPosition(0), {1, 0.03f, 2});
    EXPECT_TRUE(guide->IsShowing());
    guide->Hide();
    EXPECT_EQ(view->PositionCount(), 0);
}

}  // namespace
