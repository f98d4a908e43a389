/*
 * Checks the sister's care, where fever, hair and bathroom controllers take turns owning her
 * single current action. Items in the player's hands reach the fever through its interactable,
 * which accepts or refuses them and marks quest steps done. The order matters: her temperature
 * comes first, then medicine and water in either order, and she recovers only once the quest
 * completes as well. The tests call the quest callbacks directly, apart from one that runs the
 * real quest to its completion, and the hair tests follow her from bed to mirror and through the
 * clothes popup.
 */
#include <gtest/gtest.h>

#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Animation/SisterAnimation.h"
#include "Scripts/Gameplay/Interact/Human/Sister/Sister.h"
#include "Scripts/Gameplay/Interact/Human/Sister/SisterBathroomController.h"
#include "Scripts/Gameplay/Interact/Human/Sister/SisterFeverController.h"
#include "Scripts/Gameplay/Interact/Human/Sister/SisterFeverInteractable.h"
#include "Scripts/Gameplay/Interact/Human/Sister/SisterFixHairController.h"
#include "Scripts/Gameplay/Interact/InteractItems/BabyRoom/MedicineBox.h"
#include "Scripts/Gameplay/Interact/InteractItems/Kitchen/WaterCup.h"
#include "Scripts/Gameplay/Interact/Thermometer.h"
#include "Scripts/Level/LevelConfig.h"
#include "Scripts/Quests/QuestConfig.h"
#include "Scripts/Quests/QuestManager.h"
#include "Scripts/UI/Panels/PopupChangeClothes.h"
#include "engine/anim/Animator.h"
#include "engine/content/Content.h"
#include "support/ClothesViewRig.h"
#include "support/NpcWorld.h"
#include "support/PlayerHands.h"
#include "support/StepCounter.h"

namespace test {
namespace {

using engine::Vec3;
using nlohmann::json;

// Wraps a path in the reference form used by the character data below, where components name each
// other.
json Ref(const std::string& path) { return {{"$ref", path}}; }

// The sister in the small house with her bed in the north-west, the bathroom beside it and her
// mirror in the north-east; the player's hands with a thermometer, the medicine box and a cup;
// the cameras and panels of a clothes change.
class SisterCareTest : public ::testing::Test {
protected:
    // The points are registered before the sister is made, and the interactables, steps and effect
    // are connected before the Init calls. Keep that order, so that neither creation nor Init
    // meets a missing point or a null interactable.
    SisterCareTest() {
        GameManager::Instance()->SetEnabled(false);
        house.FatherPoints(nullptr, nullptr, nullptr);
        HouseManager& registry = *house.registry;
        // The pose in bed is 0.5 above the floor; the tests use that height to tell lying in bed
        // from standing beside it.
        registry.SisterSleepPoint = house.Point("Bed", {-4, 0, 2}, 90, {-4.6f, 0.5f, 2});
        registry.SisterBathroomStandPoint = house.Point("Bathroom", {-4, 0, 4}, 0, {-4, 0, 4.3f});
        registry.SisterMirrorStandPoint = house.Point("Mirror", {4, 0, 4}, 0, {4, 0, 4.3f});
        engine::SceneObject* wake = engine::CreateObject("Wake Up");
        wake->GetTransform().SetPosition({-3.4f, 0, 2.5f});
        // A spot on the floor next to the bed, where she is placed when she gets up to walk
        // elsewhere.
        registry.SisterWakeUpPoint = wake;
        registry.SisterRoomChangeClothesCam = view.roomCam;

        // Two parallel lists: the key at each position belongs to the reference at the same
        // position, so an entry added to one needs its partner in the other.
        const json controllers = {
            {"keyData", {"Fever", "FixHair", "Bathroom"}},
            {"valueData",
             {Ref("self/SisterFeverController"), Ref("self/SisterFixHairController"),
              Ref("self/SisterBathroomController")}}};
        // The links run both ways: the sister lists her controllers and each controller refers
        // back to her, so they are made together on one object.
        engine::SceneObject* obj = house.Character(
            "Sister", {0, 0, -4},
            {{"type", "Sister"}, {"Animation", Ref("self/SisterAnimation")}, {"interactActionControllers", controllers}},
            {{{"type", "SisterAnimation"}, {"animator", Ref("model/Animator")}},
             {{"type", "SisterFeverController"}, {"npc", Ref("self/Sister")}},
             {{"type", "SisterFixHairController"}, {"npc", Ref("self/Sister")}},
             {{"type", "SisterBathroomController"}, {"npc", Ref("self/Sister")}}});
        sister = obj->GetComponent<Sister>();
        fever = obj->GetComponent<SisterFeverController>();
        hair = obj->GetComponent<SisterFixHairController>();
        bathroom = obj->GetComponent<SisterBathroomController>();
        // Her own animator, which knows "IsFever".
        sister->animator->controller =
            house.world.Runtime().GetContent().Load<engine::AnimatorController>("characters/animators.json#child");

        engine::SceneObject* bedSpot = engine::CreateObject("Fever Spot", &obj->GetTransform());
        // Hidden from the start, so finding it active later proves that the fever showed it.
        bedSpot->SetActive(false);
        spot = bedSpot->AddComponent<SisterFeverInteractable>();
        spot->sisterFeverController = fever;
        spot->checkThermalStep = &checkStep;
        spot->giveMedicineStep = &medicineStep;
        spot->giveWaterStep = &waterStep;
        fever->interactable = spot;
        fever->feverEffect = engine::CreateObject("Fever Effect", &obj->GetTransform());
        // The address of the counter serves as the listener's key; the listener counts how often
        // she is declared healthy.
        fever->onBeHealthy.AddListener(&healthy, [this] { ++healthy; });

        engine::SceneObject* mirrorSpot = engine::CreateObject("Mirror Spot");
        mirrorSpot->SetActive(false);
        hair->interactable = mirrorSpot->AddComponent<BasicInteractable>();
        hair->getToSisterPlaceStep = &changeStep;
        hair->waitSisterToMirrorPointStep = &mirrorStep;

        sister->Init(LevelNPCData{});
        fever->Init();
        thermometer = hands.MakeItem<Thermometer>("Thermometer", &config, {2, 0.2f, 0});
        medicine = hands.MakeItem<MedicineBox>("Medicine", &config, {2.5f, 0.2f, 0});
        cup = hands.MakeItem<WaterCup>("Cup", &config, {3, 0.2f, 0});
        house.world.Step();
    }

    // She is given `item` by the player carrying it; whether she took it out of the hands.
    bool Give(IPickable* item) {
        // An item already in the hands is not picked up again, so giving a refused item twice
        // simply repeats the interaction.
        if (hands.data.CarryingItem() != item) {
            hands.hands->ForceHoldItem(item, true);
            house.world.Step();
        }
        spot->Interact(&hands.data);
        house.world.Step();
        // The answer is read from the hands: an accepted item leaves them, a refused one stays.
        // The thermometer also stays, so measuring returns false here although it succeeded.
        return hands.data.IsNotCarryingItem();
    }
    bool IsFever() const { return sister->animator->GetBool("IsFever"); }
    Vec3 At() const { return sister->GetTransform().Position(); }
    // Puts down what the hands hold.
    void EmptyHands() {
        if (hands.data.IsNotCarryingItem()) return;
        hands.hands->TryDropItem(true);
        house.world.Step();
    }

    NpcWorld house;
    PlayerHands hands;
    // Built from the house and the hands, so it has to be declared after both; members are
    // initialised in the order of declaration.
    ClothesViewRig view{house, hands, {3, 1.5f, 2}};
    PickableItemConfig config;
    // The step counter below takes the addresses of two of these, so they stay above it.
    QuestStepConfig checkStep, medicineStep, waterStep, changeStep, mirrorStep, laterStep;
    // A step after the check keeps the counting quest open.
    StepCounter steps{{&checkStep, &laterStep}};
    Sister* sister = nullptr;
    SisterFeverController* fever = nullptr;
    SisterFixHairController* hair = nullptr;
    SisterBathroomController* bathroom = nullptr;
    SisterFeverInteractable* spot = nullptr;
    Thermometer* thermometer = nullptr;
    MedicineBox* medicine = nullptr;
    WaterCup* cup = nullptr;
    int healthy = 0;
};

TEST_F(SisterCareTest, AQuestFeverOffScreenPutsHerInBedIllAtOnce) {
    // With the camera turned away she needs no walk: the action, the pose and the signs of illness
    // are all expected without a single step of the world.
    house.LookAway();
    fever->OnQuestStart();
    EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::Fever);
    ExpectNear(At(), {-4.6f, 0.5f, 2});
    EXPECT_FALSE(sister->behaviorAgent->Enabled());
    EXPECT_TRUE(IsFever());
    EXPECT_TRUE(fever->feverEffect->ActiveSelf());
    EXPECT_TRUE(spot->Object().ActiveSelf());
    EXPECT_EQ(fever->GetThermalStatus(), ThermalStatus::FeverHuman);
}

// Medicine first or water first.
class SisterFeverOrderTest : public SisterCareTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SisterFeverOrderTest, MeasuredFirstSheTakesMedicineAndWaterOnceEachAndRecoversTenSecondsAfterTheQuest) {
    const bool medicineFirst = GetParam();
    house.LookAway();
    // Filled beforehand, so the first refusal of the cup can only come from the missing
    // measurement and not from an empty cup.
    cup->SetHasWater(true);
    fever->OnQuestStart();
    ASSERT_EQ(sister->CurrentBehaviorAction(), SisterAction::Fever);

    // Before her temperature is taken she takes nothing.
    EXPECT_FALSE(Give(medicine));
    EXPECT_FALSE(Give(cup));
    EXPECT_FALSE(fever->HasMedicine || fever->HasWater);
    EXPECT_FALSE(medicineStep.IsDone() || waterStep.IsDone());
    EmptyHands();

    // Measured twice in a row: the reading once, the step each time.
    EXPECT_FALSE(Give(thermometer));
    EXPECT_FALSE(Give(thermometer));
    EXPECT_EQ(steps.Done(checkStep), 2);
    EXPECT_TRUE(fever->CheckThermal);
    EXPECT_EQ(thermometer->LastReading(), ThermalStatus::FeverHuman);
    EmptyHands();

    // The cast gives both branches of the conditional a common type; the pointers to the two item
    // classes do not convert to each other.
    IPickable* first = medicineFirst ? static_cast<IPickable*>(medicine) : cup;
    IPickable* second = medicineFirst ? static_cast<IPickable*>(cup) : medicine;
    EXPECT_TRUE(Give(first));
    // Only the step of the item just given may be done. With medicine first that is the medicine
    // step, and the water step stays open; with water first it is the other way round.
    EXPECT_EQ(medicineStep.IsDone(), medicineFirst);
    EXPECT_EQ(waterStep.IsDone(), !medicineFirst);
    // The cup she drinks from is emptied.
    EXPECT_EQ(cup->HasWater(), medicineFirst);
    // Taken once: the same again (the cup filled again) is refused.
    cup->SetHasWater(true);
    EXPECT_FALSE(Give(first));
    EmptyHands();
    EXPECT_TRUE(Give(second));
    EXPECT_TRUE(fever->HasMedicine && fever->HasWater);
    EXPECT_TRUE(medicineStep.IsDone() && waterStep.IsDone());

    // Cared for but the quest still open: she keeps her fever.
    house.world.StepSeconds(20);
    EXPECT_TRUE(IsFever());
    EXPECT_EQ(healthy, 0);
    EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::Fever);

    // The quest completes: she drinks, the fever goes, and 10 s later she is up.
    fever->OnQuestComplete();
    house.world.StepSeconds(0.1);
    EXPECT_FALSE(IsFever());
    EXPECT_FALSE(fever->feverEffect->ActiveSelf());
    EXPECT_EQ(healthy, 1);
    EXPECT_FALSE(spot->Object().ActiveSelf());
    EXPECT_EQ(fever->GetThermalStatus(), ThermalStatus::NormalHuman);
    // Brackets the 10 s: 0.1 and 9.7 make 9.8 s, when she must still be in bed, and another 0.3
    // makes 10.1 s, when she must be up.
    house.world.StepSeconds(9.7);
    EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::Fever);
    house.world.StepSeconds(0.3);
    EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::None);
    EXPECT_TRUE(sister->behaviorAgent->Enabled());
    // Getting up includes coming down from the bed's height of 0.5 to the floor.
    EXPECT_LT(At().y, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, SisterFeverOrderTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "MedicineFirst" : "WaterFirst";
                         });

// The game's own fever quest, water first: a quest moves on from the last step done, and its last
// step, done once she has both, keeps it open until the medicine came too.
TEST_F(SisterCareTest, TheFeverQuestWaitsForTheMedicineWhenTheWaterCameFirst) {
    engine::Content& content = house.world.Runtime().GetContent();
    auto* quest = content.Load<QuestConfig>("quests/family.json#sister_fever");
    ASSERT_NE(quest, nullptr);
    // The fixture's loose steps are replaced by those of the loaded quest, so that marking them
    // done moves this quest on. The closing step is set only here.
    spot->checkThermalStep = content.Load<QuestStepConfig>("quests/family.json#check_thermal_sister");
    spot->giveMedicineStep = content.Load<QuestStepConfig>("quests/family.json#give_medicine_sister");
    spot->giveWaterStep = content.Load<QuestStepConfig>("quests/family.json#give_water_sister");
    spot->caredForStep = content.Load<QuestStepConfig>("quests/family.json#sister_cared_for");
    int completed = 0;
    // The listener captures a local variable by reference, and the quest is loaded content and not
    // part of the fixture. It is therefore removed before the test returns, under the same key.
    quest->onQuestCompleted.Add(&completed, [&completed] { ++completed; });
    steps.manager->AddQuest(quest, true);
    house.LookAway();
    fever->OnQuestStart();
    cup->SetHasWater(true);
    EXPECT_FALSE(Give(thermometer));
    EmptyHands();
    EXPECT_TRUE(Give(cup));
    // The water was accepted and its step is done, yet the quest must not complete before she has
    // had both.
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(Give(medicine));
    EXPECT_EQ(completed, 1);
    quest->onQuestCompleted.Remove(&completed);
}

// Her temperature is taken first, so the empty cup is the only reason left for a refusal. The
// refusal may change nothing: once filled, the same cup is accepted without measuring again.
TEST_F(SisterCareTest, AnEmptyCupIsRefused) {
    house.LookAway();
    fever->OnQuestStart();
    EXPECT_FALSE(Give(thermometer));
    EmptyHands();
    cup->SetHasWater(false);
    EXPECT_FALSE(Give(cup));
    EXPECT_FALSE(fever->HasWater);
    EXPECT_FALSE(waterStep.IsDone());
    cup->SetHasWater(true);
    EXPECT_TRUE(Give(cup));
    EXPECT_TRUE(fever->HasWater);
}

TEST_F(SisterCareTest, AFeverCalledAwayByAnotherActivityLeavesHerWell) {
    house.LookAway();
    fever->OnQuestStart();
    ASSERT_TRUE(IsFever());
    // Starting another activity has to end the fever within the call; no step runs before the
    // checks.
    bathroom->OnStartAction();
    EXPECT_FALSE(IsFever());
    EXPECT_FALSE(fever->feverEffect->ActiveSelf());
    EXPECT_FALSE(spot->Object().ActiveSelf());
    EXPECT_FALSE(fever->IsRecovering());
    // Cared for and completed afterwards, the stopped fever starts nothing.
    fever->GetMedicine();
    fever->GetWater();
    fever->OnQuestComplete();
    // Longer than the 10 s of recovery, so a stopped fever that still reacted to the care or to
    // the quest would show in the count.
    house.world.StepSeconds(12);
    EXPECT_EQ(healthy, 0);
}

TEST_F(SisterCareTest, ConfirmingOrClosingTheClothesPopupRestoresTheViewHandsAndInteractionAndSheStaysAtTheMirror) {
    hair->OnStartAction();
    // Up beside her bed first, then on her way.
    for (int i = 0; i < 15 * 50 && sister->CurrentBehaviorAction() != SisterAction::FixHair; ++i) house.world.Step();
    // Her action becomes FixHair only on arrival, so the loop ends with the walk. If she has not
    // arrived after 750 steps, or 15 s, this assertion fails.
    ASSERT_EQ(sister->CurrentBehaviorAction(), SisterAction::FixHair);
    ExpectNear(At(), {4, 0, 4.3f});
    EXPECT_TRUE(mirrorStep.IsDone());
    EXPECT_TRUE(hair->interactable->Object().ActiveSelf());
    // Both buttons run in the same scene, so the second round also shows that the first one left
    // everything ready for another change.
    for (const char* button : {"btnConfirm", "btnClose"}) {
        SCOPED_TRACE(button);
        hair->TriggerChangeClothes(&hands.data);
        EXPECT_TRUE(view.roomCam->Enabled());
        EXPECT_FALSE(view.playerCam->Enabled());
        EXPECT_FALSE(view.handModel->ActiveSelf());
        EXPECT_FALSE(hands.hands->CanInteract());
        EXPECT_TRUE(changeStep.IsDone());
        PopupChangeClothes* popup = PopupChangeClothes::Instance();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->Character(), CharacterId::Sister);
        house.world.StepSeconds(0.5);

        ASSERT_TRUE(view.ui.Click(button));
        EXPECT_EQ(PopupChangeClothes::Instance(), nullptr);
        EXPECT_TRUE(view.playerCam->Enabled());
        // The popup and the camera are checked right after the click, the hand model and the
        // interaction only after this wait, because they may come back with a delay.
        house.world.StepSeconds(0.6);
        EXPECT_TRUE(view.handModel->ActiveSelf());
        EXPECT_TRUE(hands.hands->CanInteract());
        EXPECT_FALSE(hair->IsChanging());
        // She stays at the mirror, her interactable up, her graph off.
        EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::FixHair);
        ExpectNear(At(), {4, 0, 4.3f});
        EXPECT_TRUE(hair->interactable->Object().ActiveSelf());
        EXPECT_FALSE(sister->behaviorAgent->Enabled());
        // The step was done in this round; without the reset the next round would find it done
        // before the popup opened.
        changeStep.ResetExternal();
    }
}

TEST_F(SisterCareTest, FixingHairFromHerBedStartsBesideItAndAtTheMirrorSetsUpAgainInPlace) {
    house.LookAway();
    fever->OnQuestStart();
    ASSERT_EQ(sister->CurrentBehaviorAction(), SisterAction::Fever);
    // She has to leave the raised pose before walking. The start therefore ends the fever and puts
    // her at the wake-up point in the same call, checked to within 0.3 m.
    hair->OnStartAction();
    // Out of bed and beside it, walking from there with her graph's agent.
    EXPECT_LT(At().y, 0.05f);
    EXPECT_LT(glm::length(At() - Vec3(-3.4f, 0, 2.5f)), 0.3f);
    EXPECT_FALSE(IsFever());
    for (int i = 0; i < 15 * 50 && sister->CurrentBehaviorAction() != SisterAction::FixHair; ++i) house.world.Step();
    ASSERT_EQ(sister->CurrentBehaviorAction(), SisterAction::FixHair);
    // FixHair is already her action, so this start sets her up again on the spot. No step follows
    // before the checks, which rules out a new walk or a detour to the bed.
    hair->OnStartAction();
    EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::FixHair);
    ExpectNear(At(), {4, 0, 4.3f});
}

}  // namespace
}  // namespace test
