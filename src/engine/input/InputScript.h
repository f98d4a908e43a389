#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputAction.h"

namespace engine {

// One step of an input script.
struct ScriptCommand {
    enum class Kind { Wait, WaitFrames, Set, Tap, Drag, Quit, Close, Mouse, Key, Click };
    Kind kind = Kind::Wait;
    // The action a Set gives a value; the key a Key presses.
    std::string action;
    Vec2 value{0, 0};
    Vec2 from{0, 0};
    Vec2 to{0, 0};
    float seconds = 0;
    int frames = 0;
    // A Set from `hold` or `release` (the action must be a button), not from `set` (a value action).
    bool press = false;
    // The script line it came from, for messages.
    int line = 0;
};

// A text script of input for ScriptedInput, one command a line (blank lines and text after '#'
// are ignored; screen points are pixels from the bottom-left corner):
//   wait SECONDS            wait this much unscaled time
//   wait N frames           wait N frames
//   set ACTION X [Y]        give a value action a value (kept until set again)
//   hold ACTION [SECONDS]   press a button action (and release it after SECONDS)
//   release ACTION          release it
//   tap X Y                 press the pointer at a point and lift it the next frame
//   drag X1 Y1 X2 Y2 [SECONDS]   press at the first point, move to the second (0.25 s, at most
//                           kMaxDragSeconds), lift
//   quit                    ask the game to stop
//   close                   close the window as its close button would (quit when there is none)
// and, as a desktop's keyboard and mouse give them:
//   mouse DX DY             move the mouse itself by DX, DY pixels (y up): look input while the
//                           cursor is captured, nothing otherwise
//   key NAME                press a key (as <Keyboard>/NAME: "escape", "e") and lift it the next frame
//   click X Y               press the mouse's left button at a point and lift it the next frame
// Taps, drags, keys and clicks finish before the next command runs. Text may start with a UTF-8
// byte-order mark.
class InputScript {
public:
    // A drag's path is laid out frame by frame, so its length is bounded.
    static constexpr float kMaxDragSeconds = 60;
    // The longest wait or hold: a year.
    static constexpr float kMaxWaitSeconds = 365.0f * 24 * 3600;
    // The largest value `set` gives and the farthest screen point, either way: far past any screen,
    // small enough that whatever the game does with it stays a finite number.
    static constexpr float kMaxValue = 100000;
    // A word quoted in a message is cut to this many characters.
    static constexpr size_t kMaxQuoted = 80;

    // Reads a script; on a bad line returns false with "line N: ..." in `error`.
    static bool Parse(std::string_view text, InputScript& out, std::string& error);
    // Checks every action the script names against the action map: `find` gives an action's type,
    // or nothing when there is no such action. `set` takes value actions, `hold` and `release`
    // buttons. False with "line N: ..." naming the first that does not fit.
    bool CheckActions(const std::function<std::optional<InputActionType>(std::string_view)>& find,
                      std::string& error) const;

    const std::vector<ScriptCommand>& Commands() const { return commands_; }

private:
    std::vector<ScriptCommand> commands_;
};

}  // namespace engine
