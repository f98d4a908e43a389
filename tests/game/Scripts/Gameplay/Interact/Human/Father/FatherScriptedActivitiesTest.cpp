/*
 * Checks the father's scripted activities, in which he is placed at a point by command and his
 * behaviour agent is switched off: changing clothes and waving. The changing test runs from the
 * action's start through the popup to one of its buttons, then checks that camera, hands and agent
 * are given back. The waving tests take their father from LevelNpcManager, because his removal,
 * his listener on the hub and the eating table's answer to a special dish are what they look at.
 * Both fixtures fill the house registry before the father is initialised, and time passes when the
 * house world is stepped.
 */
#include <gtest/gtest.h>

#include "Scripts/Config/ConfigManager.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/Gameplay/Controllers/CamController.h"
#include "Scripts/Gameplay/Interact/Human/Father/Father.h"
#include "Scripts/Gameplay/Interact/Human/Father/FatherBasketballController.h"
#include "Scripts/Gameplay/Interact/Human/Father/FatherChangeClothesController.h"
#include "Scripts/Gameplay/Interact/Human/Father/FatherWavingController.h"
#include "Scripts/Gameplay/Interact/InteractItems/Garden/Basketball.h"
#include "Scripts/Gameplay/Interact/InteractItems/Kitchen/EatingTable.h"
#include "Scripts/Gameplay/Player/PlayerModelController.h"
#include "Scripts/Level/LevelConfig.h"
#include "Scripts/Level/LevelNpcManager.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "Scripts/UI/Panels/PopupChangeClothes.h"
#include "engine/content/Content.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "engine/runtime/World.h"
#include "support/ClothesViewRig.h"
#include "support/NpcWorld.h"
#include "support/PlayerHands.h"
#include "support/UiHarness.h"

namespace test {
namespace {

using engine::Vec3;
using nlohmann::json;

// The braces build a JSON object with the single key $ref, since nlohmann reads a list of pairs
// that start with a string as an object. The character's component data uses it to point at its
// own parts.
json Ref(const std::string& path) { return {{"$ref", path}}; }

// The father at his changing point, the player with her hand model, the cameras (hers and the
// wardrobe's) and the game's panels.
class FatherChangeClothesTest : public ::testing::Test {
protected:
    FatherChangeClothesTest() {
        NpcActionPoint* bed = house.Point("Bed", {-4, 0, 3}, 90, {-4.6f, 0.5f, 3});
        // One bed stands in for all three places, because no test of this fixture sends him to any
        // of them.
        house.FatherPoints(bed, bed, bed);
        house.registry->FatherChangeClothesPoint = house.Point("Wardrobe", {4, 0, 4}, 0, {4, 0, 4.3f});
        house.registry->FatherRoomChangeClothesCam = view.roomCam;

        // Keys and values are parallel lists: the entry at position i of keyData belongs to the
        // reference at position i of valueData.
        const json controllers = {{"keyData", {"ChangeClothes"}},
                                  {"valueData", {Ref("self/FatherChangeClothesController")}}};
        engine::SceneObject* obj =
            house.Character("Father", {0, 0, -4},
                            {{"type", "Father"},
                             {"Animation", Ref("self/FatherAnimation")},
                             {"interactActionControllers", controllers}},
                            {{{"type", "FatherAnimation"}, {"animator", Ref("model/Animator")}},
                             {{"type", "FatherChangeClothesController"}, {"npc", Ref("self/Father")}}});
        father = obj->GetComponent<Father>();
        change = obj->GetComponent<FatherChangeClothesController>();
        change->getToHusbandChangeClothesStep = &step;
        engine::SceneObject* spot = engine::CreateObject("Change Spot", &obj->GetTransform());
        change->interactable = spot->AddComponent<BasicInteractable>();
        // Hidden beforehand, so that finding it active later proves that the action showed it.
        spot->SetActive(false);
        father->Init();
        house.world.Step();
    }

    NpcWorld house;
    PlayerHands hands;
    // Built from house and hands, so it has to be declared after both; the constructor body
    // already reads roomCam from it.
    ClothesViewRig view{house, hands, {3, 1.5f, 2}};
    Father* father = nullptr;
    FatherChangeClothesController* change = nullptr;
    QuestStepConfig step;
};

TEST_F(FatherChangeClothesTest, ConfirmingOrClosingThePopupRestoresTheViewHandsAndInteractionAndEndsIt) {
    // Both buttons run against the same father, one after the other, so the second pass also
    // proves that the first left him ready to change again.
    for (const char* button : {"btnConfirm", "btnClose"}) {
        SCOPED_TRACE(button);
        change->OnStartAction();
        // He stands there at once, without a walk.
        ExpectNear(father->GetTransform().Position(), {4, 0, 4.3f});
        EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::ChangeClothes);
        EXPECT_TRUE(change->interactable->Object().ActiveSelf());
        // The agent is off for the whole activity, so his graph cannot start something else;
        // ending the activity switches it on again.
        EXPECT_FALSE(father->behaviorAgent->Enabled());

        change->TriggerChangeClothes(&hands.data);
        EXPECT_TRUE(view.roomCam->Enabled());
        EXPECT_FALSE(view.playerCam->Enabled());
        EXPECT_FALSE(view.handModel->ActiveSelf());
        EXPECT_FALSE(hands.hands->CanInteract());
        // The quest step is done as soon as the popup is opened, so closing it without confirming
        // counts as well.
        EXPECT_TRUE(step.IsDone());
        PopupChangeClothes* popup = PopupChangeClothes::Instance();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->Character(), CharacterId::Father);
        house.world.StepSeconds(0.5);

        ASSERT_TRUE(view.ui.Click(button));
        // No frame is stepped after the click: the popup, the action, the agent, the interactable
        // and the camera are all settled within the call. The hands alone take longer.
        EXPECT_EQ(PopupChangeClothes::Instance(), nullptr);
        EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::None);
        EXPECT_TRUE(father->behaviorAgent->Enabled());
        EXPECT_FALSE(change->interactable->Object().ActiveSelf());
        EXPECT_TRUE(view.playerCam->Enabled());
        // The hands come back once the view is back.
        EXPECT_FALSE(view.handModel->ActiveSelf());
        house.world.StepSeconds(0.6);
        EXPECT_TRUE(view.handModel->ActiveSelf());
        EXPECT_TRUE(hands.hands->CanInteract());
        EXPECT_FALSE(change->IsChanging());
        // The step would otherwise still be done in the second pass, and its check there would
        // prove nothing.
        step.ResetExternal();
    }
}

// The father made by the level's character spawner, with his waving and his basketball, and a
// listener of his on the hub.
class FatherWavingTest : public ::testing::Test {
protected:
    FatherWavingTest() {
        // The hub is there before the house, as in the game.
        hub = EventGlobalManager::Instance();
        NpcActionPoint* bed = house.Point("Bed", {-4, 0, 3}, 90, {-4.6f, 0.5f, 3});
        house.FatherPoints(bed, bed, bed);
        house.registry->FatherWavingPoint = house.Point("Gate", {4, 0, -4}, 0, {4, 0, -4.2f});
        house.registry->FatherBasketballPoint = house.Point("Court", {-1, 0, -4}, 0, {-1, 0, -4});
        basket = engine::CreateObject("Basket");
        basket->GetTransform().SetPosition({-3, 3, 5});
        house.registry->BasketballBasket = basket;
        engine::SceneObject* tableObj = engine::CreateObject("Eating Table");
        table = tableObj->AddComponent<EatingTable>();
        engine::SceneObject* plate = engine::CreateObject("Father Plate", &tableObj->GetTransform());
        EatingPlateSet set;
        set.plates.emplace_back(plate->AddComponent<EatingPlate>());
        // The table finds plates by character, so this entry is what ties the plate to the father
        // when a special dish is served.
        table->platesByCharacter.Set(CharacterId::Father, set);

        engine::SceneObject* prototypes = engine::CreateObject("Prototypes");
        // The template hangs under an inactive parent and so is not active itself; the father the
        // tests work with is the one the spawner provides from it.
        prototypes->SetActive(false);
        const json controllers = {{"keyData", {"Basketball"}},
                                  {"valueData", {Ref("self/FatherBasketballController")}}};
        engine::SceneObject* proto = house.Character(
            "Father", {0, 0, 0},
            {{"type", "Father"}, {"Animation", Ref("self/FatherAnimation")}, {"interactActionControllers", controllers}},
            {{{"type", "FatherAnimation"}, {"animator", Ref("model/Animator")}},
             {{"type", "FatherWavingController"}, {"npc", Ref("self/Father")}},
             {{"type", "WavingHelper"}},
             {{"type", "FatherBasketballController"},
              {"npc", Ref("self/Father")},
              {"basketballBouncingPoint", Ref("model")},
              {"basketballHold", Ref("model")}}});
        proto->GetTransform().SetParent(&prototypes->GetTransform(), false);
        engine::SceneObject* spawn = engine::CreateObject("Spawn");
        // The spawn is the same place as the basketball court, which keeps the walk to his game
        // short.
        spawn->GetTransform().SetPosition({-1, 0, -4});
        npcs = engine::CreateObject("Level NPCs")->AddComponent<LevelNpcManager>();
        npcs->fatherTemplate = proto->GetComponent<Father>();
        npcs->fatherSpawn = spawn;
        house.world.Step();
        // Counted once the template exists and before the spawner runs, so the one listener more
        // that the test expects is the spawned father's.
        listenersBefore = hub->OnStartWaving.Count();
        npcs->Init(&level);
        house.world.Step();
    }

    NpcWorld house;
    PlayerHands hands;
    PickableItemConfig ballKind;
    LevelConfig level;
    LevelNpcManager* npcs = nullptr;
    EventGlobalManager* hub = nullptr;
    EatingTable* table = nullptr;
    engine::SceneObject* basket = nullptr;
    int listenersBefore = 0;
};

TEST_F(FatherWavingTest, AfterHisWaveHeIsGoneWithHisListenersAndHisActivityCancelled) {
    Father* father = npcs->GetFather();
    ASSERT_NE(father, nullptr);
    EXPECT_EQ(hub->OnStartWaving.Count(), listenersBefore + 1);
    auto* game = father->Object().GetComponent<FatherBasketballController>();
    auto* waving = father->Object().GetComponent<FatherWavingController>();
    game->OnStartAction();
    // The bound of 200 frames makes a father who does not arrive fail the assertion below instead
    // of looping without end.
    for (int i = 0; i < 200 && father->CurrentBehaviorAction() != FatherAction::Basketball; ++i) house.world.Step();
    ASSERT_EQ(father->CurrentBehaviorAction(), FatherAction::Basketball);
    // The ball is under him, in his dribble, when he is called away.
    Basketball* ball = hands.MakeItem<Basketball>("Basketball", &ballKind, {0, 1, -3});
    // Lets the test ask whether the ball outlived him. After OnQuestDone the raw pointer is read
    // again only once this reference has shown the ball to be alive.
    const engine::Ref<Basketball> ballRef = ball;
    game->StartPlayingBall(ball);
    house.world.StepSeconds(1);

    waving->GetToInteractPoint();
    // Read without a step in between: he is moved to the gate at once, out of his running game and
    // without a walk.
    ExpectNear(father->GetTransform().Position(), {4, 0, -4.2f});
    EXPECT_FALSE(father->behaviorAgent->Enabled());
    int waves = 0;
    waving->onStartWave.AddListener(this, [&waves] { ++waves; });
    waving->ResponseWaving();
    EXPECT_EQ(waves, 1);

    // Finishing the quest removes him. The manager has no father as soon as the call returns,
    // while the listener count is read after one more frame.
    waving->OnQuestDone();
    EXPECT_EQ(npcs->GetFather(), nullptr);
    // His game was cancelled first: the ball was put at the hoop, out from under him.
    ASSERT_TRUE(engine::IsAlive(ballRef));
    EXPECT_EQ(ball->GetTransform().Parent(), nullptr);
    ExpectNear(ball->GetTransform().Position(), basket->GetTransform().Position(), 0.01f);
    house.world.Step();
    EXPECT_TRUE(engine::IsAlive(ballRef));
    EXPECT_EQ(hub->OnStartWaving.Count(), listenersBefore);
    // A special dish bought now finds no father and does nothing to the table.
    table->ServeSpecialDish(SpecialDish::Steak);
    hub->OnGetSpecialDish.Invoke(SpecialDish::Sushi);
    house.world.Step();
}

TEST_F(FatherWavingTest, ASpecialDishWhileHeIsNotEatingClearsHisPlates) {
    engine::SceneObject& plate = table->platesByCharacter.Find(CharacterId::Father)->plates[0]->Object();
    // The plate is shown by hand, since nobody serves him here; with him not eating, the dish puts
    // the plate away instead of filling it.
    plate.SetActive(true);
    table->ServeSpecialDish(SpecialDish::Crab);
    EXPECT_FALSE(plate.ActiveSelf());
    // Bought through the dish offer, the same.
    plate.SetActive(true);
    // The hub's event reaches the table without a direct call, and has to end in the same state.
    hub->OnGetSpecialDish.Invoke(SpecialDish::Crab);
    EXPECT_FALSE(plate.ActiveSelf());
}

}  // namespace
}  // namespace test
