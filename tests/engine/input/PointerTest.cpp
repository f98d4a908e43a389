#include <gtest/gtest.h>

#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/input/Pointer.h"
#include "engine/input/ScriptedInput.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// What the pointer facade said on one frame.
struct Sample {
    bool down, held, up;
    Vec2 position;
    bool operator==(const Sample&) const = default;
};

// Samples the facade in OnUpdate.
class PointerProbe : public Component {
public:
    std::vector<Sample> samples;
    void OnUpdate() override {
        samples.push_back({Pointer::IsDown(), Pointer::IsHeld(), Pointer::IsUp(), Pointer::Position()});
    }
};

class PointerTest : public ::testing::Test {
protected:
    PointerTest() {
        probe = CreateObject("probe")->AddComponent<PointerProbe>();
        world.Step();
        probe->samples.clear();
    }
    ScriptedInput& Scripted() { return InputSystem::Get().Scripted(); }
    test::TestWorld world;
    PointerProbe* probe = nullptr;
};

TEST_F(PointerTest, TapReportsDownThenUpOnTheNextFrame) {
    Scripted().Tap(Vec2(300, 200));
    world.Step(3);
    const Vec2 p(300, 200);
    EXPECT_EQ(probe->samples,
              (std::vector<Sample>{{true, true, false, p}, {false, false, true, p}, {false, false, false, p}}));
}

TEST_F(PointerTest, DragIsHeldInBetweenAndMovesInEqualSteps) {
    Scripted().Drag(Vec2(0, 0), Vec2(90, 30), 3);
    world.Step(5);
    EXPECT_EQ(probe->samples, (std::vector<Sample>{{true, true, false, {0, 0}},
                                                   {false, true, false, {30, 10}},
                                                   {false, true, false, {60, 20}},
                                                   {false, true, false, {90, 30}},
                                                   {false, false, true, {90, 30}}}));
    // A second gesture on the same pointer waits for the first.
    Scripted().Tap(Vec2(5, 5));
    Scripted().Tap(Vec2(7, 7));
    world.Step(4);
    EXPECT_TRUE(probe->samples[5].down);
    EXPECT_TRUE(probe->samples[6].up);
    EXPECT_TRUE(probe->samples[7].down);
    EXPECT_EQ(probe->samples[7].position, Vec2(7, 7));
}

TEST_F(PointerTest, OnATouchscreenThePrimaryTouchIsThePointer) {
    InputSystem& input = InputSystem::Get();
    Scripted().PointerDown(Vec2(10, 10), 1);
    Scripted().PointerDown(Vec2(500, 500), 2);  // a second finger, same frame
    world.Step();
    EXPECT_TRUE(input.HasTouchscreen());
    EXPECT_EQ(input.PrimaryTouch(), 1);
    EXPECT_EQ(probe->samples.back(), (Sample{true, true, false, {10, 10}}));

    Scripted().PointerUp(Vec2(12, 12), 1);
    world.Step(2);
    EXPECT_EQ(probe->samples[1], (Sample{false, false, true, {12, 12}}));
    // The second finger does not take over; the position stays where the primary lifted.
    EXPECT_EQ(probe->samples[2], (Sample{false, false, false, {12, 12}}));
    EXPECT_EQ(input.PrimaryTouch(), -1);

    // The mouse is tested first: its press counts even while no touch is down.
    Scripted().PointerDown(Vec2(1, 1), kMousePointer);
    world.Step();
    EXPECT_TRUE(probe->samples.back().down);
}

}  // namespace
