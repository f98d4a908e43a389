/*
 * Checks how a level-progress button and a baby bar turn saved running totals into a milestone
 * number and a slider value. The totals never restart at a milestone, so a widget has to take off
 * what the passed milestones needed before it shows the rest. A test writes the user's counts and
 * builds a widget, which must be right as soon as it is shown. Later changes are announced through
 * the event hub and played out by stepping the world. The configs are fixture members reached
 * through the ConfigManager singleton, so they must be linked before a widget is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "QuorlinSDK/Scripts/Notifications/PushNotificationManager.h"
#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Config/GameConfig.h"
#include "Scripts/Config/GameplayConfig.h"
#include "Scripts/Config/LevelProgressGroupConfig.h"
#include "Scripts/Config/ProgressMilestonesConfig.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/UI/Hud/LevelProgressButton.h"
#include "Scripts/UI/Hud/StarProgress.h"
#include "engine/runtime/World.h"
#include "engine/ui/UiRect.h"
#include "support/TestWorld.h"

namespace {

// Star milestones of 10, 20 and 30 and collectible milestones of 5 and 5, with a level-progress
// button and a baby bar built over them.
class ProgressWidgetsTest : public ::testing::Test {
protected:
    ProgressWidgetsTest() {
        world.Scene();
        PushNotificationManager::SetApplicationIsQuitting(true);
        for (int i = 0; i < 3; ++i) {
            stars[i].index = i;
            // Each requirement counts from the end of the milestone before it, so 10, 20 and 30
            // are passed at totals of 10, 30 and 60.
            stars[i].starRequired = 10 * (i + 1);
            levelProgress.milestones.push_back(&stars[i]);
        }
        // These add up in the same way: the first is passed at 5 collected and the second at 10.
        collectibles.milestones = {ProgressMilestoneData{.collectibleAmount = 5},
                                   ProgressMilestoneData{.collectibleAmount = 5}};
        gameplay.progressConfig = &collectibles;
        game.levelProgressGroupConfig = &levelProgress;
        game.gameplayConfig = &gameplay;
        ConfigManager::Instance()->gameCfg = &game;
        hub = EventGlobalManager::Instance();
    }
    // The singleton would otherwise keep a pointer to game, which is destroyed together with the
    // fixture.
    ~ProgressWidgetsTest() override { ConfigManager::Instance()->gameCfg = nullptr; }

    GameData::UserData& User() { return GameManager::Instance()->data.user; }

    engine::UiText* Text(engine::SceneObject* parent, const char* name) {
        engine::SceneObject* obj = engine::CreateObject(name, &parent->GetTransform());
        obj->AddComponent<engine::UiRect>();
        return obj->AddComponent<engine::UiText>();
    }
    engine::UiSlider* Slider(engine::SceneObject* parent) {
        engine::SceneObject* obj = engine::CreateObject("Slider", &parent->GetTransform());
        obj->AddComponent<engine::UiRect>();
        return obj->AddComponent<engine::UiSlider>();
    }
    // Built inactive, wired, then shown, as the HUD's template would be.
    LevelProgressButton* MakeButton() {
        engine::SceneObject* obj = engine::CreateObject("Level progress");
        obj->SetActive(false);
        obj->AddComponent<engine::UiRect>();
        auto* button = obj->AddComponent<LevelProgressButton>();
        button->levelText = Text(obj, "Level");
        button->slider = Slider(obj);
        button->notif = engine::CreateObject("Dot", &obj->GetTransform());
        // The children are already wired when the button becomes active, and callers read its text
        // and slider straight away without a world step.
        obj->SetActive(true);
        return button;
    }
    StarProgress* MakeBar() {
        engine::SceneObject* obj = engine::CreateObject("Baby progress");
        obj->SetActive(false);
        obj->AddComponent<engine::UiRect>();
        auto* bar = obj->AddComponent<StarProgress>();
        bar->milestoneIndexText = Text(obj, "Index");
        bar->progressText = Text(obj, "Progress");
        bar->slider = Slider(obj);
        obj->SetActive(true);
        return bar;
    }
    // Credits the stars and announces them as the landing star icons do.
    void Collect(int star) {
        // The event carries no amount, so the new total must be saved before listeners are told to
        // look.
        User().star = star;
        hub->onStarCollected.Invoke();
    }

    test::TestWorld world;
    LevelProgressMilestoneConfig stars[3];
    LevelProgressGroupConfig levelProgress;
    ProgressMilestonesConfig collectibles;
    GameplayConfig gameplay;
    GameConfig game;
    EventGlobalManager* hub = nullptr;
};

// At 25 stars the first milestone takes 10 and leaves 15 of 20, so the button reads 2 at 0.75. At
// 59 the first two take 30 and leave 29 of 30. From 60 on there is no further milestone, and the
// number stays at 3.
TEST_F(ProgressWidgetsTest, TheButtonShowsTheMilestoneTheStarsAreInAndTheStarsIntoIt) {
    struct Case {
        int star;
        std::string number;
        float slider;
    };
    // Exactly the first requirement makes the second milestone current with nothing in it; past
    // them all the button shows their count and a full bar.
    for (const Case& c : {Case{0, "1", 0}, Case{5, "1", 0.5f}, Case{10, "2", 0}, Case{25, "2", 0.75f},
                         Case{59, "3", 29 / 30.0f}, Case{60, "3", 1}, Case{500, "3", 1}}) {
        User().star = c.star;
        LevelProgressButton* button = MakeButton();
        EXPECT_EQ(button->levelText->Text(), c.number) << c.star;
        EXPECT_NEAR(button->slider->Value(), c.slider, 1e-5f) << c.star;
        // The button goes at once so that the next case starts without it.
        engine::DestroyImmediate(&button->Object());
    }
}

// Both totals lie in the first milestone, so the slider moves from 2 of 10 to 6 of 10 and the
// number stays at 1.
TEST_F(ProgressWidgetsTest, AGainWithinTheMilestoneSlidesTheBarInPointFourSeconds) {
    User().star = 2;
    LevelProgressButton* button = MakeButton();
    Collect(6);
    world.StepSeconds(0.2);
    EXPECT_GT(button->slider->Value(), 0.2f);
    EXPECT_LT(button->slider->Value(), 0.6f);
    // This brings the total to 0.44 s, just past the 0.4 s slide, so the value must have settled.
    world.StepSeconds(0.24);
    EXPECT_NEAR(button->slider->Value(), 0.6f, 1e-5f);
    EXPECT_EQ(button->levelText->Text(), "1");
}

// Going from 5 to 13 stars crosses the boundary at 10. The bar has to run from 0.5 to full under
// the number 1, then from empty to 3 of 20, which is 0.15, under the number 2.
TEST_F(ProgressWidgetsTest, AGainThatCompletesAMilestoneFillsSwitchesTheNumberAndRefills) {
    User().star = 5;
    LevelProgressButton* button = MakeButton();
    // Every value the bar takes, with the number shown as it takes it.
    std::vector<std::pair<float, std::string>> written;
    // The listener catches values written within a step, such as a full bar that is emptied again
    // before the frame can be sampled.
    button->slider->onValueChanged.AddListener(this, [&](float v) { written.emplace_back(v, button->levelText->Text()); });
    Collect(13);  // the second milestone, 3 of 20 in
    struct Sample {
        double time;
        float value;
        std::string number;
    };
    std::vector<Sample> samples;
    for (int frame = 1; frame <= 30; ++frame) {
        world.Step();
        samples.push_back({frame * 0.02, button->slider->Value(), button->levelText->Text()});
    }
    // Full before the number changes, the number changes at 0.2 s, then the bar climbs from
    // empty to the new progress by 0.4 s.
    double switched = -1;
    // Only the first sample showing 2 counts. If the number never changes, switched stays at -1
    // and the lower bound below fails.
    for (const Sample& s : samples) {
        if (s.number == "2" && switched < 0) switched = s.time;
    }
    float highestBefore = 0;
    for (const auto& [value, number] : written) {
        if (number == "1") highestBefore = std::max(highestBefore, value);
    }
    EXPECT_NEAR(highestBefore, 1.0f, 1e-5f);
    EXPECT_GE(switched, 0.18);
    EXPECT_LE(switched, 0.26);
    // Once the number is 2 the bar may not exceed its goal, so a full bar left over from the first
    // milestone would fail here.
    for (const Sample& s : samples) {
        if (s.number == "2") {
            EXPECT_LE(s.value, 0.15f + 1e-5f) << s.time;
        }
    }
    EXPECT_NEAR(samples[23].value, 0.15f, 1e-5f);  // 0.48 s
    EXPECT_EQ(samples.back().number, "2");
}

// The dot depends on every reached milestone having its index in the claimed list, whatever the
// order of that list.
TEST_F(ProgressWidgetsTest, TheDotStaysOnWhileAReachedMilestoneIsUnclaimed) {
    User().star = 35;  // milestones 0 and 1 reached
    User().claimedRewardLevelProgress = {};
    LevelProgressButton* button = MakeButton();
    EXPECT_TRUE(button->notif->ActiveSelf());
    User().claimedRewardLevelProgress = {1};
    hub->onClaimMilestoneReward.Invoke();
    EXPECT_TRUE(button->notif->ActiveSelf());  // 0 is still waiting
    User().claimedRewardLevelProgress = {1, 0};
    hub->onClaimMilestoneReward.Invoke();
    EXPECT_FALSE(button->notif->ActiveSelf());
    // A total of 70 is past the last boundary at 60, and index 2 is not in the claimed list, so
    // the gain alone turns the dot on again.
    Collect(70);  // all passed: milestone 2 is reached and unclaimed
    EXPECT_TRUE(button->notif->ActiveSelf());
    world.StepSeconds(0.5);
    EXPECT_EQ(button->levelText->Text(), "3");
    EXPECT_NEAR(button->slider->Value(), 1.0f, 1e-5f);
}

// No event is raised while the button is hidden, so showing it must read the total again. No time
// is stepped either, so 15 of 20 has to appear without a slide.
TEST_F(ProgressWidgetsTest, ABarShownAgainAfterAMilestoneChangeShowsItAtOnce) {
    User().star = 5;
    LevelProgressButton* button = MakeButton();
    button->Object().SetActive(false);
    User().star = 25;
    button->Object().SetActive(true);
    EXPECT_EQ(button->levelText->Text(), "2");
    EXPECT_NEAR(button->slider->Value(), 0.75f, 1e-5f);
}

// A count of 9 takes off the first 5 and leaves 4 of 5. From 10 on the index stays at 2, the text
// is empty and the bar is full.
TEST_F(ProgressWidgetsTest, TheBabyBarShowsTheSavedProgressWithinItsMilestone) {
    struct Case {
        int collected;
        std::string index;
        std::string progress;
        float slider;
    };
    for (const Case& c : {Case{0, "1", "0/5", 0}, Case{3, "1", "3/5", 0.6f}, Case{5, "2", "0/5", 0},
                         Case{9, "2", "4/5", 0.8f}, Case{10, "2", "", 1}, Case{40, "2", "", 1}}) {
        User().progressCollectible = c.collected;
        StarProgress* bar = MakeBar();
        EXPECT_EQ(bar->milestoneIndexText->Text(), c.index) << c.collected;
        EXPECT_EQ(bar->progressText->Text(), c.progress) << c.collected;
        EXPECT_NEAR(bar->slider->Value(), c.slider, 1e-5f) << c.collected;
        engine::DestroyImmediate(&bar->Object());
    }
}

// The bar starts at 4 of 5, which is 0.8, and ends at 2 of 5, which is 0.4. The text and current
// milestone change with the event, while the slider and index follow over time.
TEST_F(ProgressWidgetsTest, TheBabyBarCrossingAMilestoneFillsAndStartsAgain) {
    User().progressCollectible = 4;
    StarProgress* bar = MakeBar();
    User().progressCollectible = 7;  // into the second milestone, 2 of 5
    hub->onStarCollected.Invoke();
    EXPECT_EQ(bar->progressText->Text(), "2/5");  // the text at once
    EXPECT_EQ(bar->CurrentMilestone(), &collectibles.milestones[1]);
    world.StepSeconds(0.5);
    EXPECT_GT(bar->slider->Value(), 0.8f);
    EXPECT_EQ(bar->milestoneIndexText->Text(), "1");
    // At 0.64 s in all the fill is over and the index has moved on, later than the button's switch
    // at about 0.2 s.
    world.StepSeconds(0.14);
    EXPECT_EQ(bar->milestoneIndexText->Text(), "2");
    world.StepSeconds(0.6);
    EXPECT_NEAR(bar->slider->Value(), 0.4f, 1e-5f);
}

}  // namespace
