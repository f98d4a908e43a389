/*
 * Exercises how an NPC hands its body over to an activity and gets it back. Starting an activity
 * turns the behaviour graph off, then the character either walks to the activity's point or is set
 * up there in place; the end of the activity restores the default interactable, the agents and the
 * graph. The first fixture starts activities by hand and reads the test activities' counters,
 * while the second lets an authored graph decide and counts visits to its points. Timing is
 * checked by stepping the world, 50 steps to the second.
 */
#include <gtest/gtest.h>

#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/House/WanderingPoints.h"
#include "Scripts/Utils/AnimatorParam.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "services/analytics/SimAnalyticsService.h"
#include "services/registry/ServiceRegistry.h"
#include "support/NpcWorld.h"

namespace test {
namespace {

using engine::Vec3;
using nlohmann::json;

// One character with two activities competing for it, their points at opposite corners of the
// house. A new fixture is built for each test, so the arrival, setup, cancel and done counters
// start afresh.
class NpcProtocolTest : public ::testing::Test {
protected:
    NpcProtocolTest() {
        character = house.Character("Walker", {0, 0, -4});
        npc = character->GetComponent<WandererNpc>();
        engine::SceneObject* napObj = engine::CreateObject("Nap", &character->GetTransform());
        nap = napObj->AddComponent<TestActivity>();
        nap->npc = npc;
        // The first vector is where the walk over the floor leads, 90 is the yaw, and the last
        // vector is the main pose taken on arrival. The pose lies 0.4 above the floor, which is
        // why tests can tell it from merely having reached the point.
        nap->point = house.Point("Bed", {-4, 0, 4}, 90, {-4.5f, 0.4f, 4.5f});
        nap->interactable = MakeInteractable("Nap Spot");
        engine::SceneObject* chatObj = engine::CreateObject("Chat", &character->GetTransform());
        chat = chatObj->AddComponent<TestActivity>();
        chat->npc = npc;
        chat->action = TestNpcAction::Chat;
        chat->point = house.Point("Sofa", {4, 0, -4}, 0, {4, 0.3f, -4.5f});
    }
    // The object is switched off after the component is added, so a test that finds it active
    // knows that the activity showed it.
    BasicInteractable* MakeInteractable(const std::string& name) {
        engine::SceneObject* obj = engine::CreateObject(name, &character->GetTransform());
        auto* i = obj->AddComponent<BasicInteractable>();
        obj->SetActive(false);
        return i;
    }
    Vec3 At() const { return character->GetTransform().Position(); }
    // The engine agent underneath QLAgent. The two have separate enabled states, so the test of an
    // activity's end checks both.
    engine::NavAgent& Nav() const { return *npc->QLAgent->Agent; }
    bool DefaultShown() const { return npc->DefaultInteractable->Object().ActiveSelf(); }
    // Steps until the activity has arrived, at most `seconds`.
    bool WalkUntilArrived(TestActivity& a, float seconds) {
        // Ten seconds allow at most 500 steps. The arrival counter is not reset here, so a second
        // call for an activity that has already arrived returns true without stepping.
        for (int i = 0; i < static_cast<int>(seconds * 50) && a.arrivals == 0; ++i) house.world.Step();
        return a.arrivals > 0;
    }

    NpcWorld house;
    engine::SceneObject* character = nullptr;
    WandererNpc* npc = nullptr;
    TestActivity* nap = nullptr;
    TestActivity* chat = nullptr;
};

// A roll keeps the character wandering when it is at least 100 minus the rate. With a rate of 70
// the limit is 30, so 30 passes and 29.9 does not; with a rate of 0 only a roll of 100 passes.
TEST(WanderingDecisionTest, TheRollMustReachOneHundredLessTheRate) {
    struct Case {
        float roll;
        int rate;
        bool keeps;
    };
    const Case cases[] = {{100, 0, true},     {99.99f, 0, false}, {0, 100, true},     {30, 70, true},
                          {29.9f, 70, false}, {50, 50, true},     {49.9f, 50, false}, {0, 70, false}};
    for (const Case& c : cases) EXPECT_EQ(BaseNPC::KeepsWandering(c.roll, c.rate), c.keeps) << c.roll << " " << c.rate;
}

TEST_F(NpcProtocolTest, SeededDecisionsFollowTheRate) {
    // The fixed seed makes the count repeatable. The band below is centred on 700 of 1000, which
    // is what a rate of 70 gives, with 40 to spare on either side.
    engine::Random::Global().Seed(7);
    int kept = 0;
    for (int i = 0; i < 1000; ++i) kept += npc->SetWanderingBehavior() ? 1 : 0;
    EXPECT_GT(kept, 660);
    EXPECT_LT(kept, 740);
    npc->wanderingRate = 100;
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(npc->SetWanderingBehavior()) << i;
    npc->wanderingRate = 0;
    for (int i = 0; i < 1000; ++i) ASSERT_FALSE(npc->SetWanderingBehavior()) << i;
}

// The first move turns the animation on only after 0.2 s: nine steps are 0.18 s and still too
// early, two more make 0.22 s. The second GoTo is checked with no step in between, so a delay
// there would fail.
TEST_F(NpcProtocolTest, IsMovingComesOnAFifthOfASecondAfterTheFirstMoveAndAtOnceLater) {
    engine::Animator& animator = *npc->animator;
    npc->QLAgent->GoTo({3, 0, -4});
    house.world.Step(9);  // 0.18 s
    EXPECT_FALSE(animator.GetBool(AnimatorParam::IsMoving));
    house.world.Step(2);
    EXPECT_TRUE(animator.GetBool(AnimatorParam::IsMoving));
    // The limit of 200 steps, or 4 s, makes a walk that never finishes fail the next expectation
    // instead of hanging the test.
    for (int i = 0; i < 200 && npc->QLAgent->IsMoving(); ++i) house.world.Step();
    EXPECT_FALSE(animator.GetBool(AnimatorParam::IsMoving));
    npc->QLAgent->GoTo({-3, 0, -4});
    EXPECT_TRUE(animator.GetBool(AnimatorParam::IsMoving));
    // Called while the new walk has only just been ordered, so the flag has to drop without the
    // character having arrived.
    npc->ForceStopMovingAnim();
    EXPECT_FALSE(animator.GetBool(AnimatorParam::IsMoving));
}

// The walk ends before the 0.2 s delay has run out. The delayed switch must then be dropped, or
// the character would play the walking animation while standing still.
TEST_F(NpcProtocolTest, AFirstWalkShorterThanTheDelayLeavesTheWalkingAnimationOff) {
    npc->QLAgent->GoTo({0.12f, 0, -4});
    int frames = 0;
    while (npc->QLAgent->IsMoving() && frames < 9) {
        house.world.Step();
        ++frames;
    }
    // Guards the premise: a walk still going after nine frames would no longer be shorter than the
    // delay. The ten further steps then carry the clock past the moment at which the animation
    // would have come on.
    ASSERT_FALSE(npc->QLAgent->IsMoving()) << "still walking after " << frames << " frames";
    house.world.Step(10);
    EXPECT_FALSE(npc->animator->GetBool(AnimatorParam::IsMoving));
}

TEST_F(NpcProtocolTest, StepsOutOfThePlayersWayWalkingAndStandsAgainAfterwards) {
    // An ordinary walk comes first, so the delay of the first move is used up and the later step
    // aside can show its animation at once.
    npc->QLAgent->GoTo({-2, 0, -4});
    for (int i = 0; i < 200 && npc->QLAgent->IsMoving(); ++i) house.world.Step();
    engine::Animator& animator = *npc->animator;
    ASSERT_FALSE(animator.GetBool(AnimatorParam::IsMoving));
    // A player's body walks along the line it stands on.
    engine::SceneObject* body = engine::CreateObject("Body");
    auto* obstacle = body->AddComponent<engine::NavObstacle>();
    obstacle->shape = engine::NavObstacleShape::Capsule;
    obstacle->radius = 0.3f;
    obstacle->center = {0, 0.85f, 0};
    obstacle->agentsGiveWay = true;
    bool walkedAside = false;
    // The body moves at 2.5 m/s, which is 0.05 m for each step of 0.02 s. From -5.5 to 5 that
    // takes about 210 steps and leads straight through x = -2, where the character stands.
    for (float x = -5.5f; x < 5; x += 2.5f * 0.02f) {
        body->GetTransform().SetPosition({x, 0, -4});
        house.world.Step();
        // Both conditions must hold in the same step at least once; giving way without the
        // animation, or the animation alone, does not count.
        walkedAside |= Nav().IsGivingWay() && animator.GetBool(AnimatorParam::IsMoving);
    }
    EXPECT_TRUE(walkedAside);
    house.world.StepSeconds(3);
    EXPECT_FALSE(Nav().IsGivingWay());
    EXPECT_FALSE(animator.GetBool(AnimatorParam::IsMoving));
    // The character is not expected to return to its old place: it stays more than 0.7 m off the
    // line z = -4.
    EXPECT_GT(std::abs(At().z + 4), 0.7f);
}

// The graph goes off in the call itself while the engine agent stays on to do the walking. On
// arrival the agent goes off too, because the main pose lies above the mesh it would hold the
// character to.
TEST_F(NpcProtocolTest, AnActivityWalksToItsPointAndTakesTheMainPoseOnArrival) {
    nap->OnStartAction();
    EXPECT_FALSE(npc->behaviorAgent->Enabled());
    EXPECT_TRUE(Nav().Enabled());
    house.world.Step(15);
    EXPECT_GT(glm::length(At() - Vec3(0, 0, -4)), 0.1f);  // under way, through the doorway
    ASSERT_TRUE(WalkUntilArrived(*nap, 10));
    EXPECT_FALSE(Nav().Enabled());
    ExpectNear(At(), {-4.5f, 0.4f, 4.5f});
    ExpectNear(character->GetTransform().EulerAngles(), {0, 90, 0}, 1e-3f);
    EXPECT_TRUE(nap->interactable->Object().ActiveSelf());
    EXPECT_FALSE(DefaultShown());
    // The pose holds: the engine agent does not pull the character back to the mesh.
    house.world.Step(20);
    ExpectNear(At(), {-4.5f, 0.4f, 4.5f});
}

// When the owner's current action already equals the activity's own, starting it places the
// character at the main pose within the call. That counts as a setup and not as an arrival, and no
// walk may follow in the next 2 s.
TEST_F(NpcProtocolTest, TheOwnersCurrentActionSetsUpInPlaceWithoutWalking) {
    npc->CurrentBehaviorAction = TestNpcAction::Nap;
    nap->OnStartAction();
    EXPECT_EQ(nap->setups, 1);
    ExpectNear(At(), {-4.5f, 0.4f, 4.5f});
    house.world.Step(100);
    EXPECT_EQ(nap->arrivals, 0);
}

// After ten steps the nap is still walking, so it has neither arrived nor been set up and there is
// nothing to cancel. Its pending arrival must be dropped all the same, or it would later pull the
// character away from the sofa.
TEST_F(NpcProtocolTest, ASecondActivityAbandonsTheWalkOfTheFirst) {
    nap->OnStartAction();
    house.world.Step(10);
    chat->OnStartAction();
    ASSERT_TRUE(WalkUntilArrived(*chat, 10));
    house.world.Step(100);
    EXPECT_EQ(nap->arrivals, 0);
    EXPECT_EQ(nap->cancels, 0);
    EXPECT_EQ(nap->setups, 0);
    EXPECT_FALSE(npc->behaviorAgent->Enabled());
    ExpectNear(At(), {4, 0.3f, -4.5f});
}

TEST_F(NpcProtocolTest, ARunningActivityIsCancelledByTheNextAndNeverEnds) {
    // Setting the action first makes the nap run at once, so the next start meets a running
    // activity and not one on its way.
    npc->CurrentBehaviorAction = TestNpcAction::Nap;
    nap->OnStartAction();
    chat->OnStartAction();
    EXPECT_EQ(nap->cancels, 1);
    EXPECT_FALSE(nap->interactable->Object().ActiveSelf());
    // Runs a second beyond the nap's duration, so an end still pending after the cancel would show
    // up in the done count.
    house.world.StepSeconds(nap->duration + 1);
    EXPECT_EQ(nap->dones, 0);
    // The cancel does not hand the character back to its graph: the new activity owns it.
    EXPECT_FALSE(npc->behaviorAgent->Enabled());
}

TEST_F(NpcProtocolTest, TheEndBringsBackTheDefaultInteractableAgentAndGraph) {
    ASSERT_TRUE(DefaultShown());
    nap->OnStartAction();
    ASSERT_TRUE(WalkUntilArrived(*nap, 10));
    EXPECT_FALSE(DefaultShown());
    // The margin of 0.1 s is five steps beyond the duration, measured from the arrival.
    house.world.StepSeconds(nap->duration + 0.1);
    EXPECT_EQ(nap->dones, 1);
    EXPECT_TRUE(DefaultShown());
    EXPECT_FALSE(nap->interactable->Object().ActiveSelf());
    EXPECT_TRUE(Nav().Enabled());
    EXPECT_TRUE(npc->QLAgent->Enabled());
    EXPECT_TRUE(npc->behaviorAgent->Enabled());
    // Back on the mesh the next walk leaves from the bed.
    npc->QLAgent->GoTo({-4, 0, 2});
    for (int i = 0; i < 200 && npc->QLAgent->IsMoving(); ++i) house.world.Step();
    // The distance includes height, so a character left at the bed's 0.4 would exceed the 0.3
    // allowed even if it stood right over the target.
    EXPECT_LT(glm::length(At() - Vec3(-4, 0, 2)), 0.3f);
}

TEST_F(NpcProtocolTest, ARewardPaysTenMoneyAndAStarNamedAfterTheActivity) {
    GameManager& gm = *GameManager::Instance();
    // Both balances are read first and compared as differences, so the test does not depend on
    // what the user starts with.
    const int money = gm.data.user.money;
    const int stars = gm.data.user.star;
    nap->GetReward();
    EXPECT_EQ(gm.data.user.money, money + 10);
    EXPECT_EQ(gm.data.user.star, stars + 1);
    auto* analytics = services::ServiceRegistry::Current().Find<services::SimAnalyticsService>();
    ASSERT_NE(analytics, nullptr);
    // Stars are not reported; the money gain is, with the activity's name.
    const auto earned = analytics->EventsNamed("tarnel_earn_currency");
    ASSERT_EQ(earned.size(), 1u);
    bool named = false;
    // The string is converted to the parameter's own value type before comparing. Any parameter
    // may carry the name; its key is not checked.
    for (const auto& p : earned[0].params) named = named || p.value == decltype(p.value)(std::string("TestActivity"));
    EXPECT_TRUE(named);
}

// An activity must be registered in randomActivities and have canRandomize set to be picked.
TEST_F(NpcProtocolTest, ChoosingAmongNoEligibleActivityHandsTheCharacterBackToItsGraph) {
    npc->randomActivities.Set(TestNpcAction::Nap, nap);
    nap->canRandomize = false;
    npc->ChooseActivity();
    // The choice is counted although nothing could start; the graph test at rate zero relies on
    // that.
    EXPECT_EQ(npc->chosen, 1);
    EXPECT_TRUE(npc->behaviorAgent->Enabled());
    EXPECT_EQ(nap->arrivals + nap->setups, 0);
    // With one that may be chosen, it starts and the graph stays off.
    nap->canRandomize = true;
    npc->ChooseActivity();
    EXPECT_FALSE(npc->behaviorAgent->Enabled());
    EXPECT_TRUE(WalkUntilArrived(*nap, 10));
}

TEST_F(NpcProtocolTest, CheckCanNotBeSeenOnlyWhenNeitherIsInView) {
    struct Case {
        const char* what;
        Vec3 npcAt;
        Vec3 pointAt;
        bool unseen;
    };
    const Vec3 inView{0, 0, 3}, aside{40, 0, 0}, behind{0, 0.5f, -12};
    const Case cases[] = {
        {"both in view", inView, inView, false},   {"character only", inView, aside, false},
        {"point only", aside, inView, false},      {"neither", aside, aside, true},
        {"character behind", behind, aside, true}, {"behind, point in view", behind, inView, false},
        {"point behind", inView, behind, false},   {"both behind", behind, behind, true},
    };
    for (const Case& c : cases) {
        // The main pose is moved, not the place the walk leads to, so this is the position the
        // check has to look at. No step runs between the placing and the check, so neither the
        // agent nor the graph can move the character first.
        nap->point->MainPoint->GetTransform().SetPosition(c.pointAt);
        character->GetTransform().SetPosition(c.npcAt);
        EXPECT_EQ(nap->CheckCanNotBeSeen(), c.unseen) << c.what;
    }
}

// A character on the authored wandering graph, with two wandering points on either side of the wall.
class WanderingGraphTest : public ::testing::Test {
protected:
    WanderingGraphTest() {
        // Seeded before the character is made, so the graph's random choices repeat from run to
        // run.
        engine::Random::Global().Seed(3);
        character = house.Character("Wanderer", {0, 0, -4}, json::object(),
                                    json::array({{{"type", "BasicCharacterAnimation"}}}), "graphs/wandering.json");
        npc = character->GetComponent<WandererNpc>();
        auto* points = engine::CreateObject("Wandering")->AddComponent<WanderingPoints>();
        for (const Vec3& at : spots) {
            engine::SceneObject* spot = engine::CreateObject("Spot");
            spot->GetTransform().SetPosition(at);
            points->points.emplace_back(spot);
        }
        // The graph gets its points through the blackboard. Checking the result makes a failed
        // assignment show here and not as missing visits after two simulated minutes.
        EXPECT_TRUE(npc->behaviorAgent->GetBlackboard().Set("Wandering Points", points));
    }
    // Runs `seconds` and counts the visits to each wandering point (a stay within 0.5 m).
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 50); ++i) {
            house.world.Step();
            const Vec3 at = character->GetTransform().Position();
            for (size_t p = 0; p < 2; ++p) {
                // Height is left out, so only the distance over the floor counts.
                const bool near = glm::length(Vec3(at.x, 0, at.z) - spots[p]) < 0.5f;
                // Counts entries, not steps: a stay of 100 steps is one visit, and leaving and
                // coming back makes it two. The inside flags carry over between calls of Run, so a
                // stay that spans two calls is not counted twice.
                if (near && !inside[p]) ++visits[p];
                inside[p] = near;
            }
        }
    }

    NpcWorld house;
    const Vec3 spots[2] = {{-3, 0, -3}, {3, 0, 3}};
    engine::SceneObject* character = nullptr;
    WandererNpc* npc = nullptr;
    int visits[2] = {0, 0};
    bool inside[2] = {false, false};
};

// Two visits to each point within 120 s mean the character left and returned, so it passed the
// wall in both directions.
TEST_F(WanderingGraphTest, AtOneHundredItWandersBetweenThePointsAndNeverChooses) {
    npc->wanderingRate = 100;
    Run(120);
    EXPECT_EQ(npc->chosen, 0);
    EXPECT_GE(visits[0], 2);
    EXPECT_GE(visits[1], 2);
}

TEST_F(WanderingGraphTest, AtZeroEveryDecisionChoosesAndWithNothingToChooseItWandersOn) {
    npc->wanderingRate = 0;
    Run(120);
    // Nothing is registered to choose from, so each choice has to give the character back to its
    // graph. If it did not, the first choice would end the wandering and these counts would stay
    // too low.
    EXPECT_GE(npc->chosen, 3);
    EXPECT_GE(visits[0] + visits[1], 3);
}

TEST_F(WanderingGraphTest, AFalseDecisionStartsTheChosenActivity) {
    npc->wanderingRate = 0;
    engine::SceneObject* napObj = engine::CreateObject("Nap", &character->GetTransform());
    auto* nap = napObj->AddComponent<TestActivity>();
    nap->npc = npc;
    // Short enough for the nap to finish well within the 60 s run and leave time for another
    // decision.
    nap->duration = 2;
    nap->point = house.Point("Bed", {-4, 0, 4}, 90, {-4.5f, 0.4f, 4.5f});
    npc->randomActivities.Set(TestNpcAction::Nap, nap);
    Run(60);
    EXPECT_GE(nap->dones, 1);
    // A second choice shows that the graph took over again and decided anew after the first one.
    EXPECT_GE(npc->chosen, 2);
}

}  // namespace
}  // namespace test
