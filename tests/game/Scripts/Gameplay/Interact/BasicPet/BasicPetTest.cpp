/*
 * Tests a pet's states in a small house: walking under its behaviour graph, held, falling, being
 * petted, hungry and wandering. Walking uses the navigation agent and the graph with a kinematic
 * body, while a throw or drop hands the pet to physics until its first landing collision gives
 * control back. The tests set a pet up, call Init, then step the world until the state changes.
 * Chance, cooldown and hunger are checked at values that bracket their limits, and a global event
 * covers how pets switch from bowl to feeder.
 */
#include "Scripts/Gameplay/Interact/BasicPet/BasicPet.h"

#include <gtest/gtest.h>

#include "Scripts/EventGlobalManager.h"
#include "Scripts/Gameplay/House/WanderingPoints.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "engine/core/Random.h"
#include "engine/runtime/World.h"
#include "PetWorld.h"
#include "support/PhysicsScene.h"

namespace test {
namespace {

class BasicPetTest : public ::testing::Test {
protected:
    // The dog is not initialised here, so a test can change its settings before Init. The hand is
    // unrotated at z = -4, so a throw along its forward goes towards +z.
    BasicPetTest() {
        dog = pets.Pet(PetType::Dog, {0, 0, -3});
        hand = engine::CreateObject("Hand");
        hand->GetTransform().SetPosition({0, 1.2f, -4});
    }
    engine::RigidBody& Body() { return *dog->physicAgent->rgBody; }
    bool ColliderOn() { return dog->physicAgent->col->Enabled(); }
    bool AgentOn() { return dog->QLAgent->Agent->Enabled(); }
    bool GraphOn() { return dog->behaviorAgent->Enabled(); }

    PetWorld pets;
    BasicPet* dog = nullptr;
    engine::SceneObject* hand = nullptr;
};

TEST_F(BasicPetTest, PickHoldsItKinematicWithoutAgentOrGraphAndAThrowLandsItWalkingAgain) {
    dog->Init();
    pets.house.world.Step();
    ASSERT_TRUE(GraphOn());
    ASSERT_TRUE(AgentOn());

    dog->Pick(&hand->GetTransform());
    EXPECT_TRUE(dog->IsInHand());
    EXPECT_TRUE(Body().isKinematic);
    EXPECT_FALSE(ColliderOn());
    EXPECT_FALSE(AgentOn());
    EXPECT_FALSE(GraphOn());
    EXPECT_EQ(dog->GetTransform().Parent(), &hand->GetTransform());
    // Time alone must not restart the graph of a held pet.
    pets.house.world.StepSeconds(1);
    EXPECT_FALSE(GraphOn());

    dog->Throw(&hand->GetTransform());
    EXPECT_FALSE(dog->IsInHand());
    // While falling, the body is dynamic and its collider is on, but agent and graph stay off:
    // they would steer the pet while physics is moving it.
    EXPECT_TRUE(dog->IsFalling());
    EXPECT_FALSE(Body().isKinematic);
    EXPECT_TRUE(ColliderOn());
    EXPECT_FALSE(AgentOn());
    EXPECT_FALSE(GraphOn());
    EXPECT_EQ(dog->GetTransform().Parent(), nullptr);

    // It lands on the floor ahead of the throw, and walks on from there under a restarted graph.
    ASSERT_TRUE(pets.Until([&] { return !dog->IsFalling(); }, 3));
    EXPECT_GT(dog->GetTransform().Position().z, -4);
    EXPECT_TRUE(Body().isKinematic);
    EXPECT_FALSE(ColliderOn());
    EXPECT_TRUE(AgentOn());
    EXPECT_TRUE(GraphOn());
}

// Let go from the hands it starts inside the player who holds it; brushing her is no landing.
TEST_F(BasicPetTest, AThrowThatBrushesThePlayerLandsOnTheFloorAhead) {
    // The box reaches from z = -4.3 to -3.7 and 1.8 m up, so the hand at (0, 1.2, -4) is inside it
    // and the dog is released within the player's collider.
    engine::SceneObject* body = StaticBox("Player", {0, 0.9f, -4}, {0.6f, 1.8f, 0.6f});
    body->AddComponent<Player>();
    dog->Init();
    pets.house.world.Step();
    dog->Pick(&hand->GetTransform());
    pets.house.world.Step();
    dog->Throw(&hand->GetTransform());
    ASSERT_TRUE(pets.Until([&] { return !dog->IsFalling(); }, 3));
    const engine::Vec3 landed = dog->GetTransform().Position();
    // A low y means it came down on the floor, and z beyond -3.5 means it got clear of her front
    // face at -3.7.
    EXPECT_LT(landed.y, 0.3f);
    EXPECT_GT(landed.z, -3.5f);
}

TEST_F(BasicPetTest, ADropFallsTooAndTheFirstCollisionEndsTheFall) {
    dog->Init();
    dog->Pick(&hand->GetTransform());
    dog->Drop();
    EXPECT_TRUE(dog->IsFalling());
    EXPECT_FALSE(Body().isKinematic);
    ASSERT_TRUE(pets.Until([&] { return !dog->IsFalling(); }, 3));
    EXPECT_TRUE(GraphOn());
}

TEST_F(BasicPetTest, AtHungerRateTwoItIsEmptyAfterFiftySecondsAndCanBeNeitherTakenNorPetted) {
    // Equal bounds leave no room for chance, so the rate is exactly 2. The checks at 49.8 s and
    // 50.2 s bracket the moment the pet becomes hungry.
    dog->EatingController->minHungerRate = 2;
    dog->EatingController->maxHungerRate = 2;
    dog->Init();
    pets.house.world.StepSeconds(49.8);
    EXPECT_FALSE(dog->EatingController->IsHungry());
    EXPECT_TRUE(dog->CanInteract(nullptr));
    pets.house.world.StepSeconds(0.4);
    EXPECT_TRUE(dog->EatingController->IsHungry());
    EXPECT_FALSE(dog->CanInteract(nullptr));
    // Not with a petting wish either.
    dog->pettingCooldown = 0;
    dog->SetPettingDemand(true);
    ASSERT_TRUE(dog->NeedPetting());
    EXPECT_FALSE(dog->CanInteract(nullptr));
}

TEST_F(BasicPetTest, TheWishWaitsForTheCooldownAfterAPettingThatPaysTenMoney) {
    dog->Init();
    struct Case {
        double secondsSincePetting;
        bool raised;
    };
    auto check = [&](const char* when) {
        for (const Case& c : {Case{30, false}, Case{60.1, true}}) {
            SCOPED_TRACE(std::string(when) + ", " + std::to_string(c.secondsSincePetting) + " s after");
            // The wait is measured from the last petting and not from the previous row, so the
            // second row steps only about 30.1 s more. The rows must stay in rising order, as the
            // world cannot step back.
            const double wait = dog->LastPettingTime() + c.secondsSincePetting - engine::Time::GameTime();
            pets.house.world.StepSeconds(wait);
            // A wish made during the cooldown is refused, not queued, so it has to be asked for
            // again in the later row.
            dog->SetPettingDemand(true);
            EXPECT_EQ(dog->NeedPetting(), c.raised);
        }
    };
    check("at start");
    const int money = pets.gm->data.user.money;
    ASSERT_TRUE(dog->CanInteract(nullptr));
    dog->Interact(nullptr);
    EXPECT_TRUE(dog->IsPetting());
    EXPECT_FALSE(dog->NeedPetting());
    // A petting in progress blocks another one, and the graph stays off until it ends.
    EXPECT_FALSE(dog->CanInteract(nullptr));
    EXPECT_FALSE(GraphOn());
    ASSERT_TRUE(pets.Until([&] { return !dog->IsPetting(); }, 5));
    EXPECT_EQ(pets.gm->data.user.money, money + 10);
    EXPECT_TRUE(GraphOn());
    check("after a petting");
}

TEST_F(BasicPetTest, ThreeIdleClipsAndOneActivityWanderThreeTimesInFour) {
    dog->petAnimation->actionsAnims.resize(3);
    // A fixed seed repeats the same draws on every run, so the measured share cannot vary between
    // runs.
    engine::Random::Global().Seed(20261228);
    // With no activity it always wanders.
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(dog->SetWanderingBehavior());
    auto* activity = dog->Object().AddComponent<TestActivity>();
    dog->interactControllers.push_back(engine::Ref<NPCBaseInteractController>(activity));
    int wanders = 0;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) wanders += dog->SetWanderingBehavior() ? 1 : 0;
    // Three clips against one activity give 3 / (3 + 1) = 0.75, or about 15000 of the 20000 draws.
    // The tolerance allows 300 either way, nearly five standard deviations of about 61.
    EXPECT_NEAR(static_cast<double>(wanders) / kDraws, 0.75, 0.015);
    // The rule at its edges.
    EXPECT_TRUE(BasicPet::KeepsWandering(2.99f, 3, 1));
    EXPECT_FALSE(BasicPet::KeepsWandering(3.0f, 3, 1));
    EXPECT_TRUE(BasicPet::KeepsWandering(4.0f, 3, 0));
}

TEST_F(BasicPetTest, ChoosingAnActivityRecordsItAndOnlyACancelClearsIt) {
    auto* activity = dog->Object().AddComponent<TestActivity>();
    // The activity is tied to the dog before it is chosen. As the only one in the list, it is the
    // one ChooseActivity must record.
    activity->npc = dog;
    dog->interactControllers.push_back(engine::Ref<NPCBaseInteractController>(activity));
    dog->Init();
    dog->ChooseActivity();
    EXPECT_EQ(dog->CurrentActionController(), activity);
    // Picking the pet up cancels the activity, which clears the record and reaches the controller
    // exactly once.
    dog->Pick(&hand->GetTransform());
    EXPECT_EQ(dog->CurrentActionController(), nullptr);
    EXPECT_EQ(activity->cancels, 1);
}

// The feeder reward reaches the pets of the scene that is loaded, and no pet that has gone.
TEST_F(BasicPetTest, GrantingTheFeederRebindsOnlyPetsThatAreStillThere) {
    dog->Init();
    ASSERT_EQ(dog->EatingController->Bowl(), pets.dogBowl);
    BasicPet* cat = pets.Pet(PetType::Cat, {-1, 0, -3});
    cat->Init();
    ASSERT_EQ(cat->EatingController->Bowl(), pets.catBowl);
    // The old scene's dog goes; a new one comes with the new scene.
    engine::Destroy(&dog->Object());
    // Destroy takes effect with the step, so the old dog is gone before its successor arrives and
    // before the event is raised.
    pets.house.world.Step();
    BasicPet* newDog = pets.Pet(PetType::Dog, {0, 0, -2});
    newDog->Init();
    // A pet switched off hears nothing until it is on again.
    cat->Object().SetActive(false);

    // The unlock is stored before the event is raised, so a pet that reads the saved data in its
    // handler finds the feeder unlocked.
    pets.gm->data.user.inventoryData.isAutomaticPetFeederUnlocked = true;
    EventGlobalManager::Instance()->onGetAutomaticPetFeeder.Invoke();
    EXPECT_EQ(newDog->EatingController->Bowl(), pets.dogFeeder);
    EXPECT_TRUE(pets.dogFeeder->IsFilled());
    EXPECT_EQ(cat->EatingController->Bowl(), pets.catBowl);
    cat->Object().SetActive(true);
    // Raised again because the cat missed the first one while inactive. Switched on, it hears this
    // one and moves from its bowl to the feeder.
    EventGlobalManager::Instance()->onGetAutomaticPetFeeder.Invoke();
    EXPECT_EQ(cat->EatingController->Bowl(), pets.catFeeder);
}

// A kind the house keeps no wandering points for (the ghost) idles where it is: the graph's
// random-point step fails rather than reading a point that is not there.
TEST_F(BasicPetTest, APetKindWithoutWanderingPointsStaysPutUnderTheWanderingGraph) {
    BasicPet* ghost = pets.Pet(PetType::Ghost, {1, 0, -2}, "graphs/wandering.json");
    // Gives only the dogs a point, about 6.7 m from the ghost. If the ghost borrowed another
    // kind's points, it would walk off and fail the position checks.
    auto* dogPoints = engine::CreateObject("Dog points")->AddComponent<WanderingPoints>();
    engine::SceneObject* far = engine::CreateObject("Far");
    far->GetTransform().SetPosition({4, 0, 4});
    dogPoints->points.push_back(far);
    pets.registry->DogWanderingPoint = dogPoints;
    ghost->Init();
    const engine::GraphValue* points = ghost->behaviorAgent->GetBlackboard().Get(BaseNPC::kWanderingPointsVariable);
    // The graph's variable has to exist but refer to nothing, which separates a kind without
    // points from a variable that was never set.
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->ref.Get(), nullptr);
    const engine::Vec3 start = ghost->GetTransform().Position();
    pets.house.world.StepSeconds(12);
    const engine::Vec3 at = ghost->GetTransform().Position();
    EXPECT_NEAR(at.x, start.x, 0.05f);
    EXPECT_NEAR(at.z, start.z, 0.05f);
    // The failed step must not switch the graph off: the ghost stays in place with its behaviour
    // still running.
    EXPECT_TRUE(ghost->behaviorAgent->Enabled());
}

}  // namespace
}  // namespace test
