/*
 * Moves a small target in and out of a trigger box and records the game time of each event the
 * scanner raises for it. The fixture sets up the scanner, its listener and the parked target;
 * Enter and Leave only move the target, so nothing is noticed until the world steps. The tests
 * cover raising at once, raising after a delay, restarting that delay, and the box's placement
 * under a transform.
 */
#include <gtest/gtest.h>

#include "Scripts/Utils/Helper/BoxScanner.h"
#include "engine/core/Time.h"
#include "support/PhysicsScene.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

constexpr int kTargetLayer = 3;

// A scanner box of 2 m at the origin, and a small box on the scanned layer parked outside it.
class BoxScannerTest : public ::testing::Test {
protected:
    BoxScannerTest() {
        SceneObject* obj = CreateObject("Scanner");
        box = obj->AddComponent<BoxCollider>();
        box->size = {2, 2, 2};
        box->isTrigger = true;
        scanner = obj->AddComponent<BoxScanner>();
        scanner->boxCollider = box;
        // The scanner takes a bit mask while an object carries a layer number: layer 3 is bit
        // value 8.
        scanner->targetLayer = 1u << kTargetLayer;
        scanner->onTrigger.AddListener(this, [this](SceneObject* found) {
            if (found == target) raisedAt.push_back(Time::GameTime());
        });
        target = test::StaticBox("Target", kOutside, {0.2f, 0.2f, 0.2f});
        target->layer = kTargetLayer;
        world.Step();
    }
    void Enter() {
        target->GetTransform().SetPosition({0, 0, 0});
        // Taken at the moment of the move, so delays are measured from the latest entry.
        enteredAt = Time::GameTime();
    }
    void Leave() { target->GetTransform().SetPosition(kOutside); }

    const Vec3 kOutside{10, 0, 0};
    test::TestWorld world;
    BoxCollider* box;
    BoxScanner* scanner;
    SceneObject* target;
    std::vector<double> raisedAt;
    double enteredAt = 0;
};

TEST_F(BoxScannerTest, InstantTriggerRaisesOnEveryFrameInside) {
    Enter();
    world.Step(5);
    EXPECT_EQ(raisedAt.size(), 5u);
    Leave();
    world.Step(5);
    EXPECT_EQ(raisedAt.size(), 5u);
}

TEST_F(BoxScannerTest, AnObjectThatStaysRaisesFromTheTriggerTimeOnEveryFrame) {
    scanner->instantTrigger = false;
    scanner->triggerTime = 1;
    Enter();
    // The first second is the wait, which leaves 0.5 s of raising: about 25 events.
    world.StepSeconds(1.5);
    ASSERT_FALSE(raisedAt.empty());
    EXPECT_NEAR(raisedAt.front() - enteredAt, 1.0, 0.05);
    // Every frame from then on, 50 a second.
    EXPECT_NEAR(static_cast<double>(raisedAt.size()), 0.5 * 50, 2);
    for (size_t i = 1; i < raisedAt.size(); ++i) EXPECT_NEAR(raisedAt[i] - raisedAt[i - 1], 0.02, 1e-6);
}

TEST_F(BoxScannerTest, LeavingBeforeTheTriggerTimeStartsTheCountAgain) {
    scanner->instantTrigger = false;
    scanner->triggerTime = 1;
    Enter();
    world.StepSeconds(0.9);
    Leave();
    // The scanner has to run while the target is outside, or the two stays would look like one.
    world.Step(2);
    EXPECT_TRUE(raisedAt.empty());
    Enter();
    world.StepSeconds(0.9);
    EXPECT_TRUE(raisedAt.empty());  // 1.8 s inside in all, but never 1 s at a time
    // This brings the second stay to 1.1 s, just past the trigger time.
    world.StepSeconds(0.2);
    ASSERT_FALSE(raisedAt.empty());
    EXPECT_NEAR(raisedAt.front() - enteredAt, 1.0, 0.05);
}

TEST_F(BoxScannerTest, TheBoxFollowsATurnedScaledObjectWithACentreOffset) {
    box->size = {1, 1, 1};
    box->center = {0, 0, 1};
    Transform& t = box->GetTransform();
    t.SetEulerAngles({0, 90, 0});
    // With the scale, the centre lies at x = 2 and the box spans 1 to 3 in x and -1 to 1 in z. The
    // point at 2.8, 0.8 is inside only if both the offset and the size are scaled.
    t.SetLocalScale({2, 2, 2});
    // The offset turned and scaled: +z becomes +x, twice as far; the box is 2 m wide.
    for (const auto& [where, inside] : std::vector<std::pair<Vec3, bool>>{
             {{2, 0, 0}, true}, {{2.8f, 0, 0.8f}, true}, {{0, 0, -1}, false}, {{0, 0, 1}, false}}) {
        SCOPED_TRACE(::testing::PrintToString(where));
        // Drops the events of the previous position, so each case counts its own single frame.
        raisedAt.clear();
        target->GetTransform().SetPosition(where);
        world.Step();
        EXPECT_EQ(raisedAt.size(), inside ? 1u : 0u);
    }
}

}  // namespace
