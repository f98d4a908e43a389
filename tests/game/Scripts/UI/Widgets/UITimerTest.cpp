/*
 * Drives a countdown in two ways: by calling Tick by hand around a loss of focus, and by letting
 * the global hub tick it as game time passes. Both count time-outs through the callback given to
 * InitTimer, which should run once when the time is up. The text is checked in its long and its
 * compact form.
 */
#include "Scripts/UI/Widgets/UITimer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "Scripts/EventGlobalManager.h"
#include "engine/ui/UiText.h"
#include "support/TestWorld.h"

namespace {

class UITimerTest : public ::testing::Test {
protected:
    UITimerTest() {
        engine::SceneObject* obj = engine::CreateObject("Timer");
        text = obj->AddComponent<engine::UiText>();
        timer = obj->AddComponent<UITimer>();
        timer->timerText = text;
        world.Step();
    }
    // The game leaves the foreground for that long, the clock going on meanwhile.
    void LoseFocusFor(int seconds) {
        world.Runtime().SendFocus(false);
        // The clock moves between the two focus messages, so the timer can learn of the gap only
        // when focus returns.
        world.Clock().Advance(std::chrono::seconds(seconds));
        world.Runtime().SendFocus(true);
    }

    test::TestWorld world;
    engine::UiText* text = nullptr;
    UITimer* timer = nullptr;
    int timeOuts = 0;
};

TEST_F(UITimerTest, FocusLossTakesOffTheTimeAwayButTheTimeOutComesFromATick) {
    struct Case {
        const char* name;
        int start;
        bool stop;         // stopped before the loss
        int ticksBefore;   // ticks before the loss
        int away;          // seconds without focus
        int remainingAfter;
        int timeOutsAfterLoss;
        int timeOutsAfterNextTick;
    };
    // Time away is subtracted but never takes a running timer below 1: 10 - 3 leaves 7, while 10 -
    // 60 and 5 - 5 both leave 1. The next tick then brings it to 0 and raises the time-out. A
    // stopped timer reads -1 and one already at 0 stays there, so neither raises anything more.
    const Case cases[] = {
        {"ten seconds, a minute away", 10, false, 0, 60, 1, 0, 1},
        {"ten seconds, three away", 10, false, 0, 3, 7, 0, 0},
        {"exactly the rest away", 5, false, 0, 5, 1, 0, 1},
        {"stopped", 10, true, 0, 60, -1, 0, 0},
        {"timed out", 1, false, 1, 60, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        timeOuts = 0;
        // One timer serves all the cases, so InitTimer must also restart it after a stop or a
        // time-out.
        timer->InitTimer(c.start, [this] { ++timeOuts; });
        if (c.stop) timer->StopTimer();
        for (int i = 0; i < c.ticksBefore; ++i) timer->Tick();
        LoseFocusFor(c.away);
        EXPECT_EQ(timer->RemainingTime(), c.remainingAfter);
        EXPECT_EQ(timeOuts, c.timeOutsAfterLoss);
        timer->Tick();
        EXPECT_EQ(timeOuts, c.timeOutsAfterNextTick);
        // Checked one tick after the loss: 7 has become 6 and still runs, 1 has become 0, and the
        // -1 of a stopped timer counts as timed out too.
        EXPECT_TRUE(c.remainingAfter > 1 ? !timer->IsTimeout() : timer->IsTimeout());
        timer->Tick();
        EXPECT_EQ(timeOuts, c.timeOutsAfterNextTick);  // never twice
    }
}

TEST_F(UITimerTest, TheHubsTickCountsItDownWhileItIsEnabled) {
    EventGlobalManager::Instance();
    timer->Object().SetActive(false);
    timer->Object().SetActive(true);  // listens from its next enable, now that the hub is there
    timer->InitTimer(90, [this] { ++timeOuts; });
    EXPECT_EQ(text->Text(), "01m 30s");
    world.StepSeconds(3.01);
    const int afterThree = timer->RemainingTime();
    // Three ticks give 87; the range allows for a fourth falling within the same stretch.
    EXPECT_GE(afterThree, 86);
    EXPECT_LE(afterThree, 87);
    timer->Object().SetActive(false);
    world.StepSeconds(3);
    EXPECT_EQ(timer->RemainingTime(), afterThree);
    timer->isCompact = true;
    // The disabled timer gets no ticks, so the text has to be refreshed by hand. With 87 left it
    // reads 01:27.
    timer->UpdateText();
    EXPECT_EQ(text->Text(), "01:" + std::to_string(afterThree - 60));
}

}  // namespace
