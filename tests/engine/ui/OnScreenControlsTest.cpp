#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/UiOnScreenButton.h"
#include "engine/ui/UiScaler.h"
#include "engine/ui/UiStick.h"
#include "engine/ui/UiTouchPad.h"
#include "support/TestWorld.h"
#include "support/UiKit.h"

using namespace engine;

namespace {

// Reads the walking action and the look touchpad each frame, as the player's movement does.
class MovementProbe : public Component {
public:
    InputAction* move = nullptr;
    std::vector<Vec2> moves;
    std::vector<Vec2> looks;
    void OnUpdate() override {
        moves.push_back(move ? move->ReadValue<Vec2>() : Vec2(0, 0));
        const UiTouchPad* pad = UiTouchPad::Find("Rotate");
        looks.push_back(pad ? Vec2(pad->Horizontal(), pad->Vertical()) : Vec2(-1, -1));
    }
};

class OnScreenControlsTest : public ::testing::Test {
protected:
    OnScreenControlsTest() { canvas = test::MakeCanvas("Hud"); }
    InputAction& Action(const std::string& name, InputActionType type, const std::string& binding) {
        auto a = std::make_unique<InputAction>();
        a->name = name;
        a->actionType = type;
        a->bindings = {binding};
        auto* raw = static_cast<InputAction*>(world.Runtime().GetContent().AddAsset(name, std::move(a)));
        raw->Enable();
        return *raw;
    }
    ScriptedInput& Scripted() { return InputSystem::Get().Scripted(); }
    test::TestWorld world;
    UiCanvas* canvas = nullptr;
};

TEST_F(OnScreenControlsTest, ATapOnAnOnScreenButtonPulsesItsAction) {
    InputAction& jump = Action("Jump", InputActionType::Button, "<Gamepad>/buttonSouth");
    std::vector<std::string> log;
    jump.started.Add(&log, [&log] { log.push_back("started@" + std::to_string(Time::FrameCount())); });
    jump.performed.Add(&log, [&log] { log.push_back("performed@" + std::to_string(Time::FrameCount())); });
    jump.canceled.Add(&log, [&log] { log.push_back("canceled@" + std::to_string(Time::FrameCount())); });
    UiRect* rect = test::MakeRect(canvas, "jump", {-100, 100}, {120, 120}, {1, 0});
    rect->Object().AddComponent<UiImage>();
    auto* button = rect->Object().AddComponent<UiOnScreenButton>();
    button->controlPath = "<Gamepad>/buttonSouth";

    Scripted().Tap(test::CenterOf(rect));
    world.Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"started@1", "performed@1", "canceled@2"}));

    // Hidden while held, it lets go.
    Scripted().PointerDown(test::CenterOf(rect));
    world.Step();
    EXPECT_TRUE(jump.IsPressed());
    rect->Object().SetActive(false);
    EXPECT_FALSE(jump.IsPressed());
}

TEST_F(OnScreenControlsTest, TheStickFeedsTheWalkingActionAndTheTouchpadTheLookAxesTogether) {
    InputAction& move = Action("Move", InputActionType::Value, "<Gamepad>/leftStick");
    // The stick: 200 across, lower left, range 50. The touchpad: the right half of the screen.
    UiRect* stickRect = test::MakeRect(canvas, "joystick", {200, 200}, {200, 200}, {0, 0});
    stickRect->Object().AddComponent<UiImage>();
    auto* stick = stickRect->Object().AddComponent<UiStick>();
    UiRect* knob = test::MakeRect(stickRect, "knob", {0, 0}, {60, 60});
    stick->handle = knob;
    UiRect* padRect = test::MakeRect(canvas, "touchPad", {0, 0}, {0, 0});
    padRect->SetAnchors({0.5f, 0}, {1, 1});
    padRect->Object().AddComponent<UiImage>()->SetAlpha(0);  // invisible, still hit
    auto* pad = padRect->Object().AddComponent<UiTouchPad>();
    pad->padName = "Rotate";
    pad->controlPath = "<Pointer>/look";
    InputAction& look = Action("Look", InputActionType::Value, "<Pointer>/look");
    int stickPresses = 0, padPresses = 0;
    stick->pointerDown.Add(&stickPresses, [&stickPresses] { ++stickPresses; });
    pad->pointerDown.Add(&padPresses, [&padPresses] { ++padPresses; });
    auto* probe = CreateObject("player")->AddComponent<MovementProbe>();
    probe->move = &move;
    world.Step();
    probe->moves.clear();
    probe->looks.clear();

    // Two fingers: one pushes the stick right then up, the other drags across the pad.
    const Vec2 centre(200, 200);
    Scripted().PointerDown(centre + Vec2(25, 0), 1);
    Scripted().PointerMove(centre + Vec2(100, 0), 1);
    Scripted().PointerMove(centre + Vec2(0, 30), 1);
    Scripted().PointerUp(centre + Vec2(0, 30), 1);
    Scripted().PointerDown({1500, 500}, 2);
    Scripted().PointerMove({1512, 497}, 2);
    Scripted().PointerMove({1524, 494}, 2);
    Scripted().PointerMove({1524, 494}, 2);  // held still
    Scripted().PointerUp({1524, 494}, 2);
    world.Step(5);

    EXPECT_EQ(probe->moves, (std::vector<Vec2>{{0.5f, 0}, {1, 0}, {0, 0.6f}, {0, 0}, {0, 0}}));
    EXPECT_EQ(probe->looks, (std::vector<Vec2>{{0, 0}, {12, -3}, {12, -3}, {0, 0}, {0, 0}}));
    EXPECT_EQ(knob->AnchoredPosition(), Vec2(0, 0));  // back in the middle after the lift
    EXPECT_EQ(stickPresses, 1);
    EXPECT_EQ(padPresses, 1);
    EXPECT_FALSE(move.IsInProgress());
    EXPECT_FALSE(look.IsInProgress());

    // The look axes are in canvas units: a canvas drawn twice as large halves them.
    auto* scaler = canvas->Object().AddComponent<UiScaler>();
    scaler->scaleFactor = 2;
    world.Step();
    Scripted().Drag({1500, 500}, {1520, 500}, 1);
    world.Step(2);
    EXPECT_EQ(probe->looks.back(), Vec2(10, 0));
    EXPECT_EQ(look.ReadValue<Vec2>(), Vec2(10, 0));
    world.Step();  // lifted

    // Switched off mid-walk, the stick lets go.
    Scripted().PointerDown(Vec2(200, 200) * 2.0f + Vec2(60, 0));
    world.Step();
    EXPECT_GT(move.ReadValue<Vec2>().x, 0);
    stick->SetEnabled(false);
    EXPECT_EQ(move.ReadValue<Vec2>(), Vec2(0, 0));
}

// Feeds the input system the way a window does between two frames: the mouse travels, then its
// button goes down, in one frame's events.
class MoveThenPress : public InputSource {
public:
    std::vector<Vec2> moves;
    bool press = false;
    void Poll(InputSystem& input) override {
        for (const Vec2& to : moves) input.PointerMove(kMousePointer, to);
        if (press) input.PointerDown(kMousePointer, moves.empty() ? Vec2(0, 0) : moves.back());
        moves.clear();
        press = false;
    }
};

// A press starts a drag with no movement of its own: how far the pointer travelled before it
// that frame is no look (the view used to jump by a whole fast sweep of the mouse).
TEST_F(OnScreenControlsTest, APressAfterAFastMoveStartsTheLookPadWithoutAJump) {
    UiRect* padRect = test::MakeRect(canvas, "touchPad", {0, 0}, {0, 0});
    padRect->SetAnchors({0.5f, 0}, {1, 1});
    padRect->Object().AddComponent<UiImage>()->SetAlpha(0);
    padRect->Object().AddComponent<UiTouchPad>()->padName = "Rotate";
    auto* probe = CreateObject("player")->AddComponent<MovementProbe>();
    MoveThenPress source;
    InputSystem::Get().AddSource(&source);
    world.Step();
    probe->looks.clear();

    // A sweep of 700 pixels over the screen, the press at its end, then a move of 10 and a lift.
    source.moves = {{900, 500}, {1300, 500}, {1600, 500}};
    source.press = true;
    world.Step();
    EXPECT_EQ(InputSystem::Get().FindPointer(kMousePointer)->delta, Vec2(0, 0));
    source.moves = {{1610, 500}};
    world.Step();
    Scripted().PointerUp({1610, 500});
    world.Step();
    EXPECT_EQ(probe->looks, (std::vector<Vec2>{{0, 0}, {10, 0}, {0, 0}}));
    InputSystem::Get().RemoveSource(&source);
}

}  // namespace
