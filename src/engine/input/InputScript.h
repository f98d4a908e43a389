#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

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
// Taps, drags, keys and clicks finish before the next command runs.
class InputScript {
public:
    // A drag's path is laid out frame by frame, so its length is bounded.
    static constexpr float kMaxDragSeconds = 60;

    // Reads a script; on a bad line returns false with "line N: ..." in `error`.
    static bool Parse(std::string_view text, InputScript& out, std::string& error);
    // Checks that every action the script sets is one `known` accepts; false with "line N: ..."
    // naming the first that is not.
    bool CheckActions(const std::function<bool(std::string_view)>& known, std::string& error) const;

    const std::vector<ScriptCommand>& Commands() const { return commands_; }

private:
    std::vector<ScriptCommand> commands_;
};

}  // namespace engine
