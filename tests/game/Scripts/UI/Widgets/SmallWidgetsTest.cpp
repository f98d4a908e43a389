/*
 * Tries small UI widgets one at a time, each built by hand on the fixture's canvas with only the
 * components it needs. Fields are filled in first, then the widget is driven by direct calls, taps
 * or stepped time. Where a widget animates, the tests tell apart what changes at once from what
 * changes when the animation is over.
 */
#include <gtest/gtest.h>

#include "QuorlinSDK/Scripts/RemoteConfig/RemoteConfigManager.h"
#include "Scripts/UI/Widgets/InfoPopup.h"
#include "Scripts/UI/Widgets/ScrollingImage.h"
#include "Scripts/UI/Widgets/SwitchBubbleIcon.h"
#include "Scripts/UI/Widgets/UIScrollFollowHelper.h"
#include "Scripts/UI/Widgets/UISlideToggler.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiTexture.h"
#include "support/UiKit.h"

namespace {

using SmallWidgetsTest = test::UiFixture;

TEST_F(SmallWidgetsTest, TheInfoBubblePopsInAndClosesOnTheNextPressAnywhere) {
    engine::UiRect* rect = test::MakeRect(canvas, "Info", {0, 0}, {300, 200});
    auto* info = rect->Object().AddComponent<InfoPopup>();
    // Starts switched off, so that Show has to be what switches the object on.
    rect->Object().SetActive(false);
    info->Show();
    EXPECT_TRUE(rect->Object().ActiveSelf());
    world.StepSeconds(0.4);
    EXPECT_NEAR(rect->GetTransform().LocalScale().x, 1.0f, 1e-3);
    EXPECT_FALSE(info->IsClosed());

    Tap({20, 20});  // far from the bubble
    // The popup counts as closed from the press itself, but its object stays on until the closing
    // animation ends, hence the wait before the next check.
    EXPECT_TRUE(info->IsClosed());
    world.StepSeconds(0.4);
    EXPECT_FALSE(rect->Object().ActiveSelf());

    info->Show();
    // No time is stepped after this, so the object must go off within the call.
    info->CloseInstant();
    EXPECT_FALSE(rect->Object().ActiveSelf());
}

TEST_F(SmallWidgetsTest, TheSlideTogglerSetsAtOnceOrSlidesAndOnlyReportsClicks) {
    engine::UiRect* rect = test::MakeRect(canvas, "Switch", {0, 0}, {160, 60});
    auto* slider = rect->Object().AddComponent<engine::UiSlider>();
    auto* toggler = rect->Object().AddComponent<UISlideToggler>();
    toggler->slider = slider;
    toggler->slideTime = 0.2f;
    int clicks = 0;
    // Counts reports to listeners. Set and Toggle run before the click and must add nothing, so
    // the total at the end is exactly 1.
    toggler->onToggle.AddListener(this, [&clicks] { ++clicks; });

    toggler->Set(true);
    EXPECT_EQ(slider->Value(), 1.0f);
    toggler->Toggle(false);
    world.Step();
    EXPECT_GT(slider->Value(), 0.0f);  // still sliding
    toggler->Set(true);                // a set kills the slide
    // Longer than the slide time of 0.2 seconds, so a slide that was still alive would have pulled
    // the value down to 0 by now.
    world.StepSeconds(0.3);
    EXPECT_EQ(slider->Value(), 1.0f);
    toggler->HandleClicked();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(slider->Value(), 1.0f);
}

TEST_F(SmallWidgetsTest, TheFollowerLeansWithTheScrollSpeedUpToItsMaximum) {
    engine::UiRect* view = test::MakeRect(canvas, "Scroll", {0, 0}, {400, 400});
    auto* scroll = view->Object().AddComponent<engine::UiScrollView>();
    engine::UiRect* follower = test::MakeRect(canvas, "Follower", {0, 0}, {50, 50});
    auto* helper = view->Object().AddComponent<UIScrollFollowHelper>();
    helper->scroll = scroll;
    helper->follower = follower;
    helper->maxScrollSpeed = 1000;
    helper->maxDist = {30, 80};
    struct Case {
        engine::Vec2 velocity, at;
    };
    // Each axis is the speed divided by 1000, held between -1 and 1, times its maximum distance.
    // 500 gives 0.5 * 30 = 15 and -250 gives -0.25 * 80 = -20, while -4000 and 9000 are both cut
    // to the limits, -30 and 80.
    const Case cases[] = {{{0, 0}, {0, 0}}, {{500, -250}, {15, -20}}, {{-4000, 9000}, {-30, 80}}};
    for (const Case& c : cases) {
        scroll->SetVelocity(c.velocity);
        // Called directly and not through a world step, so nothing else can change the velocity
        // that was just set.
        helper->OnUpdate();
        EXPECT_NEAR(follower->AnchoredPosition().x, c.at.x, 1e-3);
        EXPECT_NEAR(follower->AnchoredPosition().y, c.at.y, 1e-3);
    }
}

TEST_F(SmallWidgetsTest, TheScrollingImageMovesItsOwnTextureOffsetAgainstItsDirection) {
    engine::UiRect* rect = test::MakeRect(canvas, "Backdrop", {0, 0}, {400, 400});
    auto* texture = rect->Object().AddComponent<engine::UiTexture>();
    texture->texture = "textures/tiles.png";
    // The object is off while the component is added, so direction and speed are in place before
    // it first becomes active.
    rect->Object().SetActive(false);
    auto* scrolling = rect->Object().AddComponent<ScrollingImage>();
    scrolling->direction = {2, 0};
    scrolling->speed = 0.5f;
    rect->Object().SetActive(true);
    ASSERT_NE(scrolling->GetMaterial(), nullptr);
    // 3 seconds at 0.5 make 1.5. The direction has length 2 but counts only as a direction;
    // multiplied in as it stands, it would give 3.
    world.StepSeconds(3);
    // Half a unit a second along -x, loop after loop.
    EXPECT_NEAR(texture->uvRect.x, -1.5f, 0.05f);
    EXPECT_NEAR(texture->uvRect.y, 0.0f, 1e-4);
    EXPECT_EQ(texture->uvRect.width, 1.0f);
}

TEST_F(SmallWidgetsTest, TheBubbleIconSwitchesToTheHandWhenTheRemoteKeySaysSo) {
    for (bool remote : {false, true}) {
        // The flag is set before the icon is built, as the switch is expected within its first
        // step.
        RemoteConfigManager::switchBubbleIconToHand = remote;
        engine::UiRect* rect = test::MakeRect(canvas, "Bubble", {0, 0}, {80, 80});
        auto* icon = rect->Object().AddComponent<engine::UiImage>();
        icon->sprite = "bubble";
        auto* sw = rect->Object().AddComponent<SwitchBubbleIcon>();
        sw->iconImg = icon;
        sw->switchOnSprite = "pointer_hand";
        world.Step();
        EXPECT_EQ(icon->sprite, remote ? "pointer_hand" : "bubble");
    }
    // The flag is static and the last round leaves it true, so it is put back for the tests that
    // run after this one.
    RemoteConfigManager::switchBubbleIconToHand = false;
}

}  // namespace
