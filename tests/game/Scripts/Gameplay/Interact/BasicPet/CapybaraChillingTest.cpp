#include "Scripts/Gameplay/Interact/BasicPet/CapybaraChillingController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Scripts/Gameplay/Interact/Human/MindBubble.h"
#include "Scripts/Gameplay/Interact/InteractItems/Garden/CapyPond.h"
#include "PetWorld.h"

namespace test {
namespace {

// The capybara of the small house with its chilling activity: its pond point in the north half,
// facing north, with the main pose a metre ahead in the water, the pond, a tangerine, a bubble and the hearts.
class CapybaraChillingTest : public ::testing::Test {
protected:
    CapybaraChillingTest() {
        point = pets.house.Point("Pond point", {2, 0, 3}, 0, {2, 0.1f, 4});
        pets.registry->CapybaraChillingPoint = point;
        pond = engine::CreateObject("Pond")->AddComponent<CapyPond>();
        pets.registry->CapyPond = pond;
        capy = pets.Pet(PetType::Capybara, {-2, 0, -3}, "",
                        nlohmann::json::array({{{"type", "CapybaraChillingController"},
                                                {"npc", {{"$ref", "self/BasicPet"}}},
                                                {"waterTapIcon", "bubble_water"}}}));
        chill = capy->GetComponent<CapybaraChillingController>();
        capy->interactControllers.push_back(chill);
        tangerine = engine::CreateObject("Tangerine");
        tangerine->SetActive(false);
        chill->tangerine = tangerine;
        engine::SceneObject* bubbleObj = engine::CreateObject("Bubble");
        bubble = bubbleObj->AddComponent<MindBubble>();
        bubble->iconImg = engine::CreateObject("Icon")->AddComponent<engine::UiImage>();
        bubbleObj->SetActive(false);
        chill->mindBubble = bubble;
        engine::SceneObject* heartsObj = engine::CreateObject("Hearts");
        heartsObj->SetActive(false);
        hearts = heartsObj->AddComponent<engine::Particles>();
        hearts->playOnEnable = false;
        hearts->looping = false;
        hearts->duration = 1;
        hearts->startLifetime = 1;
        hearts->burstCount = 5;
        hearts->emissionRate = 0;
        heartsObj->SetActive(true);
        chill->heartFx = hearts;
        hand = engine::CreateObject("Hand");
        hand->GetTransform().SetPosition({0, 1.2f, -4});
        capy->Init();
        pets.house.world.Step();
    }
    // Chooses the activity and walks to the pond; true once the chill has started.
    bool StartChill() {
        capy->ChooseActivity();
        return pets.Until([&] { return chill->IsChilling(); }, 15);
    }
    engine::Vec3 At() const { return capy->GetTransform().Position(); }
    bool BubbleShown() const { return bubble->Object().ActiveSelf(); }
    bool NavAgentOn() const { return capy->QLAgent->Agent->Enabled(); }

    PetWorld pets;
    NpcActionPoint* point = nullptr;
    CapyPond* pond = nullptr;
    BasicPet* capy = nullptr;
    CapybaraChillingController* chill = nullptr;
    engine::SceneObject* tangerine = nullptr;
    MindBubble* bubble = nullptr;
    engine::Particles* hearts = nullptr;
    engine::SceneObject* hand = nullptr;
};

TEST_F(CapybaraChillingTest, ItChillsThirtySecondsInThePondAndCanBeTakenAndPettedAgainAfterwards) {
    ASSERT_TRUE(capy->CanInteract(nullptr));
    ASSERT_TRUE(StartChill());
    ExpectNear(At(), {2, 0.1f, 4}, 0.01f);
    EXPECT_FALSE(NavAgentOn());
    EXPECT_FALSE(capy->behaviorAgent->Enabled());
    EXPECT_TRUE(tangerine->ActiveSelf());
    // Neither taken nor petted while it chills.
    EXPECT_FALSE(capy->CanInteract(nullptr));

    pets.house.world.StepSeconds(29.8);
    EXPECT_TRUE(chill->IsChilling());
    pets.house.world.StepSeconds(0.3);
    EXPECT_FALSE(chill->IsChilling());
    // Out at the point, facing away from the pond, with its agent and graph on again.
    ExpectNear(At(), {2, 0, 3}, 0.05f);
    EXPECT_LT(capy->GetTransform().Forward().z, -0.99f);
    EXPECT_FALSE(tangerine->ActiveSelf());
    EXPECT_TRUE(NavAgentOn());
    EXPECT_TRUE(capy->behaviorAgent->Enabled());
    EXPECT_TRUE(capy->CanInteract(nullptr));

    capy->Pick(&hand->GetTransform());
    EXPECT_TRUE(capy->IsInHand());
    capy->Drop();
    ASSERT_TRUE(pets.Until([&] { return !capy->IsFalling(); }, 3));
    // The landing does not put it back at the pond, and the next chill starts with a walk from there.
    const engine::Vec3 landed = At();
    EXPECT_GT(std::hypot(landed.x - 2, landed.z - 3), 1);
    capy->ChooseActivity();
    ExpectNear(At(), landed, 0.01f);
    pets.house.world.StepSeconds(0.5);
    EXPECT_TRUE(capy->QLAgent->IsMoving());
    EXPECT_FALSE(chill->IsChilling());
    EXPECT_TRUE(pets.Until([&] { return chill->IsChilling(); }, 15));
}

TEST_F(CapybaraChillingTest, WhileItChillsTheBubbleAsksForWaterExactlyWhileThePondIsDryAndWaterBringsHearts) {
    ASSERT_TRUE(StartChill());
    EXPECT_FALSE(BubbleShown());
    EXPECT_TRUE(hearts->IsPlaying());
    pets.house.world.StepSeconds(2);
    ASSERT_FALSE(hearts->IsPlaying());

    pond->SetEmpty(true);
    EXPECT_TRUE(BubbleShown());
    EXPECT_EQ(bubble->iconImg->sprite, "bubble_water");
    EXPECT_FALSE(hearts->IsPlaying());
    pets.house.world.StepSeconds(5);
    EXPECT_TRUE(BubbleShown());

    pond->SetEmpty(false);
    EXPECT_FALSE(BubbleShown());
    EXPECT_TRUE(hearts->IsPlaying());

    // Getting out hides the bubble, dry pond or not.
    pond->SetEmpty(true);
    pets.house.world.StepSeconds(25);
    EXPECT_FALSE(chill->IsChilling());
    EXPECT_FALSE(BubbleShown());
}

TEST_F(CapybaraChillingTest, APondThatChangesWhileItIsNotChillingShowsNothing) {
    pond->SetEmpty(true);
    pond->SetEmpty(false);
    EXPECT_FALSE(BubbleShown());
    EXPECT_FALSE(hearts->IsPlaying());
    // Nor on its way there.
    capy->ChooseActivity();
    pets.house.world.StepSeconds(0.5);
    ASSERT_FALSE(chill->IsChilling());
    pond->SetEmpty(true);
    EXPECT_FALSE(BubbleShown());
    // A pond already dry when the chill starts shows the bubble at once.
    ASSERT_TRUE(pets.Until([&] { return chill->IsChilling(); }, 15));
    EXPECT_TRUE(BubbleShown());
    EXPECT_FALSE(hearts->IsPlaying());
}

TEST_F(CapybaraChillingTest, ACancelOnTheWayLeavesItWhereItIsAndACancelInThePondTakesItOutAtOnce) {
    capy->ChooseActivity();
    pets.house.world.StepSeconds(1);
    ASSERT_TRUE(capy->QLAgent->IsMoving());
    const engine::Vec3 before = At();
    capy->CancelCurrentAction();
    ExpectNear(At(), before);
    EXPECT_FALSE(tangerine->ActiveSelf());
    EXPECT_EQ(capy->CurrentActionController(), nullptr);
    // Taken up on the way, it never reaches the pond.
    capy->ChooseActivity();
    pets.house.world.StepSeconds(0.5);
    capy->Pick(&hand->GetTransform());
    pets.house.world.StepSeconds(15);
    EXPECT_FALSE(chill->IsChilling());

    capy->Drop();
    ASSERT_TRUE(pets.Until([&] { return !capy->IsFalling(); }, 3));
    ASSERT_TRUE(StartChill());
    pets.house.world.StepSeconds(5);
    capy->CancelCurrentAction();
    EXPECT_FALSE(chill->IsChilling());
    EXPECT_FALSE(chill->IsChillRunning());
    ExpectNear(At(), {2, 0, 3}, 0.05f);
    EXPECT_FALSE(tangerine->ActiveSelf());
    EXPECT_TRUE(NavAgentOn());
    EXPECT_TRUE(capy->CanInteract(nullptr));
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// The game's capybara: its template wires the chill to the tangerine on its head, the bubble and
// the hearts, and the activity is one it may choose.
TEST(CapybaraTemplateTest, TheGamesCapybaraChillsWithItsTangerineBubbleAndHearts) {
    PetWorld pets;
    pets.registry->CapybaraChillingPoint = pets.house.Point("Pond point", {2, 0, 3}, 0, {2, 0.1f, 4});
    auto* pond = engine::CreateObject("Pond")->AddComponent<CapyPond>();
    pets.registry->CapyPond = pond;
    engine::SceneObject* prototype = pets.house.world.Runtime().GetContent().LoadTemplate("characters/Capybara.json");
    engine::SceneObject* obj = engine::Instantiate(prototype, {-2, 0, -3}, engine::Quat(1, 0, 0, 0));
    auto* capy = obj->GetComponent<BasicPet>();
    auto* chill = obj->GetComponent<CapybaraChillingController>();
    ASSERT_NE(chill, nullptr);
    ASSERT_EQ(capy->interactControllers.size(), 1u);
    EXPECT_EQ(capy->interactControllers[0].Get(), chill);
    ASSERT_NE(chill->tangerine.Get(), nullptr);
    ASSERT_NE(chill->mindBubble.Get(), nullptr);
    ASSERT_NE(chill->heartFx.Get(), nullptr);
    EXPECT_FALSE(chill->tangerine->ActiveSelf());
    EXPECT_NE(chill->chillingAnim.clip, nullptr);
    capy->Init();
    pets.house.world.Step();
    capy->ChooseActivity();
    ASSERT_TRUE(pets.Until([&] { return chill->IsChilling(); }, 15));
    EXPECT_TRUE(chill->tangerine->ActiveInHierarchy());
    EXPECT_TRUE(chill->heartFx->IsPlaying());
    pond->SetEmpty(true);
    EXPECT_TRUE(chill->mindBubble->Object().ActiveInHierarchy());
}

}  // namespace
}  // namespace test
