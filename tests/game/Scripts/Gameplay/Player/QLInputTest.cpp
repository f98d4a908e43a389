/*
 * Feeds scripted pointer events to the input system, steps the world a frame at a time and
 * compares what QLInput reports with a full reading of button state and position. One test uses
 * the mouse, the other a touchscreen, where the primary touch takes the mouse's place.
 */
#include <gtest/gtest.h>

#include "Scripts/Gameplay/Player/QLInput.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "support/TestWorld.h"

namespace {

class QLInputTest : public ::testing::Test {
protected:
    engine::ScriptedInput& Scripted() { return engine::InputSystem::Get().Scripted(); }
    struct Reading {
        bool down, held, up;
        engine::Vec2 at;
        // Comparing whole readings means that a wrong flag or a stale position fails the same
        // check.
        bool operator==(const Reading&) const = default;
    };
    Reading Read() const {
        return {QLInput::IsMouseDown(), QLInput::IsMouseHeld(), QLInput::IsMouseUp(), QLInput::GetMousePosition()};
    }
    test::TestWorld world;
};

TEST_F(QLInputTest, TheMouseButtonIsDownHeldAndUpOnItsFrames) {
    EXPECT_EQ(Read(), (Reading{false, false, false, {0, 0}}));  // no mouse yet
    // All three events are queued before the first step; the readings show press, move and release
    // landing on successive frames.
    Scripted().PointerDown({100, 200});
    Scripted().PointerMove({150, 250});
    Scripted().PointerUp({150, 250});
    world.Step();
    EXPECT_EQ(Read(), (Reading{true, true, false, {100, 200}}));
    world.Step();
    EXPECT_EQ(Read(), (Reading{false, true, false, {150, 250}}));
    world.Step();
    EXPECT_EQ(Read(), (Reading{false, false, true, {150, 250}}));
    world.Step();
    EXPECT_EQ(Read(), (Reading{false, false, false, {150, 250}}));
}

TEST_F(QLInputTest, OnATouchscreenThePrimaryTouchCountsAndGivesThePosition) {
    engine::InputSystem::Get().SetHasTouchscreen(true);
    Scripted().PointerDown({300, 400}, 1);
    Scripted().PointerDown({900, 100}, 2);  // a second finger is not the primary one
    world.Step();
    EXPECT_EQ(Read(), (Reading{true, true, false, {300, 400}}));
    Scripted().PointerUp({310, 410}, 1);
    world.Step();
    EXPECT_EQ(Read(), (Reading{false, false, true, {310, 410}}));
    world.Step();
    // Lifted, it keeps its last place.
    EXPECT_EQ(Read(), (Reading{false, false, false, {310, 410}}));
    // The flag sits on the shared InputSystem, so it is put back for whatever runs next.
    engine::InputSystem::Get().SetHasTouchscreen(false);
}

}  // namespace
