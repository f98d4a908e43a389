/*
 * Plays the father's wishes from start to reward: coffee, coffee at work, a ball and a meal. A
 * controller brings him to the spot, shows the bubble and the interactable, and waits. The
 * player's held item, or a ball falling into his zone, then goes through the interactable to the
 * controller, which finishes the quest step, pays where it should and starts the timed activity.
 * The tests share one father, one pair of hands and the game manager's bank, so they compare money
 * and stars with values read just before the handover. A start from his graph and a start from a
 * quest differ in time limit and pay.
 */
#include <gtest/gtest.h>

#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Animation/FatherAnimation.h"
#include "Scripts/Gameplay/Interact/AutoComeBackRoot.h"
#include "Scripts/Gameplay/Interact/Human/Father/Father.h"
#include "Scripts/Gameplay/Interact/Human/Father/FatherBasketballController.h"
#include "Scripts/Gameplay/Interact/Human/Father/FatherBasketballInteractable.h"
#include "Scripts/Gameplay/Interact/Human/Father/FatherCoffeeController.h"
#include "Scripts/Gameplay/Interact/Human/Father/FatherCoffeeInteractable.h"
#include "Scripts/Gameplay/Interact/Human/Father/FatherEatingController.h"
#include "Scripts/Gameplay/Interact/Human/Father/FatherEatingInteractable.h"
#include "Scripts/Gameplay/Interact/Human/Father/FatherWorkCoffeeController.h"
#include "Scripts/Gameplay/Interact/Human/Father/FatherWorkCoffeeInteractable.h"
#include "Scripts/Gameplay/Interact/InteractItems/Garden/Basketball.h"
#include "Scripts/Gameplay/Interact/InteractItems/Kitchen/CoffeeCup.h"
#include "Scripts/Gameplay/Interact/InteractItems/Kitchen/DishConfig.h"
#include "Scripts/Gameplay/Interact/InteractItems/Kitchen/EatingTable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IDishContainer.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/physics/BoxCollider.h"
#include "support/NpcWorld.h"
#include "support/PlayerHands.h"

namespace test {
namespace {

using engine::Vec3;
using nlohmann::json;

// Makes a JSON object with the one key $ref, by which the data below names the father's own
// components.
json Ref(const std::string& path) { return {{"$ref", path}}; }

// A cooked dish for one of the family: served, it leaves the hands.
class TestDish : public BasicPickableItem, public IDishContainer {
public:
    DishConfig* dish = nullptr;
    DishServeTarget target = DishServeTarget::Father;
    int served = 0;

    // This answer stays false and the setter does nothing, yet his eating spot accepts the dish,
    // so acceptance there cannot depend on either of them.
    bool CanServe() override { return false; }
    DishConfig* ServedDish() override { return dish; }
    void SetServedDish(DishConfig*) override {}
    void OnServed(InteractData* interactData) override {
        ++served;
        // The dish leaves the hand before it is hidden, so the player is not left carrying an
        // inactive object. Served without a player, it is merely counted and hidden.
        if (Player* player = interactData->GetPlayer()) player->Interact->ForceReleaseOnHandItem(false);
        Object().SetActive(false);
    }
    DishServeTarget Target() override { return target; }
};

// The father in the small house with his wishes: the table in the south-west, his desk in the
// north-east, his basketball spot in the north-west with the hoop beyond it. Each wish has its
// interactable on a child of his, hidden until the wish shows it.
class FatherWishesTest : public ::testing::Test {
protected:
    FatherWishesTest() {
        // The rewards' bank, without the start-up it would run (the services, the ads and the
        // gameplay scene's load over this house).
        GameManager::Instance()->SetEnabled(false);
        bed = house.Point("Bed", {4, 0, -4}, 90, {4.6f, 0.5f, -4});
        desk = house.Point("Desk", {4, 0, 4}, 0, {4, 0.2f, 4.4f});
        seat = house.Point("TV Seat", {3, 0, -2}, 180, {3, 0.3f, -2.5f});
        house.FatherPoints(bed, desk, seat);
        table = house.Point("Table", {-4, 0, -3}, 0, {-4, 0.3f, -3.4f});
        court = house.Point("Court", {-3, 0, 3}, 0, {-3, 0, 3.2f});
        HouseManager& registry = *house.registry;
        // The registry is filled before the father's Init at the end, so the places are known by
        // the time he is set up.
        registry.FatherEatingPoint = table;
        registry.FatherBasketballPoint = court;
        basket = engine::CreateObject("Basket");
        basket->GetTransform().SetPosition({-3, 3, 5.5f});
        registry.BasketballBasket = basket;
        engine::SceneObject* tableObj = engine::CreateObject("Eating Table");
        eatingTable = tableObj->AddComponent<EatingTable>();
        registry.EatingTable = eatingTable;
        // Two plates rather than one, so the meal test can tell whether the whole set is shown,
        // filled and cleared. Both start hidden.
        for (int i = 0; i < 2; ++i) {
            engine::SceneObject* p = engine::CreateObject("Father Plate", &tableObj->GetTransform());
            plates.push_back(p->AddComponent<EatingPlate>());
            p->SetActive(false);
        }
        EatingPlateSet set;
        for (EatingPlate* p : plates) set.plates.emplace_back(p);
        eatingTable->platesByCharacter.Set(CharacterId::Father, set);

        // The lists pair up by position, Coffee with the coffee controller and so on. The map is
        // used both for finding an action's controller and as his random activities.
        const json controllers = {{"keyData", {"Coffee", "WorkCoffee", "Basketball", "Eating"}},
                                  {"valueData",
                                   {Ref("self/FatherCoffeeController"), Ref("self/FatherWorkCoffeeController"),
                                    Ref("self/FatherBasketballController"), Ref("self/FatherEatingController")}}};
        engine::SceneObject* obj =
            house.Character("Father", {0, 0, -4},
                            {{"type", "Father"},
                             {"Animation", Ref("self/FatherAnimation")},
                             {"EatingController", Ref("self/FatherEatingController")},
                             {"interactActionControllers", controllers},
                             {"randomActivities", controllers}},
                            {{{"type", "FatherAnimation"}, {"animator", Ref("model/Animator")}},
                             {{"type", "FatherCoffeeController"}, {"npc", Ref("self/Father")}},
                             {{"type", "FatherWorkCoffeeController"}, {"npc", Ref("self/Father")}},
                             {{"type", "FatherBasketballController"}, {"npc", Ref("self/Father")}},
                             {{"type", "FatherEatingController"}, {"npc", Ref("self/Father")}}});
        father = obj->GetComponent<Father>();
        coffee = obj->GetComponent<FatherCoffeeController>();
        workCoffee = obj->GetComponent<FatherWorkCoffeeController>();
        basketball = obj->GetComponent<FatherBasketballController>();
        eating = obj->GetComponent<FatherEatingController>();
        engine::SceneObject* bubbleObj = engine::CreateObject("Bubble", &obj->GetTransform());
        bubble = bubbleObj->AddComponent<NpcBubbleController>();
        engine::SceneObject* mind = engine::CreateObject("Mind", &bubbleObj->GetTransform());
        bubble->mindBubble = mind->AddComponent<MindBubble>();
        mind->SetActive(false);
        father->BubbleController = bubble;

        // The link runs both ways: Spot gives the controller its interactable, and the line after
        // it gives the interactable its controller. Both are needed, one for showing the spot and
        // one for handing over the item.
        coffeeSpot = Spot<FatherCoffeeInteractable>("Coffee Spot", *coffee);
        coffeeSpot->coffeeController = coffee;
        coffeeSpot->giveCoffeeForFatherStep = &coffeeStep;
        workCoffeeSpot = Spot<FatherWorkCoffeeInteractable>("Work Coffee Spot", *workCoffee);
        workCoffeeSpot->coffeeController = workCoffee;
        workCoffeeSpot->giveCoffeeForFatherStep = &workCoffeeStep;
        eatingSpot = Spot<FatherEatingInteractable>("Eating Spot", *eating);
        eatingSpot->eatingController = eating;
        ballZone = Spot<FatherBasketballInteractable>("Ball Zone", *basketball);
        ballZone->basketballController = basketball;
        ballZone->throwBallToFatherStep = &ballStep;
        // His zone: a trigger around his spot, on his spot rather than on him.
        ballZone->Object().GetTransform().SetParent(nullptr);
        ballZone->Object().GetTransform().SetPosition({-3, 1, 3.5f});
        auto* zone = ballZone->Object().AddComponent<engine::BoxCollider>();
        // Two units each way around (-3, 1, 3.5) reach from 0 to 2 in height, so a ball let go at
        // 3.5 starts above the zone and has to fall into it.
        zone->size = {2, 2, 2};
        zone->isTrigger = true;

        // Put away, as the content keeps them until an activity shows one.
        for (const char* name : {"Cup In Hand", "Phone", "Fork"}) {
            // The index is the meaning from here on: 0 is the cup, 1 the phone, 2 the fork. The
            // cup is shared by both coffee controllers and the phone by coffee and eating.
            props.push_back(engine::CreateObject(name, &obj->GetTransform()));
            props.back()->SetActive(false);
        }
        coffee->coffeeCup = props[0];
        coffee->phone = props[1];
        workCoffee->coffeeCup = props[0];
        eating->phone = props[1];
        eating->fork = props[2];
        basketball->basketballHold = engine::CreateObject("Hold", &obj->GetTransform());
        basketball->basketballHold->GetTransform().SetLocalPosition({0.3f, 1.2f, 0.3f});
        basketball->basketballBouncingPoint = engine::CreateObject("Bounce", &obj->GetTransform());
        basketball->basketballBouncingPoint->GetTransform().SetLocalPosition({0.3f, 0.5f, 0.4f});
        basketball->basketballBouncing = engine::CreateObject("Dribbling Ball", &obj->GetTransform());
        basketball->basketballBouncing->SetActive(false);
        // Runs after the spots and props are assigned, so the father starts with his wishes
        // complete.
        father->Init();
    }
    template <class T>
    T* Spot(const std::string& name, NPCBaseInteractController& controller) {
        engine::SceneObject* o = engine::CreateObject(name, &father->GetTransform());
        T* spot = o->AddComponent<T>();
        // Connects the controller to its spot, which then stays hidden until the controller shows
        // it. The caller sets the opposite link, because the field has a different type in each
        // interactable.
        controller.interactable = spot;
        o->SetActive(false);
        return spot;
    }
    bool UntilAction(FatherAction action, float seconds) {
        // Counts fifty frames to the second, so 12 seconds are 600 steps at most, and none if the
        // action is already there. Callers assert the result, because a timeout returns false and
        // does not fail by itself.
        for (int i = 0; i < static_cast<int>(seconds * 50) && father->CurrentBehaviorAction() != action; ++i) {
            house.world.Step();
        }
        return father->CurrentBehaviorAction() == action;
    }
    bool BubbleShown() const { return bubble->mindBubble->Object().ActiveSelf(); }
    int Money() const { return GameManager::Instance()->data.user.money; }
    int Stars() const { return GameManager::Instance()->data.user.star; }
    CoffeeCup* FullCup() {
        engine::SceneObject* home = engine::CreateObject("Cup Shelf");
        // The place the cup has to return to after the coffee is taken; the test of the paid
        // coffee checks for exactly this position.
        home->GetTransform().SetPosition({5, 1, -5});
        CoffeeCup* cup = hands.MakeItem<CoffeeCup>("Cup", &cupKind, {0, 1, -3});
        cup->autoComeBackRoot = cup->Object().AddComponent<AutoComeBackRoot>();
        cup->autoComeBackRoot->root = home;
        cup->autoComeBackRoot->assignRootInEditor = true;
        // Filled before it is put into the hand, so the cup is acceptable to the coffee spots from
        // the moment it is held.
        cup->SetHasCoffee(true);
        house.world.Step();
        hands.hands->ForceHoldItem(cup, true);
        return cup;
    }
    Basketball* Ball(const Vec3& at) {
        // The ball is left free in the world at the given place. A test that wants it carried puts
        // it into the hand itself.
        Basketball* ball = hands.MakeItem<Basketball>("Basketball", &ballKind, at);
        ball->carryType = CarryType::TwoHand;
        return ball;
    }

    NpcWorld house;
    PlayerHands hands;
    PickableItemConfig cupKind, ballKind, dishKind;
    QuestStepConfig coffeeStep, workCoffeeStep, ballStep;
    NpcActionPoint* bed = nullptr;
    NpcActionPoint* desk = nullptr;
    NpcActionPoint* seat = nullptr;
    NpcActionPoint* table = nullptr;
    NpcActionPoint* court = nullptr;
    engine::SceneObject* basket = nullptr;
    EatingTable* eatingTable = nullptr;
    std::vector<EatingPlate*> plates;
    std::vector<engine::SceneObject*> props;
    Father* father = nullptr;
    FatherCoffeeController* coffee = nullptr;
    FatherWorkCoffeeController* workCoffee = nullptr;
    FatherBasketballController* basketball = nullptr;
    FatherEatingController* eating = nullptr;
    FatherCoffeeInteractable* coffeeSpot = nullptr;
    FatherWorkCoffeeInteractable* workCoffeeSpot = nullptr;
    FatherEatingInteractable* eatingSpot = nullptr;
    FatherBasketballInteractable* ballZone = nullptr;
    NpcBubbleController* bubble = nullptr;
};

TEST_F(FatherWishesTest, ACoffeeWishFromHisGraphTimesOutAfterSixtySecondsAndPaysNothing) {
    const int money = Money();
    // This is the start his graph uses, with a time limit and a reward; OnQuestStart below has
    // neither.
    coffee->OnStartAction();
    ASSERT_TRUE(UntilAction(FatherAction::Coffee, 12));
    EXPECT_TRUE(BubbleShown());
    EXPECT_TRUE(coffeeSpot->Object().ActiveSelf());
    EXPECT_TRUE(props[1]->ActiveSelf());  // on his phone
    // Encloses the limit: at 59.9 seconds he still waits, at 60.1 he has given up and bubble, spot
    // and phone are gone.
    house.world.StepSeconds(59.9);
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::Coffee);
    house.world.StepSeconds(0.2);
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::None);
    EXPECT_FALSE(BubbleShown());
    EXPECT_FALSE(coffeeSpot->Object().ActiveSelf());
    EXPECT_FALSE(props[1]->ActiveSelf());
    EXPECT_EQ(Money(), money);
}

TEST_F(FatherWishesTest, CoffeeBroughtInTimePaysTenMoneyAndAStarAndTheCupGoesHomeEmpty) {
    coffee->OnStartAction();
    ASSERT_TRUE(UntilAction(FatherAction::Coffee, 12));
    CoffeeCup* cup = FullCup();
    EXPECT_TRUE(coffeeSpot->CanInteract(&hands.data));
    // Read after the cup is in hand and just before the handover, so the difference is the reward
    // alone.
    const int money = Money();
    const int stars = Stars();
    coffeeSpot->Interact(&hands.data);
    // Everything down to the bubble is checked without a frame in between: pay, quest step, empty
    // hand and the cup's return happen inside Interact.
    EXPECT_EQ(Money(), money + 10);
    EXPECT_EQ(Stars(), stars + 1);
    EXPECT_TRUE(coffeeStep.IsDone());
    EXPECT_EQ(hands.data.CarryingItem(), nullptr);
    EXPECT_FALSE(cup->HasCoffee());
    ExpectNear(cup->GetTransform().Position(), {5, 1, -5}, 0.01f);
    EXPECT_FALSE(BubbleShown());
    EXPECT_TRUE(props[0]->ActiveSelf());  // drinking from his own cup
    // The ten seconds of drinking count from the handover. The sixty-second limit of the wish has
    // no more say once the coffee has come.
    house.world.StepSeconds(9.9);
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::Coffee);
    house.world.StepSeconds(0.2);
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::None);
    EXPECT_FALSE(props[0]->ActiveSelf());
    // Paid once.
    EXPECT_EQ(Money(), money + 10);
}

TEST_F(FatherWishesTest, AnEmptyCupOrAnotherItemIsNotTaken) {
    coffee->OnStartAction();
    ASSERT_TRUE(UntilAction(FatherAction::Coffee, 12));
    CoffeeCup* cup = FullCup();
    // It is the same cup in the same hand, now without coffee, so the refusal can only come from
    // its being empty.
    cup->RemoveCoffeeInside();
    EXPECT_FALSE(coffeeSpot->CanInteract(&hands.data));
    hands.hands->ForceReleaseOnHandItem(false);
    // The hand is freed first and then given a ball. The ball zone accepts that same ball, which
    // shows that the item is properly held and that the coffee spot refuses its kind.
    hands.hands->ForceHoldItem(Ball({0, 1, -3}), true);
    EXPECT_FALSE(coffeeSpot->CanInteract(&hands.data));
    EXPECT_TRUE(ballZone->CanInteract(&hands.data));
}

TEST_F(FatherWishesTest, AQuestCoffeeWaitsWithoutLimitAndPaysNothingAndSoDoesTheNextAfterACancel) {
    coffee->OnQuestStart();
    ASSERT_TRUE(UntilAction(FatherAction::Coffee, 12));
    // Twice the limit of a wish from his graph.
    house.world.StepSeconds(120);
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::Coffee);
    // Cancelled before the coffee came, the next start still waits without limit.
    father->CheckCancelCurrentAction();
    // The cancel leaves the action value at Coffee, so he starts again where he is. Although this
    // is the graph's start, the quest's unlimited waiting is still in force: 90 seconds pass the
    // limit of 60 without an end.
    coffee->OnStartAction();
    house.world.StepSeconds(90);
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::Coffee);
    const int money = Money();
    FullCup();
    // The delivery pays nothing, as the wish still counts as the quest's. It also ends that state,
    // which the last part of the test relies on.
    coffeeSpot->Interact(&hands.data);
    EXPECT_EQ(Money(), money);
    house.world.StepSeconds(10.1);
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::None);
    // The coffee came: the next graph wish times out again.
    coffee->OnStartAction();
    ASSERT_TRUE(UntilAction(FatherAction::Coffee, 12));
    // Just beyond the sixty seconds, so the limit is back in force.
    house.world.StepSeconds(60.1);
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::None);
}

TEST_F(FatherWishesTest, CoffeeAtWorkNeverPaysAndHeWorksOnAfterTheCup) {
    workCoffee->OnStartAction();
    ASSERT_TRUE(UntilAction(FatherAction::WorkCoffee, 12));
    ExpectNear(father->GetTransform().Position(), {4, 0.2f, 4.4f});
    EXPECT_FALSE(props[1]->ActiveSelf());  // no phone at his desk
    const int money = Money();
    const int stars = Stars();
    FullCup();
    // The same kind of cup is accepted here as for the ordinary coffee; the two wishes differ in
    // pay and in what follows the drinking.
    ASSERT_TRUE(workCoffeeSpot->CanInteract(&hands.data));
    workCoffeeSpot->Interact(&hands.data);
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(Stars(), stars);
    EXPECT_TRUE(workCoffeeStep.IsDone());
    EXPECT_TRUE(props[0]->ActiveSelf());
    // The cup goes after ten seconds but the action stays, unlike the ordinary coffee, which ends
    // with the cup. At 20.1 seconds from the handover the action is over too.
    house.world.StepSeconds(10.1);
    EXPECT_FALSE(props[0]->ActiveSelf());
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::WorkCoffee);
    house.world.StepSeconds(10);
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::None);
}

TEST_F(FatherWishesTest, ABallThrownIntoHisZoneIsTakenLikeOneHandedOver) {
    basketball->OnStartAction();
    ASSERT_TRUE(UntilAction(FatherAction::Basketball, 12));
    EXPECT_TRUE(BubbleShown());
    ASSERT_TRUE(ballZone->Object().ActiveInHierarchy());
    const int money = Money();
    // Let go above the zone and not held by anyone, so falling through the trigger is the one way
    // it can reach him.
    Basketball* ball = Ball({-3, 3.5f, 3.5f});
    // Stops at the frame in which the step is done, so the checks below see the state right after
    // the catch. A ball that is not taken ends the loop after 100 frames.
    for (int i = 0; i < 100 && !ballStep.IsDone(); ++i) house.world.Step();
    EXPECT_TRUE(ballStep.IsDone());
    EXPECT_EQ(Money(), money + 10);
    EXPECT_FALSE(BubbleShown());
    EXPECT_FALSE(ballZone->Object().ActiveSelf());
    EXPECT_TRUE(basketball->basketballBouncing->ActiveSelf());
    // The ball hangs on the bouncing point and is kinematic, so it follows him instead of falling
    // under its own physics.
    EXPECT_EQ(ball->GetTransform().Parent(), &basketball->basketballBouncingPoint->GetTransform());
    EXPECT_TRUE(ball->physicAgent->rgBody->isKinematic.Get());
}

TEST_F(FatherWishesTest, ABallInHisZoneWhileTheZoneIsHiddenIsIgnored) {
    const int money = Money();
    // The same drop as in the test before, but without a wish: the zone is inactive, and two
    // seconds are as long as the 100 frames allowed there.
    Basketball* ball = Ball({-3, 3.5f, 3.5f});
    house.world.StepSeconds(2);
    EXPECT_FALSE(ballStep.IsDone());
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(ball->GetTransform().Parent(), nullptr);
    EXPECT_FALSE(ball->physicAgent->rgBody->isKinematic.Get());
}

TEST_F(FatherWishesTest, AfterTheDribbleAndTheArcTheBallIsAtTheBasketWithItsPhysicsBack) {
    basketball->OnStartAction();
    ASSERT_TRUE(UntilAction(FatherAction::Basketball, 12));
    Basketball* ball = Ball({0, 1, -3});
    hands.hands->ForceHoldItem(ball, true);
    ASSERT_TRUE(ballZone->CanInteract(&hands.data));
    ballZone->Interact(&hands.data);
    EXPECT_TRUE(ballStep.IsDone());
    EXPECT_EQ(hands.data.CarryingItem(), nullptr);
    // 3 s of dribble, 0.4 s to the release, 0.6 s of arc.
    house.world.StepSeconds(3.5);
    EXPECT_TRUE(ball->physicAgent->rgBody->isKinematic.Get());
    EXPECT_EQ(ball->GetTransform().Parent(), nullptr);  // out of his hand, on its way
    EXPECT_GT(glm::length(ball->GetTransform().Position() - basket->GetTransform().Position()), 0.5f);
    // Now at 4.02 seconds, just past the end of the arc at 4.0. The ball is free again and may
    // already have begun to fall, so the distance is allowed 0.15.
    house.world.StepSeconds(0.52);
    EXPECT_LT(glm::length(ball->GetTransform().Position() - basket->GetTransform().Position()), 0.15f);
    EXPECT_EQ(ball->GetTransform().Parent(), nullptr);
    EXPECT_FALSE(ball->physicAgent->rgBody->isKinematic.Get());
    EXPECT_TRUE(ball->physicAgent->col->Enabled());
    EXPECT_FALSE(basketball->basketballBouncing->ActiveSelf());
    // The game outlasts the throw. He still has the action at 4.02 seconds and is done with it by
    // 5.62.
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::Basketball);
    house.world.StepSeconds(1.6);
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::None);
}

TEST_F(FatherWishesTest, CancellingMidThrowPutsTheBallAtTheBasketAndALaterCancelLeavesItBe) {
    basketball->OnStartAction();
    ASSERT_TRUE(UntilAction(FatherAction::Basketball, 12));
    Basketball* ball = Ball({0, 1, -3});
    // Hands the ball straight to the controller, past the zone and the player's hands, which play
    // no part in a cancel.
    basketball->StartPlayingBall(ball);
    // One second lies inside the three of dribbling, so the ball still hangs on him when the
    // coffee wish cancels the game.
    house.world.StepSeconds(1);
    coffee->OnStartAction();
    // The cancel settles the ball within the call: off his hand, at the hoop, with its physics
    // back. Otherwise it would stay fixed to a father who is walking to his coffee.
    EXPECT_EQ(ball->GetTransform().Parent(), nullptr);
    ExpectNear(ball->GetTransform().Position(), basket->GetTransform().Position(), 0.01f);
    EXPECT_FALSE(ball->physicAgent->rgBody->isKinematic.Get());
    EXPECT_FALSE(basketball->basketballBouncing->ActiveSelf());

    // A whole game later, cancelling his next basketball wish leaves that ball where it lies.
    basketball->OnStartAction();
    ASSERT_TRUE(UntilAction(FatherAction::Basketball, 12));
    basketball->StartPlayingBall(ball);
    // Long enough for the whole game of about 5.6 seconds, dribble, throw and end, so the
    // controller should have let go of the ball by itself.
    house.world.StepSeconds(5.6);
    ASSERT_EQ(father->CurrentBehaviorAction(), FatherAction::None);
    basketball->OnStartAction();
    ASSERT_TRUE(UntilAction(FatherAction::Basketball, 12));
    ball->GetTransform().SetPosition({2, 0.2f, 2});
    // Kinematic, so gravity cannot move it. If the controller still held on to the ball, the
    // cancel below would put it at the hoop, at (-3, 3, 5.5).
    ball->physicAgent->SetKinematic(true);
    coffee->OnStartAction();
    ExpectNear(ball->GetTransform().Position(), {2, 0.2f, 2}, 0.01f);
}

TEST_F(FatherWishesTest, ADishForSomeoneElseIsRefused) {
    eating->OnStartAction();
    ASSERT_TRUE(UntilAction(FatherAction::Eating, 12));
    DishConfig spaghetti;
    // These dishes differ from his in their target, which is what the refusal has to rest on. A
    // dish meant for the table is refused just like one for the sister.
    for (DishServeTarget target : {DishServeTarget::Sister, DishServeTarget::Table}) {
        TestDish* dish = hands.MakeItem<TestDish>("Dish", &dishKind, {0, 1, -3});
        dish->target = target;
        dish->dish = &spaghetti;
        hands.hands->ForceHoldItem(dish, true);
        EXPECT_FALSE(eatingSpot->CanInteract(&hands.data)) << engine::EnumName(target);
        // Frees the hand, so the next dish can be held and is the one that gets judged.
        hands.hands->ForceReleaseOnHandItem(true);
    }
    // Keeps the default target, the father, and carries no dish config: the check for acceptance
    // does not need one.
    TestDish* his = hands.MakeItem<TestDish>("Dish", &dishKind, {0, 1, -3});
    hands.hands->ForceHoldItem(his, true);
    EXPECT_TRUE(eatingSpot->CanInteract(&hands.data));
}

TEST_F(FatherWishesTest, ADishServedWhileHeWalksShowsAtOnceAndTheMealRunsThirtySecondsFromHisSitting) {
    // The wish is chosen before he sets off. It is cleared once the meal runs, as the check of
    // WishedDish further down shows.
    eating->SetBubbleSpaghetti();
    eating->OnStartAction();
    // Ten frames are 0.2 seconds, too short for the way from his start to the table.
    house.world.Step(10);
    ASSERT_EQ(father->CurrentBehaviorAction(), FatherAction::None);  // still on his way
    DishConfig spaghetti;
    TestDish* dish = hands.MakeItem<TestDish>("Dish", &dishKind, {0, 1, -3});
    dish->dish = &spaghetti;
    hands.hands->ForceHoldItem(dish, true);
    // His spot is up only at the table; the dish is handed over there in play, here at once.
    eatingSpot->Interact(&hands.data);
    EXPECT_EQ(dish->served, 1);
    // The plates are filled at the handover and not at his arrival, so the food stands ready
    // before he sits.
    for (EatingPlate* plate : plates) {
        EXPECT_TRUE(plate->Object().ActiveSelf());
        EXPECT_EQ(plate->Dish(), &spaghetti);
    }
    EXPECT_FALSE(props[2]->ActiveSelf());  // no fork before he sits
    ASSERT_TRUE(UntilAction(FatherAction::Eating, 12));
    // One more frame after his arrival lets the waiting dish turn into a running meal.
    house.world.Step();
    EXPECT_TRUE(eating->IsEating());
    EXPECT_TRUE(props[2]->ActiveSelf());
    EXPECT_FALSE(props[1]->ActiveSelf());
    EXPECT_EQ(eating->WishedDish(), BubbleType::None);
    EXPECT_TRUE(eatingSpot->Object().ActiveSelf());  // up while he eats
    // Counted from his sitting down: the time between serving and arrival is not taken off the
    // thirty seconds, or the meal would already be over here.
    house.world.StepSeconds(29.9);
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::Eating);
    house.world.StepSeconds(0.2);
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::None);
    EXPECT_FALSE(eating->IsEating());
    EXPECT_FALSE(props[2]->ActiveSelf());
    for (EatingPlate* plate : plates) EXPECT_FALSE(plate->Object().ActiveSelf());
    // He is back at the standing place (-4, 0, -3), not at the seat (-4, 0.3, -3.4), and turned
    // from the point's 0 degrees to 180.
    ExpectNear(father->GetTransform().Position(), table->GetTransform().Position(), 0.05f);
    EXPECT_NEAR(father->GetTransform().EulerAngles().y, 180, 0.5f);  // facing away from the table
}

TEST_F(FatherWishesTest, ASpecialDishWhileHeSitsEatingStartsHisMealOver) {
    eating->OnStartAction();
    ASSERT_TRUE(UntilAction(FatherAction::Eating, 12));
    // Starts the meal without a dish, since the timing alone matters here.
    eating->StartEating();
    house.world.StepSeconds(20);
    // RestartEating through the table (the level registry is absent here: he is asked directly).
    eating->RestartEating();
    // Forty seconds after the start, and so past the end of the first meal at 30, but only 20 into
    // the new one. The end comes 30 seconds after the restart, which the next wait passes by 0.1.
    house.world.StepSeconds(20);
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::Eating);
    house.world.StepSeconds(10.1);
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::None);
    // With no meal running a restart starts nothing.
    eating->RestartEating();
    house.world.StepSeconds(1);
    // The fork is the visible sign of a meal, so its staying hidden shows that none has begun.
    EXPECT_FALSE(props[2]->ActiveSelf());
}

}  // namespace
}  // namespace test
