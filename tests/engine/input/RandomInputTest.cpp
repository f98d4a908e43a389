/*
 * Plays a seeded random input source into a test world and writes down what the actions and the
 * pointer report on each frame. Record turns a frame into one line of text, so whole runs can be
 * compared as vectors and single events found by searching for a substring. One test compares runs
 * by seed; the other counts events in a long run and measures how long a button stays pressed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Pointer.h"
#include "engine/input/RandomInput.h"
#include "engine/input/ScriptedInput.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// What a soak run's input did, frame by frame: each action's value and the pointer's state.
std::vector<std::string> Record(uint64_t seed, int frames) {
    test::TestWorld world;
    std::vector<InputAction*> actions;
    for (auto [name, type] :
         {std::pair{"Move", InputActionType::Value}, std::pair{"Look", InputActionType::Value},
          std::pair{"Interact", InputActionType::Button}, std::pair{"Jump", InputActionType::Button}}) {
        auto a = std::make_unique<InputAction>();
        a->name = name;
        a->actionType = type;
        // The content takes ownership here, so the raw pointers in `actions` are good only while
        // `world` lives.
        auto* raw = static_cast<InputAction*>(world.Runtime().GetContent().AddAsset(name, std::move(a)));
        raw->Enable();
        actions.push_back(raw);
    }
    RandomInput::Options options;
    options.seed = seed;
    // These names match two of the assets added above, which is how the source finds its buttons.
    options.buttons = {"Interact", "Jump"};
    RandomInput random(InputSystem::Get().Scripted(), options);
    // The system is handed the address of a local, so the source has to be removed again before
    // this function returns.
    InputSystem::Get().AddSource(&random);
    std::vector<std::string> log;
    for (int f = 0; f < frames; ++f) {
        world.Step();
        std::string line;
        for (InputAction* a : actions) {
            // Buttons are read as a Vec2 too: a pressed one logs as "Interact=1.000000,0.000000*",
            // the exact text the second test searches for.
            const Vec2 v = a->ReadValue<Vec2>();
            line += a->name + "=" + std::to_string(v.x) + "," + std::to_string(v.y) + (a->IsPressed() ? "*" : "") + " ";
        }
        // A frame in which the pointer is merely held, or idle, adds no word.
        line += Pointer::IsDown() ? "down" : (Pointer::IsUp() ? "up" : "");
        log.push_back(line);
    }
    InputSystem::Get().RemoveSource(&random);
    return log;
}

TEST(RandomInputTest, TheSameSeedPlaysTheSameInputAndAnotherSeedOtherInput) {
    const auto a = Record(7, 600);
    EXPECT_EQ(a, Record(7, 600));
    EXPECT_NE(a, Record(8, 600));
}

TEST(RandomInputTest, ItWalksLooksPressesAndTouchesAndLetsGoOfWhatItPressed) {
    const auto log = Record(3, 3000);
    // Counts lines, not occurrences. No action name contains "down" or "up", so those two words
    // can come only from the pointer.
    const auto count = [&](const std::string& what) {
        int n = 0;
        for (const auto& line : log) n += line.find(what) != std::string::npos;
        return n;
    };
    EXPECT_GT(count("Interact=1.000000,0.000000*"), 0);
    EXPECT_GT(count("Jump=1.000000,0.000000*"), 0);
    EXPECT_GT(count("down"), 0);
    EXPECT_GT(count("up"), 0);
    int walking = 0, looking = 0;
    for (const auto& line : log) {
        walking += line.find("Move=0.000000,0.000000") == std::string::npos;
        looking += line.find("Look=0.000000,0.000000") == std::string::npos;
    }
    EXPECT_GT(walking, 0);
    EXPECT_GT(looking, 0);
    // No button is held down for good: each press ends within its hold.
    int longest = 0, run = 0;
    for (const auto& line : log) {
        // A frame without the press resets the run: pressed, pressed, free, pressed gives 1, 2, 0,
        // 1 and a longest of 2.
        run = line.find("Interact=1.000000,0.000000*") != std::string::npos ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    EXPECT_LE(longest, 60);
}

}  // namespace
