/*
 * Tests the sister's three wishes: a flower, a missing toy from the pool, and hearing the piano.
 * Starting a wish sends her to its spot, where a bubble and, for the first two, an interactable
 * come on; the player answers through PlayerHands or the piano event, which pays a reward and ends
 * the wish, or else a timer ends it. The controllers share one sister, one bubble, the pool and
 * the GameManager's money and stars, so many checks make sure that a wish already over leaves no
 * timer, listener or reward behind for the next. The fixture wires all this up before Init and
 * then runs one step.
 */
#include <gtest/gtest.h>

#include "Scripts/Ads/AdManager.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Animation/SisterAnimation.h"
#include "Scripts/Gameplay/Interact/AutoComeBackRoot.h"
#include "Scripts/Gameplay/Interact/Human/Sister/PoolMissingController.h"
#include "Scripts/Gameplay/Interact/Human/Sister/Sister.h"
#include "Scripts/Gameplay/Interact/Human/Sister/SisterFlowerInteractable.h"
#include "Scripts/Gameplay/Interact/Human/Sister/SisterMissingToyController.h"
#include "Scripts/Gameplay/Interact/Human/Sister/SisterMissingToyInteractable.h"
#include "Scripts/Gameplay/Interact/Human/Sister/SisterPianoController.h"
#include "Scripts/Gameplay/Interact/Human/Sister/SisterWantingFlowerController.h"
#include "Scripts/Gameplay/Interact/InteractItems/Garden/PlantHatchProduct.h"
#include "Scripts/Gameplay/Interact/InteractItems/Toy/BasicToy.h"
#include "Scripts/Level/LevelConfig.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "Scripts/UI/GUIManager.h"
#include "Scripts/UI/Panels/PopupNotification.h"
#include "engine/content/Content.h"
#include "support/NpcWorld.h"
#include "support/PlayerHands.h"

namespace test {
namespace {

using engine::Vec3;
using nlohmann::json;

json Ref(const std::string& path) { return {{"$ref", path}}; }

// The sister in the small house with her wishes: her flower spot in the north-east, the pool's
// edge in the north-west with two hiding places beyond it, her piano spot in the south-east; the
// house's two toys on their shelves in the south-west; the player's hands and the game's panels.
class SisterWishesTest : public ::testing::Test {
protected:
    SisterWishesTest() {
        engine::Content& content = house.world.Runtime().GetContent();
        // The panels have to exist before a wrong plant can bring up its notice, so the GUI is
        // built first.
        engine::Instantiate(content.LoadTemplate("ui/GUI.json"))->GetComponent<GUIManager>()->Init();
        gm = GameManager::Instance();
        house.world.Step();
        AdManager::Instance()->Object().SetActive(false);
        house.FatherPoints(nullptr, nullptr, nullptr);
        HouseManager& registry = *house.registry;
        registry.SisterFlowerPoint = house.Point("Flower", {4, 0, 4}, 180, {4, 0, 4.2f});
        registry.SisterMissingItemPoint = house.Point("Pool Edge", {-4, 0, 3}, 0, {-4, 0, 3});
        registry.SisterPianoPoint = house.Point("Piano", {4, 0, -3}, 0, {4, 0, -3});

        engine::SceneObject* poolObj = engine::CreateObject("Pool");
        pool = poolObj->AddComponent<PoolMissingController>();
        // Both places lie below ground level at y = -0.5, which lets a test tell a hidden toy from
        // one on its shelf at y = 1 by the sign of its height.
        for (const Vec3& at : {Vec3(-4, -0.5f, 5), Vec3(-3, -0.5f, 5)}) {
            pool->missingToyPlaces.emplace_back(engine::CreateObject("Hiding Place"));
            pool->missingToyPlaces.back()->GetTransform().SetPosition(at);
        }
        engine::SceneObject* wrapper = engine::CreateObject("Wrapper");
        pool->missingToyWrapper = wrapper;
        pool->highlight = wrapper->AddComponent<engine::Outline>();
        pool->findMissingToyStep = &findStep;
        registry.PoolMissingController = pool;
        // Shelf and toy share one position, so the toy's home is where it begins. Both toys also
        // use the same `toyKind`, which means that picking up either one is announced through the
        // same relays.
        for (const auto& [type, at] : {std::pair{ToyType::Airplane, Vec3(-5, 1, -5)}, std::pair{ToyType::PinWheel, Vec3(-4, 1, -5)}}) {
            engine::SceneObject* shelf = engine::CreateObject("Shelf");
            shelf->GetTransform().SetPosition(at);
            BasicToy* toy = hands.MakeItem<BasicToy>(engine::EnumName(type), &toyKind, at);
            toy->toyType = type;
            auto* comeBack = toy->Object().AddComponent<AutoComeBackRoot>();
            comeBack->root = shelf;
            comeBack->assignRootInEditor = true;
            registry.BasicToys.Set(type, toy);
            toys.push_back(toy);
        }

        const json controllers = {{"keyData", {"FlowerWanting", "MissingToy", "Piano"}},
                                  {"valueData",
                                   {Ref("self/SisterWantingFlowerController"), Ref("self/SisterMissingToyController"),
                                    Ref("self/SisterPianoController")}}};
        engine::SceneObject* obj = house.Character("Sister", {0, 0, -4},
                                                   {{"type", "Sister"},
                                                    {"Animation", Ref("self/SisterAnimation")},
                                                    {"WantingFlowerController", Ref("self/SisterWantingFlowerController")},
                                                    {"interactActionControllers", controllers},
                                                    {"randomActivities", controllers}},
                                                   {{{"type", "SisterAnimation"}, {"animator", Ref("model/Animator")}},
                                                    {{"type", "SisterWantingFlowerController"}, {"npc", Ref("self/Sister")}},
                                                    {{"type", "SisterMissingToyController"}, {"npc", Ref("self/Sister")}},
                                                    {{"type", "SisterPianoController"}, {"npc", Ref("self/Sister")}}});
        sister = obj->GetComponent<Sister>();
        flower = obj->GetComponent<SisterWantingFlowerController>();
        missing = obj->GetComponent<SisterMissingToyController>();
        piano = obj->GetComponent<SisterPianoController>();
        // bringStep is finished by handing the toy over, findStep on the pool by picking it up;
        // the tests check the two separately.
        missing->bringToyToSisterStep = &bringStep;
        for (ToyType type : {ToyType::Airplane, ToyType::PinWheel}) {
            engine::SceneObject* prop = engine::CreateObject("Toy In Hand", &obj->GetTransform());
            // Off to begin with, so that an active prop later shows that a toy was delivered.
            prop->SetActive(false);
            missing->toysOnHand.Set(type, prop);
        }

        engine::SceneObject* bubbleObj = engine::CreateObject("Bubble", &obj->GetTransform());
        bubble = bubbleObj->AddComponent<NpcBubbleController>();
        engine::SceneObject* mind = engine::CreateObject("Mind", &bubbleObj->GetTransform());
        bubble->mindBubble = mind->AddComponent<MindBubble>();
        engine::SceneObject* icon = engine::CreateObject("Icon", &mind->GetTransform());
        bubble->mindBubble->iconImg = icon->AddComponent<engine::UiImage>();
        // Each sprite is named after its bubble type, so a test can tell the chosen bubble from
        // the icon's sprite. Coffee is needed as the picture for plants without a bubble of their
        // own.
        for (BubbleType type : {BubbleType::Rose, BubbleType::Coffee, BubbleType::Tulip, BubbleType::Piano,
                                BubbleType::Airplane, BubbleType::PinWheel}) {
            bubble->bubbleSprites.Set(type, "bubble_" + engine::EnumName(type));
        }
        mind->SetActive(false);
        sister->BubbleController = bubble;

        flowerSpot = Spot<SisterFlowerInteractable>("Flower Spot", *flower);
        flowerSpot->flowerController = flower;
        // {0} is filled with the plant she wants, not the one she is offered.
        flowerSpot->notiLs.key = "Not that one, I want a {0}!";
        toySpot = Spot<SisterMissingToyInteractable>("Toy Spot", *missing);
        toySpot->missingToyController = missing;
        sister->Init(LevelNPCData{});
        // The toys' homes are taken when they start.
        house.world.Step();
    }
    // Makes an interactable under the sister and hands it to the controller, switched off. The
    // controller turns it on while its wish is open, so the tests read its active state as a sign
    // of that.
    template <class T>
    T* Spot(const std::string& name, NPCBaseInteractController& controller) {
        engine::SceneObject* o = engine::CreateObject(name, &sister->GetTransform());
        T* spot = o->AddComponent<T>();
        controller.interactable = spot;
        o->SetActive(false);
        return spot;
    }
    // Returns on the step she arrives, so the waits that follow measure the wish and not the walk.
    // The limit is 50 steps per second asked for, 750 by default.
    bool UntilAction(SisterAction action, float seconds = 15) {
        for (int i = 0; i < static_cast<int>(seconds * 50) && sister->CurrentBehaviorAction() != action; ++i) {
            house.world.Step();
        }
        return sister->CurrentBehaviorAction() == action;
    }
    bool BubbleShown() const { return bubble->mindBubble->Object().ActiveSelf(); }
    std::string BubbleSprite() const { return bubble->mindBubble->iconImg->sprite; }
    // Puts a fresh plant in the player's hands. The pointer stays good only until the plant is
    // handed over, since a matching flower is destroyed; the test for that keeps a Ref instead.
    PlantHatchProduct* Hold(PlantType type) {
        auto* product = hands.MakeItem<PlantHatchProduct>(engine::EnumName(type), &plantKind, {0, 1, -3});
        product->plantType = type;
        hands.hands->ForceHoldItem(product, true);
        return product;
    }
    BasicToy* Hidden() const { return pool->HiddenToy(); }
    int Money() const { return gm->data.user.money; }
    int Stars() const { return gm->data.user.star; }
    // Counts the listeners on the global piano event, which shows whether a finished wish has let
    // go of it.
    int PianoListeners() const { return EventGlobalManager::Instance()->OnPlayPiano.Count(); }

    NpcWorld house;
    PlayerHands hands;
    GameManager* gm = nullptr;
    PickableItemConfig plantKind, toyKind;
    QuestStepConfig findStep, bringStep;
    PoolMissingController* pool = nullptr;
    std::vector<BasicToy*> toys;
    Sister* sister = nullptr;
    SisterWantingFlowerController* flower = nullptr;
    SisterMissingToyController* missing = nullptr;
    SisterPianoController* piano = nullptr;
    SisterFlowerInteractable* flowerSpot = nullptr;
    SisterMissingToyInteractable* toySpot = nullptr;
    NpcBubbleController* bubble = nullptr;
};

TEST_F(SisterWishesTest, AFlowerWishShowsThePlantsBubbleOrTheCoffeeCup) {
    const std::pair<PlantType, std::string> cases[] = {
        {PlantType::Rose, "bubble_Rose"}, {PlantType::Carrot, "bubble_Coffee"}, {PlantType::Tulip, "bubble_Tulip"}};
    for (const auto& [plant, sprite] : cases) {
        flower->OnStartSituation(plant);
        ASSERT_TRUE(UntilAction(SisterAction::FlowerWanting)) << engine::EnumName(plant);
        EXPECT_TRUE(BubbleShown());
        EXPECT_EQ(BubbleSprite(), sprite) << engine::EnumName(plant);
        EXPECT_TRUE(flowerSpot->Object().ActiveSelf());
        // Cancelling takes the bubble and the spot away at once; clearing the interaction
        // afterwards frees her for the next plant in the loop.
        sister->CheckCancelCurrentAction();
        EXPECT_FALSE(BubbleShown());
        EXPECT_FALSE(flowerSpot->Object().ActiveSelf());
        sister->ClearInteraction();
    }
    // Sunflower and Pumpkin have no sprite in this fixture, so only the mapping is checked for
    // them.
    EXPECT_EQ(SisterWantingFlowerController::BubbleFor(PlantType::Sunflower), BubbleType::Sunflower);
    EXPECT_EQ(SisterWantingFlowerController::BubbleFor(PlantType::Pumpkin), BubbleType::Coffee);
}

TEST_F(SisterWishesTest, AWrongPlantShowsTheNoticeWithItsNameAndTheWishWaitsOn) {
    flower->OnStartSituation(PlantType::Rose);
    ASSERT_TRUE(UntilAction(SisterAction::FlowerWanting));
    const int money = Money();
    PlantHatchProduct* carrot = Hold(PlantType::Carrot);
    // Any plant can be offered. Whether it is the right one is decided inside Interact, which is
    // why the wrong one passes here and still stays in the hands.
    ASSERT_TRUE(flowerSpot->CanInteract(&hands.data));
    flowerSpot->Interact(&hands.data);
    ASSERT_NE(PopupNotification::Instance(), nullptr);
    EXPECT_EQ(PopupNotification::Instance()->txtMessage->Text(), "Not that one, I want a Rose!");
    EXPECT_EQ(hands.data.CarryingItem(), carrot);
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::FlowerWanting);
    // Empty hands or a toy: nothing to hand over.
    hands.hands->ForceReleaseOnHandItem(true);
    EXPECT_FALSE(flowerSpot->CanInteract(&hands.data));
    hands.hands->ForceHoldItem(toys[0], true);
    EXPECT_FALSE(flowerSpot->CanInteract(&hands.data));
}

TEST_F(SisterWishesTest, TheRightFlowerIsDestroyedEndsTheWishAndPaysOnce) {
    flower->OnStartSituation(PlantType::Rose);
    ASSERT_TRUE(UntilAction(SisterAction::FlowerWanting));
    // Ten seconds of the flower's minute are used up first, so a timer left over would fall due 50
    // s after the handover.
    house.world.StepSeconds(10);
    const int money = Money();
    const int stars = Stars();
    // A Ref turns false once its object is gone, so it can be tested after the step, where a plain
    // pointer could not.
    engine::Ref<PlantHatchProduct> rose = Hold(PlantType::Rose);
    flowerSpot->Interact(&hands.data);
    house.world.Step();
    EXPECT_FALSE(rose);
    EXPECT_EQ(hands.data.CarryingItem(), nullptr);
    EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::None);
    EXPECT_TRUE(sister->behaviorAgent->Enabled());
    EXPECT_FALSE(BubbleShown());
    EXPECT_FALSE(flowerSpot->Object().ActiveSelf());
    EXPECT_EQ(Money(), money + 10);
    EXPECT_EQ(Stars(), stars + 1);
    EXPECT_EQ(flower->WantingPlant, PlantType::Rose);  // kept after the wish
    // A piano wish started since is not ended when the flower's minute would have run out.
    piano->OnStartAction();
    ASSERT_TRUE(UntilAction(SisterAction::Piano));
    // Playing stops the piano wish's own 20 s limit. Without it she would leave within the 55 s
    // below, and the check for a left-over flower timer would mean nothing.
    EventGlobalManager::Instance()->OnPlayPiano.Invoke(true);
    house.world.StepSeconds(55);
    EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::Piano);
    EXPECT_EQ(Money(), money + 10);
    EXPECT_EQ(Stars(), stars + 1);
}

TEST_F(SisterWishesTest, AFlowerWishUnansweredEndsAfterAMinute) {
    flower->OnStartSituation(PlantType::Tulip);
    ASSERT_TRUE(UntilAction(SisterAction::FlowerWanting));
    house.world.StepSeconds(59.9);
    EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::FlowerWanting);
    house.world.StepSeconds(0.2);
    EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::None);
    EXPECT_FALSE(BubbleShown());
}

TEST_F(SisterWishesTest, ANewMissingToyWishSendsTheOldPoolToyHomeFirst) {
    missing->OnStartAction();
    // The toy is hidden within the start call, before she has walked to the pool.
    BasicToy* first = Hidden();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsInQuest);
    EXPECT_EQ(missing->MissingToy, first->toyType);
    EXPECT_EQ(first->GetTransform().Parent(), &pool->MissingToyWrapper()->GetTransform());
    EXPECT_LT(first->GetTransform().Position().y, 0.0f);  // in the pool
    // Its come-back component is off while it is hidden, so that it is not carried home to the
    // shelf.
    EXPECT_FALSE(first->GetComponent<AutoComeBackRoot>()->Enabled());
    ASSERT_TRUE(UntilAction(SisterAction::MissingToy));
    EXPECT_TRUE(BubbleShown());
    EXPECT_EQ(BubbleSprite(), "bubble_" + engine::EnumName(first->toyType));
    // Timed out, the toy stays in the pool.
    house.world.StepSeconds(60.1);
    ASSERT_EQ(sister->CurrentBehaviorAction(), SisterAction::None);
    EXPECT_EQ(Hidden(), first);
    EXPECT_TRUE(first->IsInQuest);

    // With two toys and one of them in the pool, the choice is forced: the other must be taken.
    // The first one goes back before the second is hidden, so the pool holds one toy at a time.
    missing->OnStartAction();
    BasicToy* second = Hidden();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);  // the hidden one was not free to choose
    EXPECT_FALSE(first->IsInQuest);
    EXPECT_TRUE(first->GetComponent<AutoComeBackRoot>()->Enabled());
    ExpectNear(first->GetTransform().Position(), first->GetComponent<AutoComeBackRoot>()->Root()->GetTransform().Position(),
               0.01f);
    EXPECT_EQ(second->GetTransform().Parent(), &pool->MissingToyWrapper()->GetTransform());
    EXPECT_EQ(missing->MissingToy, second->toyType);
}

TEST_F(SisterWishesTest, PickingTheHiddenToyCompletesTheFindStepAndDroppingItResetsIt) {
    missing->OnStartAction();
    BasicToy* toy = Hidden();
    ASSERT_NE(toy, nullptr);
    // Another toy (here of the same kind, which shares the picked relays) is not the one.
    BasicToy* other = toys[0] == toy ? toys[1] : toys[0];
    hands.hands->ForceHoldItem(other, true);
    EXPECT_FALSE(findStep.IsDone());
    hands.hands->ForceReleaseOnHandItem(false);
    hands.hands->ForceHoldItem(toy, true);
    EXPECT_TRUE(findStep.IsDone());
    EXPECT_FALSE(pool->highlight->Enabled());
    // The parentage is turned round on the pick: hidden, the toy hung under the wrapper; now the
    // wrapper hangs under the toy and moves along with it.
    EXPECT_EQ(pool->MissingToyWrapper()->GetTransform().Parent(), &toy->GetTransform());
    hands.hands->ForceReleaseOnHandItem(false);
    // The step follows the hand: dropping the toy undoes it and picking it up again completes it,
    // as often as that happens.
    EXPECT_FALSE(findStep.IsDone());
    hands.hands->ForceHoldItem(toy, true);
    EXPECT_TRUE(findStep.IsDone());
    // Sent home by the next wish, the toy's relays no longer reach the step.
    hands.hands->ForceReleaseOnHandItem(false);
    // The drop above has already reset the step, so if it were done after the next pick, a relay
    // of the old hiding would still be connected.
    missing->OnStartAction();
    hands.hands->ForceHoldItem(toy, true);
    EXPECT_FALSE(findStep.IsDone());
}

TEST_F(SisterWishesTest, ADeliveredToyEndsTheWishTwoSecondsLaterOnceAndTheMinuteNeverFires) {
    missing->OnStartAction();
    ASSERT_TRUE(UntilAction(SisterAction::MissingToy));
    BasicToy* toy = Hidden();
    ASSERT_NE(toy, nullptr);
    BasicToy* other = toys[0] == toy ? toys[1] : toys[0];
    hands.hands->ForceHoldItem(other, true);
    // Being a toy is not enough: it has to be the kind she misses.
    EXPECT_FALSE(toySpot->CanInteract(&hands.data));  // not the one she misses
    hands.hands->ForceReleaseOnHandItem(false);
    hands.hands->ForceHoldItem(toy, true);
    ASSERT_TRUE(toySpot->CanInteract(&hands.data));
    const int money = Money();
    const int stars = Stars();
    toySpot->Interact(&hands.data);
    // Everything the handover gives happens within the call: empty hands, the quest step, 10
    // money, one star and the pool letting go of the toy. Only the end of the wish waits.
    EXPECT_EQ(hands.data.CarryingItem(), nullptr);
    EXPECT_TRUE(bringStep.IsDone());
    EXPECT_EQ(Money(), money + 10);
    EXPECT_EQ(Stars(), stars + 1);
    EXPECT_EQ(Hidden(), nullptr);
    EXPECT_FALSE(toy->IsInQuest);
    EXPECT_TRUE(missing->toysOnHand.Find(toy->toyType)->Get()->ActiveSelf());
    // She holds the toy for 2 s: still there at 1.9 s, finished at 2.1 s, when the prop and the
    // bubble go too.
    house.world.StepSeconds(1.9);
    EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::MissingToy);
    house.world.StepSeconds(0.2);
    EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::None);
    EXPECT_FALSE(missing->toysOnHand.Find(toy->toyType)->Get()->ActiveSelf());
    EXPECT_FALSE(BubbleShown());
    // Her next wish runs its own time: the first wish's minute never ends it.
    flower->OnStartSituation(PlantType::Rose);
    ASSERT_TRUE(UntilAction(SisterAction::FlowerWanting));
    // The old minute would have about 58 s left after the 2.1 s spent, so the walk and these 58 s
    // run past it, while the flower's own 60 s are not yet over.
    house.world.StepSeconds(58);
    EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::FlowerWanting);
    EXPECT_EQ(Money(), money + 10);
}

TEST_F(SisterWishesTest, AQuestMissingToyWaitsWithoutLimitAndPaysNothing) {
    missing->OnQuestStart();
    ASSERT_TRUE(UntilAction(SisterAction::MissingToy));
    // Twice the minute that ends an ordinary wish, so the quest's wish has no limit. The money is
    // read only after it, to compare across the handover alone.
    house.world.StepSeconds(120);
    EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::MissingToy);
    const int money = Money();
    hands.hands->ForceHoldItem(Hidden(), true);
    toySpot->Interact(&hands.data);
    EXPECT_EQ(Money(), money);
    EXPECT_TRUE(bringStep.IsDone());
    // With the toy delivered she no longer counts as waiting, although the 2 s before the wish
    // ends have not passed.
    EXPECT_FALSE(missing->WaitsForPlayerLongTerm());
}

TEST_F(SisterWishesTest, PlayingStopsHerTimerAndEachLeavingPaysAndEndsTheWishTwoSecondsLater) {
    piano->OnStartAction();
    ASSERT_TRUE(UntilAction(SisterAction::Piano));
    EXPECT_TRUE(BubbleShown());
    EXPECT_EQ(BubbleSprite(), "bubble_Piano");
    EXPECT_EQ(PianoListeners(), 1);
    EventGlobalManager& hub = *EventGlobalManager::Instance();
    house.world.StepSeconds(10);
    // True means that playing has begun, false that the player has left the keys. Beginning takes
    // the bubble away and stops the 20 s limit, so she is still there after 10 + 40 s.
    hub.OnPlayPiano.Invoke(true);
    EXPECT_FALSE(BubbleShown());
    house.world.StepSeconds(40);
    EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::Piano);
    const int money = Money();
    const int stars = Stars();
    hub.OnPlayPiano.Invoke(false);
    // The reward comes with the leaving itself, not with the end of the wish 2 s later.
    EXPECT_EQ(Money(), money + 10);
    EXPECT_EQ(Stars(), stars + 1);
    // Back at the keys within the 2 s: she stays, and the next leaving pays again.
    house.world.StepSeconds(1.5);
    hub.OnPlayPiano.Invoke(true);
    // Past the 2 s of the first leaving. Had going back to the keys not called that end off, she
    // would have finished here.
    house.world.StepSeconds(5);
    EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::Piano);
    hub.OnPlayPiano.Invoke(false);
    EXPECT_EQ(Money(), money + 20);
    house.world.StepSeconds(1.9);
    EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::Piano);
    house.world.StepSeconds(0.2);
    EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::None);
    EXPECT_EQ(PianoListeners(), 0);
    // One more leaving after the end: with no listener left it changes nothing, and the total
    // stays at two rewards.
    hub.OnPlayPiano.Invoke(false);
    EXPECT_EQ(Money(), money + 20);
}

TEST_F(SisterWishesTest, AnUnplayedPianoWishEndsAfterTwentySeconds) {
    piano->OnStartAction();
    ASSERT_TRUE(UntilAction(SisterAction::Piano));
    // The limit is 20 s from her arrival, shorter than the minute of the other two wishes: still
    // waiting at 19.9 s, gone at 20.1 s.
    house.world.StepSeconds(19.9);
    EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::Piano);
    house.world.StepSeconds(0.2);
    EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::None);
    EXPECT_EQ(PianoListeners(), 0);
}

TEST_F(SisterWishesTest, AfterACancelledPianoWishThePianoNeitherEndsHerActivityNorPays) {
    piano->OnStartAction();
    ASSERT_TRUE(UntilAction(SisterAction::Piano));
    flower->OnStartSituation(PlantType::Rose);
    // The listener goes as soon as the new wish is started, while she is still on her way to the
    // flower spot.
    EXPECT_EQ(PianoListeners(), 0);
    ASSERT_TRUE(UntilAction(SisterAction::FlowerWanting));
    const int money = Money();
    EventGlobalManager& hub = *EventGlobalManager::Instance();
    hub.OnPlayPiano.Invoke(true);
    hub.OnPlayPiano.Invoke(false);
    // Longer than the 2 s a piano leaving takes to end a wish, so an end set off by the event
    // would show here.
    house.world.StepSeconds(5);
    EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::FlowerWanting);
    EXPECT_TRUE(BubbleShown());
    EXPECT_EQ(Money(), money);
}

}  // namespace
}  // namespace test
