/*
 * Follows an order from the shop popup or the controller to the parcel at the front door and on to
 * the spots in the house. A checkout moves the cart into the parcel, and the parcel is sent after
 * a wait; while a quest runs, sending is held back until the quest's whole list has been bought.
 * The fixture wires the real components together and records each announced delivery, and the
 * tests move time forward by hand to land just before and just after a deadline. Further tests
 * cover the random choice of quest items, the phone that opens the shop, and the food delivery
 * with its fridge.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Config/GameConfig.h"
#include "Scripts/Config/InteractableItemConfig.h"
#include "Scripts/Config/ShopConfigGroup.h"
#include "Scripts/Gameplay/Interact/AutoComeBackRoot.h"
#include "Scripts/Gameplay/Interact/InteractItems/Kitchen/Fridge.h"
#include "Scripts/Gameplay/Interact/InteractItems/Misc/InteractablePlaceholder.h"
#include "Scripts/Gameplay/Interact/InteractItems/Misc/ItemPreview.h"
#include "Scripts/Gameplay/Interact/SmartPhone.h"
#include "Scripts/Gameplay/Shop/DeliveryController.h"
#include "Scripts/Gameplay/Shop/FoodPackage.h"
#include "Scripts/Gameplay/Shop/InteractableItemPackage.h"
#include "Scripts/Gameplay/Shop/PurchaseInteractableQuestController.h"
#include "Scripts/Gameplay/Shop/ShoppingController.h"
#include "Scripts/Gameplay/Shop/ShoppingEnvironmentSetup.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "Scripts/UI/Indicators/DeliveryIndicatorTarget.h"
#include "Scripts/UI/Indicators/TargetIndicatorManager.h"
#include "Scripts/UI/Panels/PopupNotification.h"
#include "Scripts/UI/Panels/PopupOnlineShopping.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Screen.h"
#include "support/GameUi.h"
#include "support/PlayerHands.h"

namespace {

using engine::Vec3;

// The house's side of the shop over the real UI: the controller, the parcel at the front door, a
// spot for each of the two things to buy, the buy-items quest with its three steps, the phone
// with its delivery indicator and a shelf of four entries (a lamp, a vase, a rug marked not
// available, and a clock that has no spot).
class ShopTest : public ::testing::Test {
protected:
    ShopTest() {
        engine::Screen::SetSize(1920, 1080);
        engine::SceneObject* cam = engine::CreateObject("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<engine::Camera>();
        game.world.Build(std::string(R"({"name": "WorldIndicators",
            "components": [{"type": "UiRect"}, {"type": "UiCanvas"}, {"type": "UiGroup"},
                {"type": "TargetIndicatorManager", "obstacleLayerMask": 1}]})"));

        // Carts, parcels and quests refer to an item by the address of its config, so these four
        // fixture members are the identities that the tests compare.
        for (auto [item, id] : {std::pair{&lamp, "lamp"}, {&vase, "vase"}, {&rug, "rug"}, {&clock, "clock"}}) {
            item->itemId = id;
        }
        // The order matters: the popup's select index counts along this list, so 0 is the lamp, 1
        // the vase, 2 the rug and 3 the clock. The quest's list and its focus follow the same
        // order.
        shelf.InteractableGroupConfig.Items = {Entry(&lamp, 30), Entry(&vase, 12), Entry(&rug, 50, true),
                                               Entry(&clock, 20)};
        // ConfigManager is shared by the whole process, so its config is swapped for the fixture's
        // own and the old pointer kept for the destructor. Without that, later tests would read a
        // config that died with this fixture.
        savedGameCfg = ConfigManager::Instance()->gameCfg;
        gameCfg.shopConfigGroup = &shelf;
        ConfigManager::Instance()->gameCfg = &gameCfg;

        engine::SceneObject* shopObject = engine::CreateObject("Shop");
        // The object stays inactive until every reference below is set, so that the components
        // come alive fully wired.
        shopObject->SetActive(false);
        shop = shopObject->AddComponent<ShoppingController>();
        env = shopObject->AddComponent<ShoppingEnvironmentSetup>();
        quest = shopObject->AddComponent<PurchaseInteractableQuestController>();
        shop->EnvSetup = env;
        shop->PurchaseInteractableQuestController = quest;
        quest->addToCartStep = &addToCart;
        quest->purchaseStep = &purchase;
        quest->placeStep = &place;
        quest->maxPurchaseItemCount = 1000;  // so the draw of how many is all but sure to take both
        door = engine::CreateObject("Front door");
        door->GetTransform().SetPosition({4, 0, -6});
        env->deliveryPoint = door;
        // The tests expect the notice to show this key itself as its text.
        env->goodDeliveringLs.key = "Your order is on its way!";
        parcel = hands.MakeItem<InteractableItemPackage>("Parcel", &parcelKind, {0, 1, 8});
        parcel->deliveredStep = &delivered;
        parcel->pickupStep = &pickedUp;
        env->interactableItemPackage = parcel;
        // The lamp's spot is made first, which makes things[0] the lamp's own item.
        lampSpot = Spot("Lamp", &lamp, {-2, 0, 3});
        vaseSpot = Spot("Vase", &vase, {2, 0, 3});
        env->loadables = {static_cast<IInteractableLoadable*>(lampSpot), static_cast<IInteractableLoadable*>(vaseSpot)};
        shopObject->SetActive(true);

        // The refs name components of this same object through its id, so the phone finds its
        // come-back root and its indicator target as it is built.
        engine::SceneObject* phoneObject = game.world.Build(std::string(R"({"id": "phone", "name": "Phone",
            "components": [{"type": "BoxCollider", "size": [0.1, 0.02, 0.2]}, {"type": "RigidBody", "mass": 0.2},
                {"type": "PhysicAgent"}, {"type": "AutoComeBackRoot"},
                {"type": "DeliveryIndicatorTarget", "indicatorTemplate": {"$template": "ui/DeliveryIndicator.json"}},
                {"type": "SmartPhone", "autoComeBackRoot": {"$ref": "phone/AutoComeBackRoot"},
                 "indicatorTarget": {"$ref": "phone/DeliveryIndicatorTarget"}}]})"));
        phoneHome = engine::CreateObject("Phone home");
        phoneHome->GetTransform().SetPosition({1, 0.8f, 1});
        phone = phoneObject->GetComponent<SmartPhone>();
        phone->pickUpPhoneStep = &pickUpPhone;
        phoneObject->GetComponent<AutoComeBackRoot>()->AssignRoot(phoneHome);
        phoneObject->GetComponent<AutoComeBackRoot>()->DisableComeBackFlag();
        game.world.Step();
        phone->Object().GetComponent<AutoComeBackRoot>()->DisableComeBackFlag();
        // Each announcement adds its wait in seconds, so the size of the list is the number of
        // orders sent and an empty list means that nothing was sent.
        shop->OnGoodsDelivery.Add(this, [this](float seconds) { deliveries.push_back(seconds); });
    }
    ~ShopTest() override {
        // The shared config and the screen size are both process-wide, so both go back to what
        // other tests expect.
        ConfigManager::Instance()->gameCfg = savedGameCfg;
        engine::Screen::SetSize(engine::Screen::kHeadlessWidth, engine::Screen::kHeadlessHeight);
    }

    static ShopInteractableItemConfig Entry(InteractableItemConfig* item, int price, bool notAvailable = false) {
        ShopInteractableItemConfig e;
        e.ItemConfig = item;
        e.Price = price;
        e.NotAvailable = notAvailable;
        return e;
    }
    // A spot whose item (a pickable of its own) stands there until a quest owes it.
    InteractablePlaceholder* Spot(const std::string& name, InteractableItemConfig* item, const Vec3& at) {
        engine::SceneObject* spotObject = engine::CreateObject(name + " spot");
        // Inactive while its item, target and preview are attached, for the same reason as the
        // shop object.
        spotObject->SetActive(false);
        spotObject->GetTransform().SetPosition(at);
        auto* spot = spotObject->AddComponent<InteractablePlaceholder>();
        spot->itemConfig = item;
        auto* thing = hands.MakeItem(name, &thingKind, at);
        // The item is told which spot it belongs to, and the spot gets the item as its target
        // below; the two links must name the same pair.
        thing->loadParent = spotObject;
        things.push_back(thing);
        spot->target = static_cast<IInteractable*>(thing);
        engine::SceneObject* preview = engine::CreateObject(name + " preview", &spotObject->GetTransform());
        spot->preview = preview->AddComponent<ItemPreview>();
        spotObject->SetActive(true);
        return spot;
    }
    // Shown where the door's point is (it then falls freely: the test has no floor).
    bool ParcelAtTheDoor() const {
        const Vec3 at = parcel->GetTransform().Position();
        // Height is left out because of the fall, so only x and z are compared with the door's (4,
        // -6). The parcel starts at (0, 8), so a parcel that is merely shown without being moved
        // fails.
        return parcel->Object().ActiveSelf() && glm::distance(Vec3(at.x, 0, at.z), Vec3(4, 0, -6)) < 1e-3f;
    }
    int CountOf(InteractableItemConfig* item) const {
        const auto* data = parcel->Items().Find(item);
        // An item that has no entry counts as 0, so a test can ask for any item without checking
        // first.
        return data ? data->count : 0;
    }
    // The price is the caller's and is not looked up on the shelf, which lets a test order one
    // item at two prices. The checkout takes the whole cart, including lines added before this
    // call.
    void Order(std::initializer_list<std::pair<InteractableItemConfig*, int>> lines) {
        for (auto [item, price] : lines) shop->AddInteractableToCart(item, price);
        shop->TryCheckoutCart();
    }
    // Starts the quest on a shelf where only the lamp and the vase can be bought and placed.
    void StartQuest() {
        // The list is drawn at random, and the check also pins its order: lamp, then vase. A
        // failed ASSERT here ends only this helper, not the test that called it.
        quest->HandleQuestStart();
        ASSERT_EQ(quest->ItemsToPurchase(), (std::vector<InteractableItemConfig*>{&lamp, &vase}));
    }

    // Members are built in this order and destroyed in reverse, so game is there before hands and
    // is gone after it.
    test::GameUi game;
    test::PlayerHands hands;
    InteractableItemConfig lamp, vase, rug, clock;
    ShopConfigGroup shelf;
    GameConfig gameCfg;
    GameConfig* savedGameCfg = nullptr;
    PickableItemConfig parcelKind, thingKind;
    QuestStepConfig addToCart, purchase, place, delivered, pickedUp, pickUpPhone;
    ShoppingController* shop = nullptr;
    ShoppingEnvironmentSetup* env = nullptr;
    PurchaseInteractableQuestController* quest = nullptr;
    InteractableItemPackage* parcel = nullptr;
    InteractablePlaceholder* lampSpot = nullptr;
    InteractablePlaceholder* vaseSpot = nullptr;
    std::vector<BasicPickableItem*> things;
    engine::SceneObject* door = nullptr;
    engine::SceneObject* phoneHome = nullptr;
    SmartPhone* phone = nullptr;
    std::vector<float> deliveries;
};

TEST_F(ShopTest, OutsideAQuestACheckoutBringsTheParcelToTheDoorTenSecondsLaterWithTheNoticeAndThePhonesCountdown) {
    EXPECT_FALSE(parcel->Object().ActiveSelf());  // hidden until a delivery
    Order({{&lamp, 30}});
    EXPECT_TRUE(shop->CartItems().empty());
    ASSERT_NE(PopupNotification::Instance(), nullptr);
    EXPECT_EQ(PopupNotification::Instance()->txtMessage->Text(), "Your order is on its way!");
    EXPECT_EQ(deliveries, std::vector<float>{10});
    auto* indicator = phone->indicatorTarget->CurrentIndicator();
    ASSERT_NE(indicator, nullptr);
    // 9.9 s and then 0.2 s more put the two checks on either side of the ten-second mark, at 9.9 s
    // and 10.1 s.
    game.world.StepSeconds(9.9);
    EXPECT_FALSE(parcel->Object().ActiveSelf());
    EXPECT_FALSE(delivered.IsDone());
    EXPECT_NE(phone->indicatorTarget->CurrentIndicator(), nullptr);
    game.world.StepSeconds(0.2);
    EXPECT_TRUE(ParcelAtTheDoor());
    EXPECT_TRUE(delivered.IsDone());
    EXPECT_EQ(CountOf(&lamp), 1);
    EXPECT_EQ(phone->indicatorTarget->CurrentIndicator(), nullptr);  // the countdown is over

    // Outside a quest every checkout sends; an empty one sends nothing.
    shop->TryCheckoutCart();
    EXPECT_EQ(deliveries.size(), 1u);
    // The first parcel is still out with the lamp in it; a new order is sent all the same.
    Order({{&vase, 12}});
    EXPECT_EQ(deliveries.size(), 2u);
}

TEST_F(ShopTest, ASecondCheckoutDuringTheWaitStartsTheNoticeAndTheTenSecondsOver) {
    Order({{&lamp, 30}});
    game.world.StepSeconds(6);
    Order({{&vase, 12}});
    EXPECT_EQ(deliveries, (std::vector<float>{10, 10}));
    game.world.StepSeconds(9.8);  // 15.8 s after the first order
    EXPECT_FALSE(parcel->Object().ActiveSelf());
    EXPECT_NE(phone->indicatorTarget->CurrentIndicator(), nullptr);  // the phone's countdown restarted too
    // The second order came at 6 s, so its ten seconds end at 16 s. The checks fall at 15.8 s,
    // when the first order alone would long have arrived, and at 16.1 s. One parcel then carries
    // both orders.
    game.world.StepSeconds(0.3);
    EXPECT_TRUE(ParcelAtTheDoor());
    EXPECT_EQ(CountOf(&lamp), 1);
    EXPECT_EQ(CountOf(&vase), 1);
}

TEST_F(ShopTest, AnItemOrderedTwiceKeepsOneEntryWithCountTwoAndTheFirstPrice) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> checkouts;  // the lamp's price on each line, per checkout
    };
    // The repeat can meet the first entry in two places: already in the parcel from an earlier
    // checkout, or on another line of the same cart. Both must end as one entry with count 2 at
    // price 30, and the later 45 is dropped.
    for (const Case& c : {Case{"two checkouts", {{30}, {45}}}, Case{"one cart", {{30, 45}}}}) {
        SCOPED_TRACE(c.name);
        // Both cases use the same parcel, so the entries of the first must go before the second is
        // counted.
        parcel->ClearItems();
        for (const auto& prices : c.checkouts) {
            for (int price : prices) shop->AddInteractableToCart(&lamp, price);
            shop->TryCheckoutCart();
        }
        ASSERT_EQ(parcel->Items().Count(), 1u);
        EXPECT_EQ(parcel->Items().Find(&lamp)->count, 2);
        EXPECT_EQ(parcel->Items().Find(&lamp)->price, 30);
    }
}

// Calls the static choice function directly with its own shelf, spot test and random source, so
// neither a world nor a running quest is needed.
TEST(PurchaseChoiceTest, ChoosesDistinctItemsInShelfOrderAndOnlyWhatCanBeBoughtAndPlaced) {
    InteractableItemConfig a, b, c, d, e;
    auto entry = [](InteractableItemConfig* item, bool notAvailable = false) {
        ShopInteractableItemConfig x;
        x.ItemConfig = item;
        x.NotAvailable = notAvailable;
        return x;
    };
    // b is not for sale, e has no spot.
    const std::vector<ShopInteractableItemConfig> shelf = {entry(&a), entry(&b, true), entry(&c), entry(&d), entry(&e)};
    auto hasSpot = [&e](InteractableItemConfig* item) { return item != &e; };
    const std::vector<InteractableItemConfig*> buyable = {&a, &c, &d};
    struct Case {
        int max;
        size_t least, most;
    };
    // The last two cases differ only in the bound: with three buyable entries, a maximum of 9 can
    // give no more than a maximum of 3 does.
    for (const Case& k : {Case{1, 1, 1}, Case{2, 1, 2}, Case{3, 1, 3}, Case{9, 1, 3}}) {
        std::set<size_t> sizes;
        // The seeds are fixed, so every run draws the same lists and a failure can be repeated
        // from the seed in the trace.
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            engine::Random random(seed);
            const auto chosen = PurchaseInteractableQuestController::ChooseItems(shelf, k.max, hasSpot, random);
            SCOPED_TRACE("max " + std::to_string(k.max) + " seed " + std::to_string(seed));
            ASSERT_GE(chosen.size(), k.least);
            ASSERT_LE(chosen.size(), k.most);
            sizes.insert(chosen.size());
            // In shelf order, so distinct, and every one buyable.
            auto at = buyable.begin();
            for (InteractableItemConfig* item : chosen) {
                // The search goes on from just after the last match. For {a, d} it finds a at 0
                // and then d at 2; for {d, a} or {a, a} the second search starts past the item and
                // reaches the end, which fails.
                at = std::find(at, buyable.end(), item);
                ASSERT_NE(at, buyable.end());
                ++at;
            }
        }
        // Every count from 1 to the bound comes up.
        EXPECT_EQ(sizes.size(), k.most - k.least + 1) << "max " << k.max;
    }
    // Above the number of entries every buyable entry is chosen once when n reaches it.
    engine::Random random(3);
    bool sawAll = false;
    // The number drawn varies, so up to 50 draws are allowed for a full list. Comparing with
    // buyable checks the order as well as the content.
    for (int i = 0; i < 50 && !sawAll; ++i) {
        sawAll = PurchaseInteractableQuestController::ChooseItems(shelf, 9, hasSpot, random) == buyable;
    }
    EXPECT_TRUE(sawAll);
    // Nothing buyable: nothing chosen.
    EXPECT_TRUE(PurchaseInteractableQuestController::ChooseItems({entry(&b, true)}, 3, nullptr, random).empty());
}

TEST_F(ShopTest, TheQuestNeverChoosesAnUnavailableEntryOrOneWithoutASpot) {
    // The rug is not for sale and the clock has no spot: only the lamp and the vase can be chosen.
    StartQuest();
    EXPECT_TRUE(quest->IsActive());
    EXPECT_FALSE(quest->IsFinishPurchase);
    InteractableItemConfig* focus = nullptr;
    // The focus is the first item of the list that is still to be put in the cart, so it starts at
    // the lamp.
    ASSERT_TRUE(quest->CheckCurrentFocusItem(focus));
    EXPECT_EQ(focus, &lamp);
    EXPECT_TRUE(quest->CheckIsItemToPurchase(&vase));
    EXPECT_FALSE(quest->CheckIsItemToPurchase(&rug));
    // With a maximum of 1 a fresh draw could hold only one item, so a list that still has two
    // shows that the second start drew nothing.
    quest->maxPurchaseItemCount = 1;
    quest->HandleQuestStart();  // a quest already runs: nothing changes
    EXPECT_EQ(quest->ItemsToPurchase().size(), 2u);
}

TEST_F(ShopTest, InAQuestAPartialCartIsKeptAndTheCheckoutThatCompletesTheListSendsOneParcelWithBoth) {
    StartQuest();
    shop->AddInteractableToCart(&clock, 20);  // not to buy: the focus stays on the lamp
    InteractableItemConfig* focus = nullptr;
    quest->CheckCurrentFocusItem(focus);
    EXPECT_EQ(focus, &lamp);
    shop->AddInteractableToCart(&lamp, 30);
    quest->CheckCurrentFocusItem(focus);
    EXPECT_EQ(focus, &vase);
    // The list still lacks the vase. The lamp and the clock move into the parcel, but the parcel
    // is not sent.
    shop->TryCheckoutCart();
    EXPECT_TRUE(deliveries.empty());
    // Longer than the ten-second wait, so a delivery started by mistake would have shown the
    // parcel by now.
    game.world.StepSeconds(11);
    EXPECT_FALSE(parcel->Object().ActiveSelf());
    EXPECT_EQ(CountOf(&lamp), 1);
    EXPECT_FALSE(purchase.IsDone());
    EXPECT_FALSE(addToCart.IsDone());

    // The list is complete as soon as the last item is in the cart, which finishes the add-to-cart
    // step; the purchase step waits for the checkout.
    shop->AddInteractableToCart(&vase, 12);
    EXPECT_TRUE(addToCart.IsDone());
    EXPECT_TRUE(quest->IsFinishPurchase);
    EXPECT_FALSE(quest->CheckCurrentFocusItem(focus));
    shop->TryCheckoutCart();
    EXPECT_TRUE(purchase.IsDone());
    EXPECT_EQ(deliveries.size(), 1u);
    game.world.StepSeconds(10.1);
    EXPECT_TRUE(ParcelAtTheDoor());
    // The lamp and the clock come from the first checkout and the vase from the second. Each
    // counts once, so the held-back goods were neither lost nor added again.
    EXPECT_EQ(CountOf(&lamp), 1);
    EXPECT_EQ(CountOf(&vase), 1);
    EXPECT_EQ(CountOf(&clock), 1);
}

TEST_F(ShopTest, ClosingTheShopWithoutCheckoutDropsTheCartAndInAQuestOwesTheItemsAgain) {
    // Outside a quest: the abandoned lamp is not in the next order.
    PopupOnlineShopping::Show();
    ASSERT_NE(PopupOnlineShopping::Instance(), nullptr);
    PopupOnlineShopping::Instance()->HandleSelectClicked(0);
    EXPECT_EQ(shop->CartItems().size(), 1u);
    // Closing without confirming is what empties the cart; the confirm button checks out first.
    PopupOnlineShopping::Instance()->Close();
    EXPECT_TRUE(shop->CartItems().empty());
    Order({{&vase, 12}});
    game.world.StepSeconds(10.1);
    EXPECT_EQ(CountOf(&lamp), 0);
    EXPECT_EQ(CountOf(&vase), 1);
    // Puts the parcel away and empties it. Otherwise the vase from this order would still be
    // counted in the quest part below, which expects none.
    env->ReturnInteractablePackage();

    // In a quest: both items put in the cart, then the shop closed. The add-to-cart step, the focus
    // and the wait for the list are back, so a later order of something else is not sent.
    StartQuest();
    PopupOnlineShopping::Show();
    PopupOnlineShopping::Instance()->HandleSelectClicked(0);
    PopupOnlineShopping::Instance()->HandleSelectClicked(1);
    EXPECT_TRUE(addToCart.IsDone());
    EXPECT_TRUE(quest->IsFinishPurchase);
    PopupOnlineShopping::Instance()->Close();
    EXPECT_FALSE(addToCart.IsDone());
    EXPECT_FALSE(quest->IsFinishPurchase);
    InteractableItemConfig* focus = nullptr;
    ASSERT_TRUE(quest->CheckCurrentFocusItem(focus));
    EXPECT_EQ(focus, &lamp);
    // The order outside the quest was recorded too; clearing it lets the empty check below speak
    // for the quest alone.
    deliveries.clear();
    // The quest owes both items again, so this checkout does not complete its list and is held
    // back.
    Order({{&clock, 20}});
    game.world.StepSeconds(11);
    EXPECT_TRUE(deliveries.empty());
    EXPECT_FALSE(parcel->Object().ActiveSelf());
    EXPECT_EQ(CountOf(&lamp), 0);
    EXPECT_EQ(CountOf(&vase), 0);
    EXPECT_FALSE(purchase.IsDone());
}

TEST_F(ShopTest, TheShopSellsEachShelfOncePerOpeningAndNeverAnUnavailableOne) {
    PopupOnlineShopping::Show();
    PopupOnlineShopping* popup = PopupOnlineShopping::Instance();
    ASSERT_NE(popup, nullptr);
    // The first 0 adds the lamp and the second finds it already taken in this opening. Entry 2 is
    // the unavailable rug, and 7 and -1 lie outside the four entries. One line is left in the
    // cart.
    for (int shelfIndex : {0, 0, 2, 7, -1}) popup->HandleSelectClicked(shelfIndex);
    ASSERT_EQ(shop->CartItems().size(), 1u);
    EXPECT_EQ(shop->CartItems()[0].itemConfig, &lamp);
    EXPECT_EQ(shop->CartItems()[0].price, 30);
    // Confirming checks the cart out and closes the popup, so its instance is gone straight after.
    popup->HandleConfirmClicked();
    EXPECT_EQ(PopupOnlineShopping::Instance(), nullptr);
    EXPECT_EQ(deliveries.size(), 1u);
}

TEST_F(ShopTest, ThePlaceStepCompletesWhenTheLastArmedSpotIsFilledAndTheQuestsEndPutsTheParcelAway) {
    StartQuest();
    Order({{&lamp, 30}, {&vase, 12}});
    ASSERT_TRUE(purchase.IsDone());
    // This arms one spot for each bought item: the standing things are hidden, the previews take
    // their place, and the count of spots left to fill starts at 2.
    quest->HandleStepPurchaseComplete();
    EXPECT_EQ(quest->RemainingLoadableCount(), 2u);
    EXPECT_FALSE(things[0]->Object().ActiveSelf());  // the spots show their previews
    EXPECT_TRUE(lampSpot->preview->Object().ActiveSelf());
    quest->HandleStepPlaceStart();
    game.world.StepSeconds(10.1);
    ASSERT_TRUE(ParcelAtTheDoor());
    // The spots are filled out of the parcel, so it has to be in the hands before a spot can be
    // used.
    hands.hands->ForceHoldItem(parcel, true);
    ASSERT_EQ(hands.data.CarryingItem(), static_cast<IPickable*>(parcel));
    EXPECT_TRUE(pickedUp.IsDone());

    ASSERT_TRUE(lampSpot->CanInteract(&hands.data));
    // Takes the lamp out of the parcel and brings back the lamp's own item, which lowers the count
    // from 2 to 1.
    lampSpot->Interact(&hands.data);
    BasicPickableItem* lampThing = things[0];
    EXPECT_TRUE(lampThing->Object().ActiveSelf());
    EXPECT_FALSE(lampThing->CanInteract(&hands.data));  // jumping out of the parcel
    EXPECT_FALSE(place.IsDone());
    EXPECT_EQ(quest->RemainingLoadableCount(), 1u);
    // The jump is sampled twice: at 0.3 s the lamp is still above the ground and cannot be used,
    // and at 0.3 + 0.22 = 0.52 s it has landed and can.
    game.world.StepSeconds(0.3);
    EXPECT_FALSE(lampThing->CanInteract(&hands.data));
    EXPECT_GT(lampThing->GetTransform().Position().y, 0.05f);  // in the air
    game.world.StepSeconds(0.22);  // landed on its spot (and free to fall again: the test has no floor)
    test::ExpectNear(lampThing->GetTransform().Position(), {-2, 0, 3}, 0.02f);
    EXPECT_TRUE(lampThing->CanInteract(&hands.data));
    EXPECT_FALSE(lampThing->isLoading);
    // A spot filled again is not armed any more: nothing counts twice.
    quest->HandleLoadItem(lampSpot);
    EXPECT_EQ(quest->RemainingLoadableCount(), 1u);

    vaseSpot->Interact(&hands.data);
    EXPECT_TRUE(place.IsDone());
    EXPECT_EQ(quest->RemainingLoadableCount(), 0u);

    // Ending the quest takes the parcel out of the hands and empties it. IsFinishPurchase stays
    // true, so checkouts are no longer held back.
    quest->HandleQuestComplete();
    EXPECT_FALSE(quest->IsActive());
    EXPECT_TRUE(quest->IsFinishPurchase);
    game.world.Step(2);
    EXPECT_EQ(hands.data.CarryingItem(), nullptr);
    EXPECT_FALSE(parcel->Object().ActiveSelf());
    EXPECT_EQ(parcel->Items().Count(), 0u);
    // Later orders are sent at once again.
    Order({{&lamp, 30}});
    // One delivery from the quest and one from this order.
    EXPECT_EQ(deliveries.size(), 2u);
}

TEST_F(ShopTest, AChosenItemWithoutASpotIsNotArmedAndThePlaceStepCompletesWithoutIt) {
    StartQuest();
    // The spot goes after the list was drawn, so the quest still wants both items bought but can
    // arm only one. The step must count armed spots and not bought items, or it would never
    // complete.
    env->loadables = {static_cast<IInteractableLoadable*>(lampSpot)};  // the vase's spot is gone since
    Order({{&lamp, 30}, {&vase, 12}});
    quest->HandleStepPurchaseComplete();
    EXPECT_EQ(quest->RemainingLoadableCount(), 1u);
    game.world.StepSeconds(10.1);
    hands.hands->ForceHoldItem(parcel, true);
    lampSpot->Interact(&hands.data);
    EXPECT_TRUE(place.IsDone());
}

TEST_F(ShopTest, PickingThePhoneOpensTheShopAndClosingItSendsThePhoneHome) {
    hands.hands->ForceHoldItem(phone, true);
    EXPECT_TRUE(pickUpPhone.IsDone());
    ASSERT_NE(PopupOnlineShopping::Instance(), nullptr);
    // Entry 1 is the vase. Confirming closes the shop, and that close is what sends the phone
    // home.
    PopupOnlineShopping::Instance()->HandleSelectClicked(1);
    PopupOnlineShopping::Instance()->HandleConfirmClicked();
    EXPECT_EQ(deliveries.size(), 1u);
    // The phone leaves the hand and returns over the next frames, so the checks wait for two
    // steps.
    game.world.Step(2);
    EXPECT_EQ(hands.data.CarryingItem(), nullptr);
    EXPECT_FALSE(phone->IsInHand());
    test::ExpectNear(phone->GetTransform().Position(), {1, 0.8f, 1}, 1e-3f);
    // The step is open again once the phone is back, so a later pick-up can complete it anew.
    EXPECT_FALSE(pickUpPhone.IsDone());
}

TEST_F(ShopTest, TheFoodParcelArrivesAfterFiveSecondsAndTheFridgeTakesItOutOfTheHands) {
    QuestStepConfig waiting, stored, pickedFood;
    FoodPackage* food = hands.MakeItem<FoodPackage>("Groceries", &parcelKind, {40, 1, 40});
    food->pickUpFoodPackageStep = &pickedFood;
    // The template stands far away; the delivery brings a copy of it.
    engine::SceneObject* point = engine::CreateObject("Food drop");
    point->GetTransform().SetPosition({3, 0, -5});
    auto* delivery = engine::CreateObject("Delivery")->AddComponent<DeliveryController>();
    delivery->foodPackage = food;
    delivery->foodDeliveryPoint = point;
    delivery->waitingDeliveryFoodStep = &waiting;
    delivery->OnCompleteOrderFood();
    game.world.StepSeconds(4.9);
    EXPECT_FALSE(waiting.IsDone());
    // 4.9 s and 5.1 s lie on either side of the five-second wait.
    game.world.StepSeconds(0.2);
    EXPECT_TRUE(waiting.IsDone());
    FoodPackage* delivered = nullptr;
    // The search finds the template as well as the copy, so the package that is not the template
    // is the delivered one.
    for (FoodPackage* f : engine::FindAll<FoodPackage>()) {
        if (f != food) delivered = f;
    }
    ASSERT_NE(delivered, nullptr);
    const Vec3 at = delivered->GetTransform().Position();
    // Height is dropped because the copy falls freely, as the shop's parcel does.
    test::ExpectNear({at.x, 0, at.z}, {3, 0, -5});

    auto* fridge = engine::CreateObject("Fridge")->AddComponent<Fridge>();
    fridge->storageFoodStep = &stored;
    EXPECT_FALSE(fridge->CanInteract(&hands.data));  // empty hands
    hands.hands->ForceHoldItem(delivered, true);
    EXPECT_TRUE(pickedFood.IsDone());
    ASSERT_TRUE(fridge->CanInteract(&hands.data));
    // A Ref turns false once its object is destroyed, which a raw pointer could not tell. The
    // check comes after a step, when the stored package is gone.
    engine::Ref<FoodPackage> alive = delivered;
    fridge->Interact(&hands.data);
    EXPECT_EQ(hands.data.CarryingItem(), nullptr);
    EXPECT_TRUE(stored.IsDone());
    game.world.Step();
    EXPECT_FALSE(alive);
}

}  // namespace
