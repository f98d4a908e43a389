/*
 * Checks that one SendValueToControl call takes a bound button action through both performed and
 * canceled. The action and the on-screen button are joined only by the control path they both
 * name.
 */
#include "Scripts/UI/Kit/QLOnScreenButton.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/input/InputAction.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/World.h"
#include "support/TestWorld.h"

namespace {

TEST(QLOnScreenButtonTest, EachCallIsOneWholePressOfTheBoundAction) {
    test::TestWorld world;
    auto a = std::make_unique<engine::InputAction>();
    a->name = "Jump";
    a->actionType = engine::InputActionType::Button;
    a->bindings = {"<Gamepad>/buttonSouth"};
    // The content store takes ownership here, so the test goes on with the returned pointer and a
    // is empty.
    auto* jump = static_cast<engine::InputAction*>(world.Runtime().GetContent().AddAsset("Jump", std::move(a)));
    jump->Enable();
    int performed = 0;
    int canceled = 0;
    jump->performed.Add(&performed, [&performed] { ++performed; });
    jump->canceled.Add(&canceled, [&canceled] { ++canceled; });

    auto* button = engine::CreateObject("btnJump")->AddComponent<QLOnScreenButton>();
    button->SetControlPath("<Gamepad>/buttonSouth");
    button->SendValueToControl();
    EXPECT_EQ(performed, 1);
    EXPECT_EQ(canceled, 1);
    // This press counts as a new one because the first call also released the control.
    button->SendValueToControl();
    EXPECT_EQ(performed, 2);
}

}  // namespace
