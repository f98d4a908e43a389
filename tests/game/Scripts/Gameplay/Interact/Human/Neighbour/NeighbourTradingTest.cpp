/*
 * Follows a neighbour's trade from the choice of a plant to payment, refusal, timeout or
 * cancellation. The situation class picks the plant by asking the garden what is ripe, and is
 * tested apart from the rest. The fixture's tests hand a plant straight to the trading controller,
 * which sends her to her point and there shows the basket, the bubble and the trading spot; the
 * spot then takes the plant from the player's hands. The tests of a trade's end check that these
 * are put away and that its old wait cannot cut short a later action.
 */
#include "Scripts/Gameplay/Interact/Human/Neighbour/NeighbourTradingController.h"

#include <gtest/gtest.h>

#include <set>

#include "Scripts/Ads/AdManager.h"
#include "Scripts/Config/PickableItemConfig.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Animation/NeighbourAnimation.h"
#include "Scripts/Gameplay/Interact/Human/Neighbour/NeighbourTestActionController.h"
#include "Scripts/Gameplay/Interact/Human/Neighbour/NeighbourTradingInteractable.h"
#include "Scripts/Gameplay/Interact/InteractItems/Garden/PlantHatchProduct.h"
#include "Scripts/Gameplay/Interact/InteractItems/Garden/PlantingManager.h"
#include "Scripts/Gameplay/Situation/NeighbourTradingSituation.h"
#include "Scripts/UI/GUIManager.h"
#include "Scripts/UI/Panels/PopupNotification.h"
#include "engine/content/Content.h"
#include "support/NpcWorld.h"
#include "support/PlayerHands.h"

namespace test {
namespace {

using engine::Vec3;
using nlohmann::json;

// Makes the reference object that the character's description uses to link its components, also
// inside the list of action controllers.
json Ref(const std::string& path) { return {{"$ref", path}}; }

// A garden whose ripe kinds a test sets.
class TestGarden : public PlantingManager {
public:
    std::set<PlantType> ripe;
    // Answers from the set alone, so a test decides what is ripe without growing anything; an
    // empty set means a bare garden.
    bool CheckHasHatchable(PlantType type) const override { return ripe.count(type) > 0; }
};

TEST(NeighbourTradingSituationTest, SheWantsTheFirstRipePlantOfHerList) {
    NpcWorld house;
    auto* garden = engine::CreateObject("Garden")->AddComponent<TestGarden>();
    // The situation is given no garden of its own, so the test's garden is installed as the shared
    // instance for it to ask.
    PlantingManager::SetInstance(garden);
    auto* situation = engine::CreateObject("Trading")->AddComponent<NeighbourTradingSituation>();
    // The order of this list is the order of preference: Tulip comes before Rose.
    situation->plants = {PlantType::Tulip, PlantType::Rose};
    struct Case {
        std::set<PlantType> ripe;
        bool found;
        PlantType wanted;
    };
    // With both ripe, Tulip wins as the first of the list. A ripe Carrot is not on the list, so
    // nothing is found although the garden is not empty. All cases run on the same situation, so
    // the last one also shows that an earlier find does not linger.
    for (const Case& c : {Case{{}, false, PlantType::None}, Case{{PlantType::Rose}, true, PlantType::Rose},
                          Case{{PlantType::Rose, PlantType::Tulip}, true, PlantType::Tulip},
                          Case{{PlantType::Carrot}, false, PlantType::Tulip}}) {
        garden->ripe = c.ripe;
        EXPECT_EQ(situation->CheckPlant(), c.found);
        // The wanted plant is checked only after a find, so the last field of a case without one
        // is not read.
        if (c.found) {
            EXPECT_EQ(situation->WantedPlant(), c.wanted);
        }
    }
    // No woman in the level: nothing to start.
    EXPECT_FALSE(situation->CheckNeighbour());
}

TEST(NeighbourTradingSituationTest, TheGardenOfTheGameHasNothingRipeYet) {
    NpcWorld house;
    for (PlantType type : {PlantType::Rose, PlantType::Tulip, PlantType::Carrot}) {
        // This test installs no TestGarden, so the answer is the game's own.
        EXPECT_FALSE(PlantingManager::Instance()->CheckHasHatchable(type));
    }
}

TEST(NeighbourTradingControllerTest, AWishWithoutABubbleOfItsNameShowsTheCoffeeCup) {
    // Rose, Sunflower and Tulip have a bubble of the same name. The other three fall back to the
    // cup, None included, so even an empty wish gets a picture.
    const std::pair<PlantType, BubbleType> cases[] = {
        {PlantType::Rose, BubbleType::Rose},       {PlantType::Sunflower, BubbleType::Sunflower},
        {PlantType::Tulip, BubbleType::Tulip},     {PlantType::Carrot, BubbleType::Coffee},
        {PlantType::Pumpkin, BubbleType::Coffee},  {PlantType::None, BubbleType::Coffee}};
    for (const auto& [plant, bubble] : cases) EXPECT_EQ(NeighbourTradingController::BubbleFor(plant), bubble);
}

// The woman in the small house with her trading spot in the north-east, the player's hands and
// the game's panels.
class NeighbourTradingTest : public ::testing::Test {
protected:
    NeighbourTradingTest() {
        engine::Content& content = house.world.Runtime().GetContent();
        // The refusal is shown in a notification panel, so the panels have to be set up before a
        // trade can be refused.
        engine::Instantiate(content.LoadTemplate("ui/GUI.json"))->GetComponent<GUIManager>()->Init();
        gm = GameManager::Instance();
        // The money and stars without the start-up that would load the gameplay scene over this one.
        house.world.Step();
        AdManager::Instance()->Object().SetActive(false);
        house.registry = engine::CreateObject("House")->AddComponent<HouseManager>();
        // The last vector is where she ends up standing: the waiting test expects her at z 4.2,
        // not at 4.
        house.registry->NeighbourTradingPoint = house.Point("Trading", {4, 0, 4}, 180, {4, 0, 4.2f});
        house.registry->NeighbourTestPoint = house.Point("Test", {-4, 0, 4}, 0, {-4, 0, 4});
        // A dictionary as two parallel lists: the first key belongs to the first value, so
        // "Trading" maps to the trading controller and "Test" to the test action. The orders must
        // match.
        const json controllers = {{"keyData", {"Trading", "Test"}},
                                  {"valueData", {Ref("self/NeighbourTradingController"),
                                                 Ref("self/NeighbourTestActionController")}}};
        engine::SceneObject* obj = house.Character(
            "Neighbour Woman", {0, 0, -4},
            {{"type", "Neighbour"},
             {"neighbourType", "Woman"},
             {"neighbourAnimation", Ref("self/NeighbourAnimation")},
             {"TradingController", Ref("self/NeighbourTradingController")},
             {"interactActionControllers", controllers}},
            {{{"type", "ClipPlayer"}},
             {{"type", "NeighbourAnimation"}, {"clipPlayer", Ref("self/ClipPlayer")}},
             {{"type", "NeighbourTradingController"}, {"npc", Ref("self/Neighbour")}},
             {{"type", "NeighbourTestActionController"}, {"npc", Ref("self/Neighbour")}, {"interactTime", 5}}});
        woman = obj->GetComponent<Neighbour>();
        trading = obj->GetComponent<NeighbourTradingController>();
        stay = obj->GetComponent<NeighbourTestActionController>();
        // She and the trading spot are given the same data as the player's hands, so a plant put
        // there by Hold is the one the trade sees.
        woman->interactData = &hands.data;
        // Her basket with its two offers, the trading spot, and her thought bubble.
        basket = engine::CreateObject("Basket", &obj->GetTransform());
        trading->basket = basket;
        for (TradingItem item : {TradingItem::Chicken, TradingItem::Cake}) {
            // Each offer hangs under the basket and has its own switch, so the basket can be shown
            // with just one of them on.
            trading->tradingItems.Set(item, engine::CreateObject(engine::EnumName(item), &basket->GetTransform()));
        }
        // Basket, spot and bubble all start switched off, so finding them on later proves that the
        // trade showed them.
        basket->SetActive(false);
        engine::SceneObject* spotObj = engine::CreateObject("Trading Spot", &obj->GetTransform());
        spot = spotObj->AddComponent<NeighbourTradingInteractable>();
        spot->tradingController = trading;
        spot->notiLs.key = "I want a {0}, please!";
        trading->interactable = spot;
        spotObj->SetActive(false);
        engine::SceneObject* bubbleObj = engine::CreateObject("Bubble", &obj->GetTransform());
        bubble = bubbleObj->AddComponent<NpcBubbleController>();
        engine::SceneObject* mind = engine::CreateObject("Mind", &bubbleObj->GetTransform());
        bubble->mindBubble = mind->AddComponent<MindBubble>();
        mind->SetActive(false);
        woman->BubbleController = bubble;
        // Runs last, when her controllers, spot and bubble are all in place.
        woman->Init();
    }

    bool BubbleShown() const { return bubble->mindBubble->Object().ActiveSelf(); }
    // Steps until she is waiting, for at most 750 steps by default, and returns whether she got
    // there. It stops on the first waiting step, so times measured afterwards count from the start
    // of the wait.
    bool UntilTrading(float seconds = 15) {
        for (int i = 0; i < static_cast<int>(seconds * 50) && !trading->IsWaiting(); ++i) house.world.Step();
        return trading->IsWaiting();
    }
    // Puts a new plant straight into the player's hands, without a pickup. A completed trade
    // destroys it, so a caller who looks at it afterwards needs an engine::Ref and not the bare
    // pointer.
    PlantHatchProduct* Hold(PlantType type) {
        auto* product = hands.MakeItem<PlantHatchProduct>(std::string(engine::EnumName(type)), &kind, {0, 1, -3});
        product->plantType = type;
        hands.hands->ForceHoldItem(product, true);
        return product;
    }

    NpcWorld house;
    PlayerHands hands;
    PickableItemConfig kind;
    GameManager* gm = nullptr;
    Neighbour* woman = nullptr;
    NeighbourTradingController* trading = nullptr;
    NeighbourTestActionController* stay = nullptr;
    NeighbourTradingInteractable* spot = nullptr;
    NpcBubbleController* bubble = nullptr;
    engine::SceneObject* basket = nullptr;
};

TEST_F(NeighbourTradingTest, SheWaitsAtHerSpotWithTheBasketAndTheWish) {
    trading->OnStartSituation(PlantType::Rose);
    ASSERT_TRUE(UntilTrading());
    // She has walked here from z -4, on the other side of the house.
    ExpectNear(woman->GetTransform().Position(), {4, 0, 4.2f}, 0.05f);
    EXPECT_EQ(woman->CurrentBehaviorAction(), NeighbourAction::Trading);
    EXPECT_EQ(woman->CurrentActionController(), trading);
    EXPECT_TRUE(basket->ActiveSelf());
    // Either offer is accepted: the test reads which one was chosen and checks that it is shown
    // and the other hidden.
    const bool chicken = trading->CurrentTradingItem() == TradingItem::Chicken;
    EXPECT_EQ(trading->tradingItems.Find(TradingItem::Chicken)->Get()->ActiveSelf(), chicken);
    EXPECT_EQ(trading->tradingItems.Find(TradingItem::Cake)->Get()->ActiveSelf(), !chicken);
    EXPECT_TRUE(spot->Object().ActiveSelf());
    EXPECT_TRUE(BubbleShown());
    EXPECT_FALSE(woman->behaviorAgent->Enabled());
    // Without a trade she leaves after a minute.
    house.world.StepSeconds(59.9);
    EXPECT_TRUE(trading->IsWaiting());
    // 59.9 s and 0.2 s bracket the minute: still waiting just before 60 s, gone just after.
    house.world.StepSeconds(0.2);
    EXPECT_EQ(woman->CurrentBehaviorAction(), NeighbourAction::None);
    EXPECT_FALSE(basket->ActiveSelf());
    EXPECT_FALSE(BubbleShown());
    EXPECT_FALSE(spot->Object().ActiveSelf());
    EXPECT_TRUE(woman->behaviorAgent->Enabled());
}

TEST_F(NeighbourTradingTest, TheRightPlantPaysOnceAndTheOldWaitEndsNothingLater) {
    trading->OnStartSituation(PlantType::Rose);
    ASSERT_TRUE(UntilTrading());
    // Money and stars are compared as differences, so the starting amounts do not matter.
    const int money = gm->data.user.money;
    const int stars = gm->data.user.star;
    // Empty hands cannot trade.
    EXPECT_FALSE(spot->CanInteract(&hands.data));
    // A Ref turns false once the plant is destroyed, which is checked further down; a bare pointer
    // could not tell.
    engine::Ref<PlantHatchProduct> rose = Hold(PlantType::Rose);
    ASSERT_TRUE(spot->CanInteract(&hands.data));
    spot->Interact(&hands.data);
    // Payment happens inside the Interact call, before any step: 10 in money and one star.
    EXPECT_EQ(gm->data.user.money, money + 10);
    EXPECT_EQ(gm->data.user.star, stars + 1);
    EXPECT_EQ(hands.data.CarryingItem(), nullptr);
    EXPECT_FALSE(basket->ActiveSelf());
    // The spot is closed at once: nothing can be handed over twice.
    EXPECT_FALSE(spot->Object().ActiveSelf());
    house.world.StepSeconds(1.4);
    EXPECT_EQ(woman->CurrentBehaviorAction(), NeighbourAction::Trading);
    // She lingers in the trading action for about 1.5 s after the payment: still there at 1.4 s,
    // free at 1.6 s.
    house.world.StepSeconds(0.2);
    EXPECT_EQ(woman->CurrentBehaviorAction(), NeighbourAction::None);
    EXPECT_TRUE(woman->behaviorAgent->Enabled());
    EXPECT_FALSE(rose);
    // Checked again after she has left, since ending the action must not pay a second time.
    EXPECT_EQ(gm->data.user.money, money + 10);
    // A long stay started since is not cut short when the trade's minute would have run out.
    stay->interactTime = 100;
    stay->OnStartAction();
    // This runs past the minute of the finished trade, while the new stay would last 100 s. Only a
    // leftover timer could have ended the action by now.
    house.world.StepSeconds(60);
    EXPECT_EQ(woman->CurrentBehaviorAction(), NeighbourAction::Test);
}

TEST_F(NeighbourTradingTest, AWrongPlantIsRefusedWithTheWishAndTheTradeWaitsOn) {
    trading->OnStartSituation(PlantType::Tulip);
    ASSERT_TRUE(UntilTrading());
    const int money = gm->data.user.money;
    Hold(PlantType::Rose);
    // Interact is called without asking CanInteract first, so the refusal must come from the call
    // itself. The plant stays in her hands, no money moves and the wait goes on.
    spot->Interact(&hands.data);
    ASSERT_NE(PopupNotification::Instance(), nullptr);
    EXPECT_EQ(PopupNotification::Instance()->txtMessage->Text(), "I want a Tulip, please!");
    EXPECT_EQ(gm->data.user.money, money);
    EXPECT_NE(hands.data.CarryingItem(), nullptr);
    EXPECT_TRUE(trading->IsWaiting());
    EXPECT_TRUE(basket->ActiveSelf());
}

TEST_F(NeighbourTradingTest, AngerMidTradeDropsTheTradeAndStartsTheChase) {
    trading->OnStartSituation(PlantType::Rose);
    ASSERT_TRUE(UntilTrading());
    // No step follows, so the trade has to be cleared away within this call.
    woman->GetAngryMax();
    EXPECT_FALSE(basket->ActiveSelf());
    EXPECT_FALSE(BubbleShown());
    EXPECT_FALSE(spot->Object().ActiveSelf());
    EXPECT_FALSE(trading->IsWaiting());
    // The chase is not an action of its own: the current action is None while she runs.
    EXPECT_EQ(woman->CurrentBehaviorAction(), NeighbourAction::None);
    EXPECT_TRUE(woman->IsChasing());
}

TEST_F(NeighbourTradingTest, ACancelledTradeLeavesNoWaitBehind) {
    trading->OnStartSituation(PlantType::Rose);
    ASSERT_TRUE(UntilTrading());
    // Starting another action cancels the trade at once; the checks below run before any step.
    stay->OnStartAction();
    EXPECT_FALSE(trading->IsWaiting());
    EXPECT_FALSE(basket->ActiveSelf());
    EXPECT_FALSE(BubbleShown());
    // She stays at her test point for its 5 s, untouched by the old trade, then wanders.
    for (int i = 0; i < 15 * 50 && !stay->IsStaying(); ++i) house.world.Step();
    // The loop covers her walk across to the test point, so the 5 s are counted from her arrival.
    ASSERT_TRUE(stay->IsStaying());
    EXPECT_EQ(woman->CurrentBehaviorAction(), NeighbourAction::Test);
    ExpectNear(woman->GetTransform().Position(), {-4, 0, 4}, 0.05f);
    // Just over the stay's 5 s and far short of the trade's minute, so it is the stay's own timer
    // that frees her.
    house.world.StepSeconds(5.1);
    EXPECT_EQ(woman->CurrentBehaviorAction(), NeighbourAction::None);
    EXPECT_TRUE(woman->behaviorAgent->Enabled());
}

}  // namespace
}  // namespace test
