/*
 * Follows the father through sleeping, working and watching TV in a small house: the walk to the
 * place, the pose there, the timed end and the return to his behaviour agent. A test starts an
 * activity through its controller, steps the world until the action value changes and then checks
 * just before and just after the expected end. The action value is set on arrival, not at the
 * start, so a walking father still reports the earlier value. Quest watches differ from his own:
 * they show the bubble and wait for the quest's completion before their time runs.
 */
#include "Scripts/Gameplay/Interact/Human/Father/Father.h"

#include <gtest/gtest.h>

#include "Scripts/Gameplay/Animation/FatherAnimation.h"
#include "Scripts/Gameplay/Interact/Human/Father/FatherSleepController.h"
#include "Scripts/Gameplay/Interact/Human/Father/FatherWatchTVController.h"
#include "Scripts/Gameplay/Interact/Human/Father/FatherWorkingController.h"
#include "Scripts/Utils/AnimatorParam.h"
#include "support/NpcWorld.h"

namespace test {
namespace {

using engine::Vec3;
using nlohmann::json;

json Ref(const std::string& path) { return {{"$ref", path}}; }

// The father in the small house, with his bed in the north-west, his desk in the north-east and
// his TV seat in the south-east.
class FatherTest : public ::testing::Test {
protected:
    FatherTest() {
        // A point holds where he stands and faces, then where he is placed for the activity. At
        // the bed he walks to (-4, 0, 3), lies at (-4.6, 0.5, 3), and afterwards stands at (-4, 0,
        // 3) again, turned to 90 + 180 = 270 degrees.
        bed = house.Point("Bed", {-4, 0, 3}, 90, {-4.6f, 0.5f, 3});
        desk = house.Point("Desk", {4, 0, 4}, 0, {4, 0.2f, 4.4f});
        seat = house.Point("TV Seat", {4, 0, -3}, 180, {4, 0.3f, -3.5f});
        house.FatherPoints(bed, desk, seat);
        // The same map serves twice: to find the controller of an action, and as the pool that
        // ChooseActivity draws from.
        const json controllers = {{"keyData", {"Sleep", "Working", "WatchTV"}},
                                  {"valueData",
                                   {Ref("self/FatherSleepController"), Ref("self/FatherWorkingController"),
                                    Ref("self/FatherWatchTVController")}}};
        engine::SceneObject* obj =
            house.Character("Father", {0, 0, -4},
                            {{"type", "Father"},
                             {"Animation", Ref("self/FatherAnimation")},
                             {"WatchTVController", Ref("self/FatherWatchTVController")},
                             {"interactActionControllers", controllers},
                             {"randomActivities", controllers}},
                            {{{"type", "FatherAnimation"}, {"animator", Ref("model/Animator")}},
                             {{"type", "FatherSleepController"}, {"npc", Ref("self/Father")}},
                             {{"type", "FatherWorkingController"}, {"npc", Ref("self/Father")}},
                             {{"type", "FatherWatchTVController"}, {"npc", Ref("self/Father")}}});
        father = obj->GetComponent<Father>();
        sleep = obj->GetComponent<FatherSleepController>();
        work = obj->GetComponent<FatherWorkingController>();
        tv = obj->GetComponent<FatherWatchTVController>();
        // His thought bubble.
        engine::SceneObject* bubbleObj = engine::CreateObject("Bubble", &obj->GetTransform());
        bubble = bubbleObj->AddComponent<NpcBubbleController>();
        engine::SceneObject* mind = engine::CreateObject("Mind", &bubbleObj->GetTransform());
        bubble->mindBubble = mind->AddComponent<MindBubble>();
        // Starts hidden, so BubbleShown turns true only if an activity shows it.
        mind->SetActive(false);
        father->BubbleController = bubble;
        // Comes last, when the points, the controllers and the bubble are all in place.
        father->Init();
    }
    Vec3 At() const { return father->GetTransform().Position(); }
    float Yaw() const { return father->GetTransform().EulerAngles().y; }
    bool Walking() const { return father->QLAgent->IsMoving(); }
    bool BubbleShown() const { return bubble->mindBubble->Object().ActiveSelf(); }
    // Steps until he has the action (or `seconds` pass).
    bool UntilAction(FatherAction action, float seconds) {
        // A frame counts as a fiftieth of a second, so a limit of 12 seconds allows 600 steps. If
        // he already has the action, no step is taken.
        for (int i = 0; i < static_cast<int>(seconds * 50) && father->CurrentBehaviorAction() != action; ++i) {
            house.world.Step();
        }
        return father->CurrentBehaviorAction() == action;
    }

    NpcWorld house;
    NpcActionPoint* bed = nullptr;
    NpcActionPoint* desk = nullptr;
    NpcActionPoint* seat = nullptr;
    Father* father = nullptr;
    FatherSleepController* sleep = nullptr;
    FatherWorkingController* work = nullptr;
    FatherWatchTVController* tv = nullptr;
    NpcBubbleController* bubble = nullptr;
};

TEST_F(FatherTest, HeSleepsHisSleepTimeInBedAndThenStandsBesideItFacingAway) {
    sleep->OnStartAction();
    ASSERT_TRUE(UntilAction(FatherAction::Sleep, 12));
    ExpectNear(At(), {-4.6f, 0.5f, 3});
    EXPECT_EQ(father->CurrentActionController(), sleep);
    EXPECT_FALSE(father->behaviorAgent->Enabled());
    // The two waits enclose the 15 seconds of sleep: after 14.9 he still sleeps, after 15.1 he is
    // up.
    house.world.StepSeconds(14.9);
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::Sleep);
    house.world.StepSeconds(0.2);
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::None);
    EXPECT_EQ(father->CurrentActionController(), nullptr);
    ExpectNear(At(), {-4, 0, 3}, 0.05f);
    EXPECT_NEAR(Yaw(), 270, 0.5f);
    EXPECT_TRUE(father->behaviorAgent->Enabled());
}

TEST_F(FatherTest, CancellingHisSleepWakesHimAtOnceBesideTheBed) {
    sleep->OnStartAction();
    ASSERT_TRUE(UntilAction(FatherAction::Sleep, 12));
    house.world.StepSeconds(3);
    // Starting another activity cancels the current one within the call, so his place beside the
    // bed is read before any frame passes.
    work->OnStartAction();
    ExpectNear(At(), {-4, 0, 3}, 0.05f);
    EXPECT_NEAR(Yaw(), 270, 0.5f);
    // He walks off to his desk; the cancelled sleep never ends the new activity.
    ASSERT_TRUE(UntilAction(FatherAction::Working, 12));
    // The cancelled sleep had about 12 of its 15 seconds left. Waiting 15 goes past that moment,
    // yet stays below the 30 after which working would end by itself.
    house.world.StepSeconds(15);
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::Working);
}

TEST_F(FatherTest, HisCurrentActionSetsUpInPlaceAndStaysCancellable) {
    sleep->OnStartAction();
    ASSERT_TRUE(UntilAction(FatherAction::Sleep, 12));
    // A cancel keeps the action value: starting the sleep again lays him down without a walk.
    father->CheckCancelCurrentAction();
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::Sleep);
    // The action value is still Sleep, so this start takes the short way: no walk, the pose at
    // once, and the controller registered as current again. Without that registration the next
    // activity would have nothing to cancel.
    sleep->OnStartAction();
    ExpectNear(At(), {-4.6f, 0.5f, 3});
    EXPECT_FALSE(Walking());
    EXPECT_EQ(father->CurrentActionController(), sleep);
    // So the next activity cancels that sleep rather than being ended by it.
    work->OnStartAction();
    ASSERT_TRUE(UntilAction(FatherAction::Working, 12));
    // Sixteen seconds is longer than a whole sleep and shorter than a whole working spell, so an
    // end seen here could only come from the sleep.
    house.world.StepSeconds(16);
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::Working);
}

TEST_F(FatherTest, WorkingEndsAfterThirtySeconds) {
    work->OnStartAction();
    ASSERT_TRUE(UntilAction(FatherAction::Working, 12));
    ExpectNear(At(), {4, 0.2f, 4.4f});
    // Encloses the limit from both sides, at 29.9 and at 30.1 seconds after he sat down.
    house.world.StepSeconds(29.9);
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::Working);
    house.world.StepSeconds(0.2);
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::None);
    EXPECT_TRUE(father->behaviorAgent->Enabled());
}

TEST_F(FatherTest, ATvWatchFromHisGraphEndsAfterTheWatchTime) {
    tv->OnStartAction();
    ASSERT_TRUE(UntilAction(FatherAction::WatchTV, 12));
    ExpectNear(At(), {4, 0.3f, -3.5f});
    // A watch he starts on his own shows no bubble; that belongs to the quest.
    EXPECT_FALSE(BubbleShown());
    house.world.StepSeconds(15.1);
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::None);
}

TEST_F(FatherTest, AQuestWatchUnseenPutsHimInHisSeatAtOnceAndWaitsForTheTv) {
    // With the camera turned away nobody sees him jump, so the quest start seats him directly. The
    // test further down leaves the camera as it is and gets a walk.
    house.LookAway();
    tv->OnQuestStart();
    ExpectNear(At(), {4, 0.3f, -3.5f});
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::WatchTV);
    EXPECT_TRUE(BubbleShown());
    // Far more than the 15 seconds of an ordinary watch, which shows that no time runs yet. It
    // begins with OnQuestComplete, and the checks at 14.9 and 15.1 seconds count from there.
    house.world.StepSeconds(40);
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::WatchTV);
    tv->OnQuestComplete();
    EXPECT_FALSE(BubbleShown());
    house.world.StepSeconds(14.9);
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::WatchTV);
    house.world.StepSeconds(0.2);
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::None);
}

TEST_F(FatherTest, AQuestWatchTakenMidWalkSeatsHimWithoutTheWalkingAnimation) {
    struct Case {
        const char* name;
        int framesWalked;
    };
    // Within his first walk's delay before its animation starts, and late in a later walk.
    for (const Case& c : {Case{"just as he first sets off", 3}, Case{"a second into a walk", 50}}) {
        SCOPED_TRACE(c.name);
        work->OnStartAction();
        house.world.Step(c.framesWalked);
        ASSERT_TRUE(Walking());
        house.LookAway();
        tv->OnQuestStart();
        ExpectNear(At(), {4, 0.3f, -3.5f});
        EXPECT_FALSE(father->animator->GetBool(AnimatorParam::IsMoving));
        // A walking animation still waiting for its delay would start within this second, after he
        // is already seated, so the flag is checked a second time.
        house.world.StepSeconds(1);
        EXPECT_FALSE(father->animator->GetBool(AnimatorParam::IsMoving));
        EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::WatchTV);
        // Lets the watch run out, so the next case starts from a father without an action.
        tv->OnQuestComplete();
        house.world.StepSeconds(15.1);
        ASSERT_EQ(father->CurrentBehaviorAction(), FatherAction::None);
        // Undoes LookAway, since both cases share the same camera and the next one begins in view.
        house.camera->GetTransform().SetRotation(engine::IdentityQuat());
    }
}

TEST_F(FatherTest, AQuestWatchWhileHeIsSeenWalksToTheSeat) {
    tv->OnQuestStart();
    EXPECT_TRUE(Walking());
    // While he is on his way the action is not yet set; it changes when he reaches the seat.
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::None);
    ASSERT_TRUE(UntilAction(FatherAction::WatchTV, 12));
    EXPECT_TRUE(BubbleShown());
    house.world.StepSeconds(30);
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::WatchTV);
}

TEST_F(FatherTest, ChoosingStartsOneOfHisRandomActivitiesAndRandomIdleStaysAtZero) {
    // Narrowed to a single entry, so the random choice has one possible result.
    father->randomActivities.Clear();
    father->randomActivities.Set(FatherAction::Working, engine::Ref<NPCBaseInteractController>(work));
    father->ChooseActivity();
    EXPECT_FALSE(father->behaviorAgent->Enabled());
    EXPECT_TRUE(UntilAction(FatherAction::Working, 12));

    engine::Animator& animator = *father->animator;
    // Repeated, because one draw at zero could be chance.
    for (int i = 0; i < 20; ++i) {
        father->PrepareWandering();
        ASSERT_EQ(animator.GetFloat(AnimatorParam::IdleIndex), 0.0f);
    }
}

}  // namespace
}  // namespace test
