/*
 * Exercises the sister's bathroom, lying, study, tree house and TV activities: which of them a
 * random draw may pick, how long each lasts, and how she gets on and off her spots. A test starts
 * an activity through its controller, steps the world with UntilAction until she has arrived, and
 * then steps game time up to just before and just after the expected end. Between activities her
 * action is None and her behavior graph runs; on a spot such as the tree house or the bed the
 * graph is off. The magic bean level is shared GameManager data, so the constructor sets it back
 * to 0 for each test.
 */
#include <gtest/gtest.h>

#include <map>

#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Animation/SisterAnimation.h"
#include "Scripts/Gameplay/Interact/Human/Sister/Sister.h"
#include "Scripts/Gameplay/Interact/Human/Sister/SisterBathroomController.h"
#include "Scripts/Gameplay/Interact/Human/Sister/SisterLyingController.h"
#include "Scripts/Gameplay/Interact/Human/Sister/SisterStudyController.h"
#include "Scripts/Gameplay/Interact/Human/Sister/SisterTreeHouseController.h"
#include "Scripts/Gameplay/Interact/Human/Sister/SisterWatchTVController.h"
#include "Scripts/Level/LevelConfig.h"
#include "engine/core/Random.h"
#include "support/NpcWorld.h"

namespace test {
namespace {

using engine::Vec3;
using nlohmann::json;

json Ref(const std::string& path) { return {{"$ref", path}}; }

// The sister in the small house with her places: the bathroom and her bed in the north-west, her
// desk in the north-east, the tree house up over the north-east corner, the TV seat and her
// waving point in the south.
class SisterTimedActivitiesTest : public ::testing::Test {
protected:
    SisterTimedActivitiesTest() {
        GameManager::Instance()->SetEnabled(false);
        GameManager::Instance()->data.magicBeanData.currentLevel = 0;
        house.FatherPoints(nullptr, nullptr, nullptr);
        HouseManager& registry = *house.registry;
        // The first position is the ground point she walks to, the last one the pose she takes
        // there. For the tree house they differ by 2.5 in height, which is what the tests on
        // coming down rely on.
        registry.SisterBathroomStandPoint = house.Point("Bathroom", {-4, 0, 4}, 0, {-4, 0, 4.3f});
        registry.SisterSleepPoint = house.Point("Bed", {-4, 0, 2}, 90, {-4.6f, 0.5f, 2});
        registry.SisterStudySeat = house.Point("Desk", {4, 0, 4}, 0, {4, 0.3f, 4.4f});
        registry.SisterTreeHousePoint = house.Point("Tree House", {5, 0, 2}, 0, {5, 2.5f, 2.5f});
        registry.SisterWatchTVSeat = house.Point("TV Seat", {3, 0, -3}, 180, {3, 0.3f, -3.4f});
        registry.SisterWavingPoint = house.Point("Waving", {-3, 0, -4}, 180, {-3, 0, -4});
        const json controllers = {
            {"keyData", {"Bathroom", "Lying", "Study", "TreeHouse", "WatchTV"}},
            {"valueData",
             {Ref("self/SisterBathroomController"), Ref("self/SisterLyingController"), Ref("self/SisterStudyController"),
              Ref("self/SisterTreeHouseController"), Ref("self/SisterWatchTVController")}}};
        // Lying and Study are left out here, so a draw cannot return them; the tests start those
        // two directly.
        const json random = {{"keyData", {"Bathroom", "TreeHouse", "WatchTV"}},
                             {"valueData",
                              {Ref("self/SisterBathroomController"), Ref("self/SisterTreeHouseController"),
                               Ref("self/SisterWatchTVController")}}};
        engine::SceneObject* obj = house.Character(
            "Sister", {0, 0, -4},
            {{"type", "Sister"},
             {"Animation", Ref("self/SisterAnimation")},
             {"interactActionControllers", controllers},
             {"randomActivities", random}},
            {{{"type", "SisterAnimation"}, {"animator", Ref("model/Animator")}},
             {{"type", "SisterBathroomController"}, {"npc", Ref("self/Sister")}},
             {{"type", "SisterLyingController"}, {"npc", Ref("self/Sister")}},
             {{"type", "SisterStudyController"}, {"npc", Ref("self/Sister")}},
             {{"type", "SisterTreeHouseController"}, {"npc", Ref("self/Sister")}},
             {{"type", "SisterWatchTVController"}, {"npc", Ref("self/Sister")}}});
        sister = obj->GetComponent<Sister>();
        bathroom = obj->GetComponent<SisterBathroomController>();
        lying = obj->GetComponent<SisterLyingController>();
        study = obj->GetComponent<SisterStudyController>();
        treeHouse = obj->GetComponent<SisterTreeHouseController>();
        tv = obj->GetComponent<SisterWatchTVController>();
        // A default level config gives her no activity to begin with, so the tests start from
        // None.
        sister->Init(LevelNPCData{});
    }
    // Steps until she does the action, at most 50 steps per second asked for, so 750 by default.
    // It stops at the first step that shows the action, so times measured afterwards count from
    // her arrival and not from the walk. If she is already doing it, no step is run.
    bool UntilAction(SisterAction action, float seconds = 15) {
        for (int i = 0; i < static_cast<int>(seconds * 50) && sister->CurrentBehaviorAction() != action; ++i) {
            house.world.Step();
        }
        return sister->CurrentBehaviorAction() == action;
    }
    Vec3 At() const { return sister->GetTransform().Position(); }

    NpcWorld house;
    Sister* sister = nullptr;
    SisterBathroomController* bathroom = nullptr;
    SisterLyingController* lying = nullptr;
    SisterStudyController* study = nullptr;
    SisterTreeHouseController* treeHouse = nullptr;
    SisterWatchTVController* tv = nullptr;
};

TEST_F(SisterTimedActivitiesTest, TheTreeHouseIsChosenOnlyOnceTheMagicBeanHasOpenedIt) {
    for (const int level : {0, 6, 7}) {
        GameManager::Instance()->data.magicBeanData.currentLevel = level;
        // The same seed for every level makes the draws repeatable, so the bounds below cannot
        // fail by chance from run to run.
        engine::Random::Global().Seed(7);
        std::map<NPCBaseInteractController*, int> drawn;
        for (int i = 0; i < 1000; ++i) ++drawn[sister->DrawRandomActivity()];
        if (level < 7) {
            // count() does not add the key, as the [] below would.
            EXPECT_EQ(drawn.count(treeHouse), 0u) << "magic bean level " << level;
            // The two sums reaching 1000 also rules out a null or any other controller among the
            // draws.
            EXPECT_EQ(drawn[bathroom] + drawn[tv], 1000);
        } else {
            // As likely as each of the others: a third each, within the spread of 1,000 draws.
            for (NPCBaseInteractController* c : {static_cast<NPCBaseInteractController*>(bathroom),
                                                 static_cast<NPCBaseInteractController*>(treeHouse),
                                                 static_cast<NPCBaseInteractController*>(tv)}) {
                // A third of 1,000 draws is about 333 with a standard deviation near 15, so 280
                // and 390 lie more than three deviations out. A controller that was never drawn
                // reads as 0 here and fails.
                EXPECT_GT(drawn[c], 280) << c->InteractName();
                EXPECT_LT(drawn[c], 390) << c->InteractName();
            }
        }
    }
}

TEST_F(SisterTimedActivitiesTest, CancellingTheTreeHouseBringsHerDownAndRestartsHerGraph) {
    GameManager::Instance()->data.magicBeanData.currentLevel = 7;
    treeHouse->OnStartAction();
    ASSERT_TRUE(UntilAction(SisterAction::TreeHouse));
    ExpectNear(At(), {5, 2.5f, 2.5f});
    EXPECT_FALSE(sister->behaviorAgent->Enabled());
    house.world.StepSeconds(5);
    // Called away: down on the ground point first, her graph on, then the bathroom takes her.
    treeHouse->OnCancelAction();
    // No step is run between the cancel and these checks: she has to be on the ground, with the
    // graph on, by the time the call returns. Otherwise the next walk would set out from the tree
    // house floor.
    ExpectNear(At(), {5, 0, 2}, 0.01f);
    EXPECT_TRUE(sister->behaviorAgent->Enabled());
    EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::None);
    bathroom->OnStartAction();
    ASSERT_TRUE(UntilAction(SisterAction::Bathroom));
    // The stay's 15 s never end the bathroom.
    house.world.StepSeconds(9.8);
    EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::Bathroom);
    house.world.StepSeconds(0.3);
    EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::None);
}

TEST_F(SisterTimedActivitiesTest, TheTreeHouseStayEndsOnTheGround) {
    // The bean level is still 0 here. It keeps the tree house out of the random draw but does not
    // stop a direct start.
    treeHouse->OnStartAction();
    ASSERT_TRUE(UntilAction(SisterAction::TreeHouse));
    house.world.StepSeconds(15.1);
    EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::None);
    EXPECT_LT(At().y, 0.05f);
    EXPECT_TRUE(sister->behaviorAgent->Enabled());
}

TEST_F(SisterTimedActivitiesTest, EachTimedActivityEndsAfterItsTime) {
    struct Case {
        NPCBaseInteractController* controller;
        SisterAction action;
        float seconds;
    };
    for (const Case& c : {Case{bathroom, SisterAction::Bathroom, 10}, Case{tv, SisterAction::WatchTV, 15},
                          Case{study, SisterAction::Study, 15}}) {
        c.controller->OnStartAction();
        ASSERT_TRUE(UntilAction(c.action)) << c.controller->InteractName();
        // Checks on both sides of the end: for the bathroom at 9.8 s, still there, and at 10.1 s,
        // finished.
        house.world.StepSeconds(c.seconds - 0.2f);
        EXPECT_EQ(sister->CurrentBehaviorAction(), c.action) << c.controller->InteractName();
        house.world.StepSeconds(0.3);
        EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::None) << c.controller->InteractName();
        EXPECT_TRUE(sister->behaviorAgent->Enabled());
    }
}

TEST_F(SisterTimedActivitiesTest, AQuestStudyOffScreenPutsHerAtTheDeskAtOnceUntilTheQuestCompletesAndHerTime) {
    // Must come before the quest starts, since whether she is in view decides between placing her
    // at once and letting her walk.
    house.LookAway();
    study->OnQuestStart();
    EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::Study);
    ExpectNear(At(), {4, 0.3f, 4.4f});
    // Four times the usual 15 s, to show that no time limit runs while the quest is open.
    house.world.StepSeconds(60);
    EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::Study);
    study->OnQuestComplete();
    // The 15 s begin when the quest completes, not when she sat down: at 14.8 s she is still
    // studying, at 15.1 s she has finished.
    house.world.StepSeconds(14.8);
    EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::Study);
    house.world.StepSeconds(0.3);
    EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::None);
}

TEST_F(SisterTimedActivitiesTest, AQuestStudyInSightHasHerWalkToTheDesk) {
    study->OnQuestStart();
    EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::None);  // on her way
    // More than a unit from the seat, so she was not moved there as in the off-screen case.
    EXPECT_GT(glm::length(At() - Vec3(4, 0.3f, 4.4f)), 1.0f);
    ASSERT_TRUE(UntilAction(SisterAction::Study));
    house.world.StepSeconds(30);
    EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::Study);
}

TEST_F(SisterTimedActivitiesTest, LyingWithNoOtherActivityKeepsHerOnTheBedWithTheGraphOff) {
    lying->OnStartAction();
    ASSERT_TRUE(UntilAction(SisterAction::Lying));
    // Far beyond the 10 and 15 s of the timed activities; lying has no end of its own and lasts
    // until another activity is started.
    house.world.StepSeconds(120);
    EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::Lying);
    ExpectNear(At(), {-4.6f, 0.5f, 2});
    EXPECT_FALSE(sister->behaviorAgent->Enabled());
    tv->OnStartAction();
    ASSERT_TRUE(UntilAction(SisterAction::WatchTV));
}

}  // namespace
}  // namespace test
