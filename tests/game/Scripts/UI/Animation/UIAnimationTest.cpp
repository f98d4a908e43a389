/*
 * Checks the small UI animations one by one, as a group, and behind the controller that closes an
 * info view by taps. An element is built inactive, its animation fields are filled in, and
 * switching it on starts the animations; listeners then record the events while the world is
 * stepped. One-shot animations complete by themselves, while loops run until they are completed,
 * killed or switched off.
 */
#include <gtest/gtest.h>

#include "Scripts/Config/ConfigManager.h"
#include "Scripts/UI/Animation/UIAnimationFadeAlpha.h"
#include "Scripts/UI/Animation/UIAnimationFadeAlphaLoop.h"
#include "Scripts/UI/Animation/UIAnimationFadeLoop.h"
#include "Scripts/UI/Animation/UIAnimationFromScale.h"
#include "Scripts/UI/Animation/UIAnimationGroup.h"
#include "Scripts/UI/Animation/UIAnimationMoveTo.h"
#include "Scripts/UI/Animation/UIAnimationMoveToLoop.h"
#include "Scripts/UI/Animation/UIAnimationScaleLoop.h"
#include "Scripts/UI/Animation/UIInfoAnimationController.h"
#include "engine/runtime/World.h"
#include "engine/scene/Transform.h"
#include "support/GameUi.h"
#include "support/UiKit.h"

namespace {

class UIAnimationTest : public ::testing::Test {
protected:
    UIAnimationTest() { canvas = test::MakeCanvas("InfoCanvas", 500); }
    // An inactive element with a group, so its animations play when it is shown.
    engine::SceneObject* Element(const std::string& name) {
        engine::UiRect* rect = test::MakeRect(canvas, name, {0, 0}, {100, 100});
        // Kept inactive so a test can set the fields first; otherwise the animation would play
        // with its defaults.
        rect->Object().SetActive(false);
        rect->Object().AddComponent<engine::UiGroup>();
        return &rect->Object();
    }
    float AlphaOf(engine::SceneObject* obj) { return obj->GetComponent<engine::UiGroup>()->alpha; }

    test::GameUi game;
    engine::UiCanvas* canvas = nullptr;
};

TEST_F(UIAnimationTest, ADelayedAnimationRaisesStartAtOnceAndItsTweenStartWithTheSoundLater) {
    engine::SceneObject* obj = Element("title");
    auto* fade = obj->AddComponent<UIAnimationFadeAlpha>();
    // The delay separates the two events: startEvent comes as the element is shown, animStartEvent
    // and the sound a second later, when the tween begins.
    fade->delayAnimTime = 1;
    fade->startSound = TypeSound::Button;
    std::vector<std::string> log;
    fade->startEvent.AddListener(&log, [&log] { log.push_back("start"); });
    fade->animStartEvent.AddListener(&log, [&log] { log.push_back("animStart"); });
    fade->animCompleteEvent.AddListener(&log, [&log] { log.push_back("complete"); });
    const auto* clip = ConfigManager::Instance()->audioCfg->GetAudio(TypeSound::Button);

    obj->SetActive(true);  // plays on show
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    // The starting alpha is applied before the delay, so the title is not visible while it waits.
    EXPECT_EQ(AlphaOf(obj), 0.0f);
    game.world.StepSeconds(0.9);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(game.PlaysOf(clip), 0);
    // 0.9 + 0.2 = 1.1 s, just past the delay; the next 0.3 s is enough for the fade itself.
    game.world.StepSeconds(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "animStart"}));
    EXPECT_EQ(game.PlaysOf(clip), 1);
    game.world.StepSeconds(0.3);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "animStart", "complete"}));
    EXPECT_FLOAT_EQ(AlphaOf(obj), 1.0f);
}

TEST_F(UIAnimationTest, TheInfoControllerNeedsTwoTapsWhileItsAnimationsRunAndOneAfter) {
    engine::SceneObject* obj = Element("info");
    auto* move = obj->AddComponent<UIAnimationMoveTo>();
    move->startAnchorPos = {0, -100};
    move->needMoveFromStart = true;
    // The end is taken relative to the start position: -100 + 150 = 50, the height expected after
    // the first tap.
    move->endPosWithOffset = true;
    move->offsetToEnd = {0, 150};
    // A loop does not end by itself, so the group is certain to be playing when the first tap
    // arrives.
    auto* pulse = obj->AddComponent<UIAnimationScaleLoop>();
    auto* group = obj->AddComponent<UIAnimationGroup>();
    group->anims = {move, pulse};
    auto* info = obj->AddComponent<UIInfoAnimationController>();
    info->animGroup = group;
    int closed = 0;
    info->onCompleted.AddListener(&closed, [&closed] { ++closed; });

    obj->SetActive(true);
    game.world.Step(2);
    ASSERT_TRUE(group->CheckPlaying());
    info->Init();
    // The first tap while the group plays just finishes the move; the second one closes.
    info->CheckCompleted();
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(move->rectTrans->AnchoredPosition(), engine::Vec2(0, 50));  // jumped to its end
    EXPECT_FALSE(move->IsPlaying());
    info->CheckCompleted();
    EXPECT_EQ(closed, 1);

    // Once the animations are over, one tap closes.
    group->KillAll();
    // Killing the loop puts its target back to normal scale instead of leaving it in mid-pulse.
    EXPECT_EQ(pulse->tweenTarget->GetTransform().LocalScale(), engine::Vec3(1));
    // Init starts the tap count afresh. With nothing playing, the first tap closes.
    info->Init();
    info->CheckCompleted();
    EXPECT_EQ(closed, 2);
}

TEST_F(UIAnimationTest, TheFadeLoopSwingsFromTheAlphaItFindsAndKillResetsToStartAlpha) {
    engine::SceneObject* obj = Element("hint");
    obj->GetComponent<engine::UiGroup>()->alpha = 0.4f;
    auto* loop = obj->AddComponent<UIAnimationFadeLoop>();
    // The lower end of the swing is the 0.4 found on the group, not this value, which is used when
    // the loop is killed.
    loop->startAlpha = 0;
    loop->endAlpha = 1;
    loop->animTime = 0.5f;
    loop->easeType = engine::Ease::Linear;
    obj->SetActive(true);
    // Seeded the wrong way round so that the first frames replace both.
    float lowest = 1;
    float highest = 0;
    for (int i = 0; i < 100; ++i) {
        game.world.Step(1);
        lowest = std::min(lowest, AlphaOf(obj));
        highest = std::max(highest, AlphaOf(obj));
    }
    EXPECT_NEAR(lowest, 0.4f, 0.02f);
    EXPECT_NEAR(highest, 1.0f, 0.02f);
    EXPECT_TRUE(loop->IsPlaying());
    loop->Kill();
    EXPECT_FALSE(loop->IsPlaying());
    EXPECT_EQ(AlphaOf(obj), 0.0f);
}

TEST_F(UIAnimationTest, LoopsCompleteOnlyWhenToldAndDisablingStopsThem) {
    engine::SceneObject* obj = Element("arrow");
    auto* loop = obj->AddComponent<UIAnimationMoveToLoop>();
    loop->initLocalPos = {0, 0, 0};
    loop->targetLocalPos = {0, 40, 0};
    auto* fade = obj->AddComponent<UIAnimationFadeAlphaLoop>();
    int completed = 0;
    loop->animCompleteEvent.AddListener(&completed, [&completed] { ++completed; });
    obj->SetActive(true);
    game.world.StepSeconds(3);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(loop->IsPlaying() && fade->IsPlaying());
    loop->Complete();
    EXPECT_EQ(completed, 1);
    // A completed loop can be started again without switching the element off and on.
    loop->PlayAnim();
    game.world.StepSeconds(0.1);
    obj->SetActive(false);
    EXPECT_FALSE(loop->IsPlaying());
    // Switching the element off also returns it to initLocalPos, so it does not stay where the
    // loop was cut short.
    EXPECT_EQ(obj->GetTransform().LocalPosition(), engine::Vec3(0, 0, 0));
}

TEST_F(UIAnimationTest, AScaleWithSeparateAxesGrowsBothAxesAndCompletesAsOne) {
    engine::SceneObject* obj = Element("reward");
    auto* scale = obj->AddComponent<UIAnimationFromScale>();
    scale->separateAxisAnim = true;
    scale->animXEaseType = EasingType::Linear;
    // OutBack rises faster than Linear at the beginning, which is why y is ahead of x after 0.1 s.
    scale->animYEaseType = EasingType::OutBack;
    int completed = 0;
    scale->animCompleteEvent.AddListener(&completed, [&completed] { ++completed; });
    obj->SetActive(true);
    EXPECT_EQ(obj->GetTransform().LocalScale(), engine::Vec3(0, 0, 1));
    game.world.StepSeconds(0.1);
    const engine::Vec3 mid = obj->GetTransform().LocalScale();
    EXPECT_GT(mid.x, 0.0f);
    EXPECT_GT(mid.y, mid.x);  // each axis with its own ease
    scale->Complete();
    // Two axes are running, yet listeners hear of one completion.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(obj->GetTransform().LocalScale(), engine::Vec3(1, 1, 1));
}

}  // namespace
