/*
 * Steps the clock through a fade to black and back, and checks when its two callbacks run and how
 * black the screen is then. Callbacks write their name and frame number to one shared log, which
 * gives both their order and their timing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/UI/Panels/PopupFade.h"
#include "engine/core/Time.h"
#include "support/GameUi.h"

namespace {

class PopupFadeTest : public ::testing::Test {
protected:
    // A missing popup or background reads as 0, the same as a clear screen.
    float Black() const {
        PopupFade* fade = PopupFade::Instance();
        return fade && fade->bg ? fade->bg->Alpha() : 0;
    }
    std::function<void()> Note(const std::string& what) {
        return [this, what] { log.push_back(what + "@" + std::to_string(engine::Time::FrameCount())); };
    }
    test::GameUi game;
    std::vector<std::string> log;
};

TEST_F(PopupFadeTest, WithNoHoldBothCallbacksRunInOneFrameAtFullBlack) {
    // A value no alpha takes, so a callback that did not run cannot pass.
    float blackAtStart = -1;
    ASSERT_NE(PopupFade::Show(
                  Note("in"),
                  [&] {
                      blackAtStart = Black();
                      log.push_back("out@" + std::to_string(engine::Time::FrameCount()));
                  },
                  0.3f, 0.0f, 0.3f),
              nullptr);
    EXPECT_FLOAT_EQ(Black(), 0);
    game.world.StepSeconds(0.4);
    ASSERT_EQ(log.size(), 2u);
    // Entries read name@frame, so comparing from the @ compares frames.
    EXPECT_EQ(log[0].substr(log[0].find('@')), log[1].substr(log[1].find('@')));
    EXPECT_FLOAT_EQ(blackAtStart, 1);
    game.world.StepSeconds(0.3);
    EXPECT_EQ(PopupFade::Instance(), nullptr);
}

TEST_F(PopupFadeTest, ASecondFadeReplacesTheFirstAndOnlyItsCallbacksRun) {
    PopupFade::Show(Note("first in"), Note("first out"), 0.3f, 0.5f, 0.3f);
    game.world.StepSeconds(0.2);
    PopupFade::Show(Note("second in"), Note("second out"), 0.3f, 0.5f, 0.3f);
    EXPECT_FLOAT_EQ(Black(), 0);  // it starts over from clear
    // Enough for the second fade's 0.3 + 0.5 + 0.3 = 1.1 seconds, and for the first one's
    // callbacks to show up had they survived.
    game.world.StepSeconds(1.2);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].rfind("second in", 0), 0u);
    EXPECT_EQ(log[1].rfind("second out", 0), 0u);
    EXPECT_EQ(PopupFade::Instance(), nullptr);
}

}  // namespace
