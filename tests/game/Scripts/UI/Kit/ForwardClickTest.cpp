/*
 * Checks that a full-screen image carrying ForwardClick passes a short, still tap on to the button
 * beneath it and drops other touches. The fixture makes the button first and the overlay after it,
 * then steps one frame before it reads the button's centre. The tests drive the scripted pointer
 * and compare the button's running click count.
 */
#include "Scripts/UI/Kit/ForwardClick.h"

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/ui/UiImage.h"
#include "support/UiKit.h"

namespace {

// A button under a full-screen overlay that forwards taps.
class ForwardClickTest : public test::UiFixture {
protected:
    ForwardClickTest() {
        test::MakeButton(canvas, "btnUnder", {0, 0}, {300, 200}, under);
        engine::UiRect* overlay = test::MakeFill(canvas, "Overlay");
        overlay->Object().AddComponent<engine::UiImage>();
        forward = overlay->Object().AddComponent<ForwardClick>();
        forward->clickThreshold = 0.5f;
        world.Step(1);
        center = test::CenterOf(under.button->Object().GetComponent<engine::UiRect>());
    }
    test::CountingButton under;
    ForwardClick* forward = nullptr;
    engine::Vec2 center{0, 0};
};

TEST_F(ForwardClickTest, AStillTapReachesTheButtonUnderTheOverlay) {
    Tap(center);
    EXPECT_EQ(under.clicks, 1);
}

TEST_F(ForwardClickTest, ATapThatDriftsOrLastsTooLongIsDropped) {
    struct Case {
        engine::Vec2 drift;
        float hold;
    };
    // Each case breaks one limit alone, and the 0.6 s hold exceeds the clickThreshold of 0.5. A
    // drift of 0.4 is dropped while 0.3 passes below, so the drift limit lies between them.
    const Case cases[] = {{{0.5f, 0}, 0}, {{0, 0.4f}, 0}, {{0, 0}, 0.6f}};
    for (const Case& c : cases) {
        Scripted().PointerDown(center);
        world.Step(1);
        world.StepSeconds(c.hold);
        Scripted().PointerUp(center + c.drift);
        world.Step(2);
        EXPECT_EQ(under.clicks, 0) << c.drift.x << "," << c.drift.y << " " << c.hold;
    }
    // Just inside the limits it still goes through.
    Scripted().PointerDown(center);
    world.Step(1);
    Scripted().PointerUp(center + engine::Vec2(0.3f, 0));
    world.Step(2);
    EXPECT_EQ(under.clicks, 1);
}

}  // namespace
