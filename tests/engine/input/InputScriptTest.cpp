#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Pointer.h"
#include "engine/input/ScriptedInput.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

TEST(InputScriptParseTest, CommandsReadAsWrittenWithCommentsAndBlankLines) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(
        InputScript::Parse("# walk\nset Move 0 1  # forward\n\nwait 2\nwait 3 frames\nhold Jump 0.5\n"
                           "tap 10 20\ndrag 1 2 3 4\nquit\nclose",
                           script, error))
        << error;
    using K = ScriptCommand::Kind;
    std::vector<K> kinds;
    for (const auto& c : script.Commands()) kinds.push_back(c.kind);
    // "hold Jump 0.5" is a press, a wait and a release.
    EXPECT_EQ(kinds, (std::vector<K>{K::Set, K::Wait, K::WaitFrames, K::Set, K::Wait, K::Set, K::Tap, K::Drag, K::Quit,
                                     K::Close}));
    const auto& c = script.Commands();
    EXPECT_EQ(c[0].action, "Move");
    EXPECT_EQ(c[0].value, Vec2(0, 1));
    EXPECT_EQ(c[0].line, 2);
    EXPECT_FLOAT_EQ(c[1].seconds, 2);
    EXPECT_EQ(c[2].frames, 3);
    EXPECT_EQ(c[5].value, Vec2(0, 0));
    EXPECT_EQ(c[6].from, Vec2(10, 20));
    EXPECT_EQ(c[7].to, Vec2(3, 4));
    EXPECT_FLOAT_EQ(c[7].seconds, 0.25f);
}

TEST(InputScriptParseTest, BadLinesAreRefusedWithTheirLineNumber) {
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"jump", "line 1: unknown command 'jump'"},
        {"wait 1\n\ntap 10", "line 3: 'tap' takes X Y"},
        {"wait soon", "line 1: 'soon' is not a number"},
        {"wait -1", "line 1: a wait cannot be negative"},
        {"wait 2 frams", "line 1: 'wait' takes SECONDS or N frames"},
        {"wait 1.5 frames", "line 1: '1.5' is not a whole number of frames"},
        {"hold Jump -2", "line 1: a hold cannot be negative"},
        {"release", "line 1: 'release' takes ACTION"},
        {"set Move", "line 1: 'set' takes ACTION X [Y]"},
        {"drag 1 2 3", "line 1: 'drag' takes X1 Y1 X2 Y2 [SECONDS]"},
        {"quit now", "line 1: 'quit' takes nothing"},
        {"close it", "line 1: 'close' takes nothing"},
        // Values that are not sound numbers, or would lay out an endless gesture.
        {"drag 0 0 10 10 1e6", "line 1: a drag takes from 0 to 60 seconds, not 1e6"},
        {"drag 0 0 10 10 -1", "line 1: a drag takes from 0 to 60 seconds, not -1"},
        {"drag 0 0 10 10 nan", "line 1: 'nan' is not a number"},
        {"wait inf", "line 1: 'inf' is not a number"},
        {"set Move 1e39 0", "line 1: '1e39' is not a number"},
        {"tap 10 -nan", "line 1: '-nan' is not a number"},
        {"hold Jump 1e400", "line 1: '1e400' is not a number"},
        {"wait 99999999999 frames", "line 1: '99999999999' is not a whole number of frames"},
        {"wait -3 frames", "line 1: '-3' is not a whole number of frames"},
        // The desktop's keys and mouse.
        {"mouse 3", "line 1: 'mouse' takes DX DY"},
        {"mouse 1 inf", "line 1: 'inf' is not a number"},
        {"click 10", "line 1: 'click' takes X Y"},
        {"key", "line 1: 'key' takes NAME"},
        {"key escape now", "line 1: 'key' takes NAME"},
        {"key Escape", "line 1: 'Escape' is not a key name (lower case, such as escape or e)"},
        {"key <Keyboard>/e", "line 1: '<Keyboard>/e' is not a key name (lower case, such as escape or e)"},
        // Finite values too large for anything the game does with them.
        {"set Look 3e38 0", "line 1: a value takes from -100000 to 100000, not 3e38"},
        {"set Move 0 -100001", "line 1: a value takes from -100000 to 100000, not -100001"},
        {"tap 1e6 10", "line 1: a screen point takes from -100000 to 100000, not 1e6"},
        {"drag 0 0 10 -2e5 1", "line 1: a screen point takes from -100000 to 100000, not -2e5"},
        {"wait 1e30", "line 1: a wait takes at most 31536000 seconds (a year), not 1e30"},
        {"hold Jump 40000000", "line 1: a hold takes at most 31536000 seconds (a year), not 40000000"},
        // A word of garbage is quoted at most 80 characters long.
        {"set Move 1 " + std::string(5000, '7') + "x", "line 1: '" + std::string(80, '7') + "...' is not a number"},
        {std::string(300, 'z'), "line 1: unknown command '" + std::string(80, 'z') + "...'"},
        // Cut before a character, never inside one: "é" is two bytes.
        {"wait " + std::string(79, 'a') + "\xC3\xA9", "line 1: '" + std::string(79, 'a') + "...' is not a number"},
    };
    for (const Case& c : cases) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, script, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_TRUE(script.Commands().empty());
    }
}

// The action map of these tests: Move a value, Jump a button.
std::optional<InputActionType> FindTestAction(std::string_view name) {
    if (name == "Move") return InputActionType::Value;
    if (name == "Jump") return InputActionType::Button;
    return std::nullopt;
}

TEST(InputScriptParseTest, ActionsTheMapDoesNotHaveAreNamedWithTheirLine) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(InputScript::Parse("set Move 0 1\nwait 1\nhold Jupm 0.5\nrelease Jump\n", script, error)) << error;
    EXPECT_FALSE(script.CheckActions(FindTestAction, error));
    EXPECT_EQ(error, "line 3: no action 'Jupm' in the action map");
    ASSERT_TRUE(InputScript::Parse("set Move 0 1\ndrag 0 0 5 5 60\nhold Jump\n", script, error)) << error;
    EXPECT_TRUE(script.CheckActions(FindTestAction, error)) << error;
}

// `set` gives value actions their values, `hold` and `release` press and lift buttons: the other
// way round is refused with the line, before the run.
TEST(InputScriptParseTest, AnActionUsedAsTheOtherKindIsRefusedWithItsLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"wait 1\nset Jump 1", "line 2: 'Jump' is a button: press it with 'hold' and 'release', not 'set'"},
        {"hold Move", "line 1: 'Move' is a value action: give it a value with 'set', not 'hold' or 'release'"},
        {"set Move 0 1\n\nhold Move 2", "line 3: 'Move' is a value action"},
        {"release Move", "line 1: 'Move' is a value action"},
    };
    for (const auto& c : cases) {
        InputScript script;
        std::string error;
        ASSERT_TRUE(InputScript::Parse(c.text, script, error)) << error;
        EXPECT_FALSE(script.CheckActions(FindTestAction, error)) << c.text;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << "\ngot: " << error;
    }
}

// Some editors start a UTF-8 file with a byte-order mark; it is no part of the first command.
TEST(InputScriptParseTest, AByteOrderMarkAtTheStartIsSkipped) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(InputScript::Parse("\xEF\xBB\xBFset Move 0 1\nquit\n", script, error)) << error;
    ASSERT_EQ(script.Commands().size(), 2u);
    EXPECT_EQ(script.Commands()[0].action, "Move");
    // Anywhere else it is a word like any other.
    EXPECT_FALSE(InputScript::Parse("wait 1\n\xEF\xBB\xBFquit\n", script, error));
    EXPECT_EQ(error.rfind("line 2: unknown command", 0), 0u) << error;
}

// Logs, per frame, what the script did to the actions and the pointer.
class ScriptProbe : public Component {
public:
    std::vector<std::string>* log = nullptr;
    void OnUpdate() override {
        const std::string f = "@" + std::to_string(Time::FrameCount());
        if (Pointer::IsDown()) log->push_back("down" + f);
        if (Pointer::IsUp()) log->push_back("up" + f);
    }
};

TEST(InputScriptRunTest, CommandsRunOnTheFramesTheirWaitsAndGesturesGive) {
    test::TestWorld world;
    std::vector<std::string> log;
    auto make = [&](const char* name, InputActionType type) {
        auto a = std::make_unique<InputAction>();
        a->name = name;
        a->actionType = type;
        auto* raw = static_cast<InputAction*>(world.Runtime().GetContent().AddAsset(name, std::move(a)));
        raw->Enable();
        const std::string n = name;
        raw->started.Add(&log, [&log, n] { log.push_back(n + " started@" + std::to_string(Time::FrameCount())); });
        raw->canceled.Add(&log, [&log, n] { log.push_back(n + " canceled@" + std::to_string(Time::FrameCount())); });
        return raw;
    };
    make("Jump", InputActionType::Button);
    make("Move", InputActionType::Value);
    CreateObject("probe")->AddComponent<ScriptProbe>()->log = &log;

    InputScript script;
    std::string error;
    ASSERT_TRUE(
        InputScript::Parse("hold Jump\nwait 3 frames\nrelease Jump\ntap 100 200\n"
                           "set Move 0.5 0\nwait 0.1\nset Move 0 0\nquit\n",
                           script, error));
    InputSystem::Get().Scripted().Run(std::move(script));
    world.Runtime().RunFrames(100);

    EXPECT_EQ(log, (std::vector<std::string>{"Jump started@1", "Jump canceled@4", "down@4", "up@5", "Move started@6",
                                             "Move canceled@11"}));
    EXPECT_EQ(world.Runtime().FramesRun(), 11);  // quit asked in frame 11
    EXPECT_FALSE(InputSystem::Get().Scripted().ScriptRunning());
}

// Records, per frame, what a desktop script gave: keys, the device, mouse look, the pointer.
class DesktopProbe : public Component {
public:
    std::vector<std::string>* log = nullptr;
    void OnUpdate() override {
        const InputSystem& input = InputSystem::Get();
        const std::string f = "@" + std::to_string(Time::FrameCount());
        if (input.ReadControl("<Keyboard>/escape").x > 0) log->push_back("escape" + f);
        const Vec2 look = input.ReadControl(InputSystem::kMouseLookControl);
        if (look != Vec2(0, 0))
            log->push_back("look " + std::to_string(static_cast<int>(look.x)) + " " +
                           std::to_string(static_cast<int>(look.y)) + f);
        if (Pointer::IsDown()) log->push_back("down " + std::string(EnumName(input.LastDevice())) + f);
        if (Pointer::IsUp()) log->push_back("up" + f);
    }
};

// Keys, clicks and mouse motion come as a desktop's keyboard and mouse give them: a key for one
// frame, a click as the mouse's press and release, and mouse motion as look only while the cursor
// is captured, each reported as the keyboard and mouse's.
TEST(InputScriptRunTest, KeysClicksAndMouseMotionArriveAsTheDesktopGivesThem) {
    test::TestWorld world;
    std::vector<std::string> log;
    CreateObject("probe")->AddComponent<DesktopProbe>()->log = &log;
    InputSystem& input = InputSystem::Get();
    ASSERT_EQ(input.LastDevice(), InputDevice::Touch);

    InputScript script;
    std::string error;
    ASSERT_TRUE(
        InputScript::Parse("mouse 5 5\nkey escape\nclick 100 200\nmouse 30 -10\nwait 2 frames\n"
                           "mouse 7 1\nmouse 1 1\nwait 1 frames\n",
                           script, error))
        << error;
    input.Scripted().Run(std::move(script));
    int frame = 0;
    input.cursorCaptureChanged.Add(&log, [&log](bool on) { log.push_back(on ? "captured" : "freed"); });
    // Captured from the click's release on (the game captures on a click into its view).
    for (; frame < 20 && input.Scripted().ScriptRunning(); ++frame) {
        world.Step();
        if (Time::FrameCount() == 4) input.SetCursorCaptured(true);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"escape@1", "down KeyboardMouse@3", "up@4", "captured", "look 30 -10@5",
                                             "look 8 2@7"}));
    EXPECT_EQ(input.LastDevice(), InputDevice::KeyboardMouse);
    // Freed, the mouse's motion is nothing.
    input.SetCursorCaptured(false);
    input.Scripted().MoveMouse(Vec2(4, 4));
    world.Step();
    EXPECT_EQ(input.ReadControl(InputSystem::kMouseLookControl), Vec2(0, 0));
    // A scripted tap is a touch.
    input.Scripted().Tap(Vec2(10, 10));
    world.Step();
    EXPECT_EQ(input.LastDevice(), InputDevice::Touch);
}

}  // namespace
