/*
 * Tests input actions from both sources that drive them: scripted input, which takes effect in the
 * next stepped frame, and device controls, which act at once inside the SetControl call. Relays
 * are logged with the frame number, so a test can check the order and the exact frame of each
 * start, perform and cancel. The last two tests load action maps from files instead of building
 * actions in code.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/LoadContext.h"
#include "engine/core/Time.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Reads an action's value in OnUpdate, as game code does.
class ValueReader : public Component {
public:
    // Must be set before the first frame runs, since OnUpdate reads through it unchecked.
    InputAction* action = nullptr;
    std::vector<Vec2> seen;
    void OnUpdate() override { seen.push_back(action->ReadValue<Vec2>()); }
};

class InputActionTest : public ::testing::Test {
protected:
    InputAction& Make(const std::string& name, InputActionType type, std::vector<std::string> bindings) {
        auto action = std::make_unique<InputAction>();
        action->name = name;
        action->actionType = type;
        action->bindings = std::move(bindings);
        // The content takes ownership, so the raw pointer it returns is what the test keeps; it is
        // good only while the world lives.
        auto* raw = static_cast<InputAction*>(world.Runtime().GetContent().AddAsset("test#" + name, std::move(action)));
        raw->Enable();
        return *raw;
    }
    // Records the action's relays as "started@frame" and so on.
    void Record(InputAction& a) {
        a.started.Add(this, [this] { log.push_back("started@" + std::to_string(Time::FrameCount())); });
        a.performed.Add(this, [this] { log.push_back("performed@" + std::to_string(Time::FrameCount())); });
        a.canceled.Add(this, [this] { log.push_back("canceled@" + std::to_string(Time::FrameCount())); });
    }
    ScriptedInput& Scripted() { return InputSystem::Get().Scripted(); }

    test::TestWorld world;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(InputActionTest, ScriptedStickValueIsReadByReadValueInThatFrame) {
    InputAction& move = Make("Move", InputActionType::Value, {"<Gamepad>/leftStick"});
    auto* reader = CreateObject("player")->AddComponent<ValueReader>();
    reader->action = &move;
    world.Step();

    Scripted().SetValue("Move", Vec2(0.3f, 0.8f));
    world.Step();
    // One entry per frame: seen[0] is from the step before the value was set, seen[1] from the
    // step right after it.
    ASSERT_EQ(reader->seen.size(), 2u);
    EXPECT_EQ(reader->seen[1], Vec2(0.3f, 0.8f));

    // A device control bound to the action reaches it the same way.
    Scripted().SetValue("Move", Vec2(0, 0));
    InputSystem::Get().SetControl("<Gamepad>/leftStick", Vec2(-1, 0));
    // There is no step in between: the control's value is readable straight away.
    EXPECT_EQ(move.ReadValue<Vec2>(), Vec2(-1, 0));
}

TEST_F(InputActionTest, ScriptedPressFiresStartedThenPerformedOnceAndReleaseCancels) {
    InputAction& jump = Make("Jump", InputActionType::Button, {"<Keyboard>/space"});
    Record(jump);
    world.Step();

    Scripted().Press("Jump");
    world.Step();
    EXPECT_EQ(log, (Log{"started@2", "performed@2"}));
    EXPECT_TRUE(jump.IsPressed());
    EXPECT_TRUE(jump.WasPressedThisFrame());
    world.Step(3);  // held: nothing more
    EXPECT_EQ(log.size(), 2u);
    EXPECT_FALSE(jump.WasPressedThisFrame());

    Scripted().Release("Jump");
    world.Step();
    // The first step was frame 1 and the press came in frame 2. The held steps took frames 3 to 5,
    // so the release lands in frame 6.
    EXPECT_EQ(log, (Log{"started@2", "performed@2", "canceled@6"}));
    EXPECT_TRUE(jump.WasReleasedThisFrame());
}

TEST_F(InputActionTest, ValueActionPerformsOnEveryChangeAndCancelsAtZero) {
    InputAction& move = Make("Move", InputActionType::Value, {});
    Record(move);
    for (Vec2 v : {Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(1, 0), Vec2(0, 0)}) {
        Scripted().SetValue("Move", v);
        world.Step();
    }
    // Frame 1 goes from zero to 0.5, which starts and performs. Frame 2 repeats 0.5 and logs
    // nothing, frame 3 changes to 1 and performs again, and frame 4 returns to zero and cancels.
    EXPECT_EQ(log, (Log{"started@1", "performed@1", "performed@3", "canceled@4"}));
    EXPECT_EQ(move.ReadValue<Vec2>(), Vec2(0, 0));
}

TEST_F(InputActionTest, StrongestBoundControlDrivesAndAPulseInOneCallIsOneWholePress) {
    InputAction& jump = Make("Jump", InputActionType::Button, {"<Keyboard>/space", "<Gamepad>/buttonSouth"});
    Record(jump);
    InputSystem& input = InputSystem::Get();
    world.Step();

    input.SetControl("<Keyboard>/space", 0.2f);  // below the press point
    EXPECT_FALSE(jump.IsPressed());
    input.SetControl("<Gamepad>/buttonSouth", 1.0f);
    input.SetControl("<Keyboard>/space", 0.0f);  // the pad still holds it
    EXPECT_TRUE(jump.IsPressed());
    input.SetControl("<Gamepad>/buttonSouth", 0.0f);
    // All the controls changed after the single step, so every entry carries frame 1. Letting go
    // of the key while the pad held the action neither cancelled nor restarted it.
    EXPECT_EQ(log, (Log{"started@1", "performed@1", "canceled@1"}));

    // Sent 1 then 0 in the same call, as an on-screen button wired to a click does.
    log.clear();
    // Moves on to frame 2, so the pulse is judged apart from the press and release of frame 1.
    world.Step();
    input.SetControl("<Gamepad>/buttonSouth", 1.0f);
    input.SetControl("<Gamepad>/buttonSouth", 0.0f);
    EXPECT_EQ(log, (Log{"started@2", "performed@2", "canceled@2"}));
    EXPECT_TRUE(jump.WasPressedThisFrame());
    EXPECT_TRUE(jump.WasReleasedThisFrame());
}

TEST_F(InputActionTest, DisablingAHeldActionCancelsItAndItIgnoresControlsUntilEnabled) {
    InputAction& jump = Make("Jump", InputActionType::Button, {"<Keyboard>/space"});
    Record(jump);
    InputSystem& input = InputSystem::Get();
    input.SetControl("<Keyboard>/space", 1.0f);
    // The key is still down here, so the cancel comes from the disabling and not from a release.
    jump.Disable();
    EXPECT_FALSE(jump.IsPressed());
    input.SetControl("<Keyboard>/space", 0.0f);
    input.SetControl("<Keyboard>/space", 1.0f);
    // No step has run, hence frame 0. The key went up and down again while the action was disabled
    // and added no entries. The log is compared before Enable, so relays fired by enabling are not
    // covered.
    EXPECT_EQ(log, (Log{"started@0", "performed@0", "canceled@0"}));
    jump.Enable();  // picks up the control as it is now
    EXPECT_TRUE(jump.IsPressed());
}

// Holds only the folder: each test has to write its map before it builds a world on it.
class ActionMapTest : public ::testing::Test {
protected:
    test::TempDir dir;
};

TEST_F(ActionMapTest, TheDefaultActionMapLoadsWithTheInputSystem) {
    dir.Write("input/actions.json", R"({"assets": {
        "Jump": {"type": "InputAction", "bindings": ["<Keyboard>/space"]},
        "Move": {"type": "InputAction", "actionType": "Value", "bindings": ["<Gamepad>/leftStick"]}
    }})");
    test::TestWorld world({.contentDir = dir.Path()});
    InputSystem& input = InputSystem::Get();
    InputAction* move = input.FindAction("Move");
    // Stops the test if either action is missing, as the lines below dereference move.
    ASSERT_TRUE(move && input.FindAction("Jump"));
    EXPECT_EQ(move->actionType, InputActionType::Value);
    // Nothing here called Enable, so loading the map has to leave its actions enabled.
    EXPECT_TRUE(move->Enabled());
    // Components refer to the same action by asset path.
    EXPECT_EQ(world.Runtime().GetContent().Load<InputAction>("input/actions.json#Move"), move);
    input.SetControl("<Gamepad>/leftStick", Vec2(0, 1));
    EXPECT_EQ(move->ReadValue<Vec2>(), Vec2(0, 1));
}

TEST_F(ActionMapTest, BrokenActionMapNamesTheFileAndPath) {
    // The misspelt key has to be refused rather than ignored. The map has a name of its own, so
    // the world starts without it and the error comes from the explicit load inside the try.
    dir.Write("input/pad.json", R"({"assets": {"Jump": {"type": "InputAction", "bindngs": []}}})");
    test::TestWorld world({.contentDir = dir.Path()});
    try {
        InputSystem::Get().LoadActionMap("input/pad.json");
        FAIL() << "no error";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("input/pad.json: /assets/Jump"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("bindngs"), std::string::npos) << e.what();
    }
}

}  // namespace
