#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/input/InputSystem.h"

namespace engine {

class ScriptedInput;

// Seeded random play for soak runs: now and then it does what a player does — walks in some
// direction for a while, looks about, presses a button action, taps or drags on the screen — by
// the scripted input's own calls, so it reaches the game as a script would. Its own random source
// keeps the game's draws untouched; the same seed and screen give the same input.
class RandomInput : public InputSource {
public:
    struct Options {
        uint64_t seed = 1;
        // Value actions walked with (a direction, or none).
        std::vector<std::string> moveActions{"Move"};
        // Value actions looked with (small deltas).
        std::vector<std::string> lookActions{"Look"};
        // Button actions pressed for a frame or held a little.
        std::vector<std::string> buttons{"Interact", "Throw", "Drop", "Use", "FocusAction", "Jump"};
        // Frames between two choices, at least and at most.
        int minGap = 5;
        int maxGap = 40;
    };

    explicit RandomInput(ScriptedInput& scripted, Options options);
    explicit RandomInput(ScriptedInput& scripted) : RandomInput(scripted, Options{}) {}

    void Poll(InputSystem& input) override;

    // How many things it has done so far.
    int64_t Choices() const { return choices_; }

private:
    struct Held {
        std::string action;
        int framesLeft = 0;
    };
    void Choose();
    Vec2 ScreenPoint();

    ScriptedInput& scripted_;
    Options options_;
    Random random_;
    std::vector<Held> held_;
    int wait_ = 0;
    int64_t choices_ = 0;
};

}  // namespace engine
