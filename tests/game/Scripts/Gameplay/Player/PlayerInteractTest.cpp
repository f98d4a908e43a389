/*
 * Drives the player's hands in a small world and checks how they treat what lies under the
 * crosshair and what they carry. The test objects implement the interaction interfaces and count
 * the calls they get. A world step makes the hands look ahead and update the viewed and focused
 * objects in the shared interact data; a test then calls an input or taps the screen, and reads
 * the counters, that data and onControlAction. A second fixture creates the event hub before the
 * hands, for what reaches them through it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "QuorlinSDK/Scripts/RemoteConfig/RemoteConfigManager.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/Gameplay/Interact/Interfaces/IChangeClothesContext.h"
#include "Scripts/Gameplay/Interact/Interfaces/ICustomizableItemContext.h"
#include "Scripts/Gameplay/Interact/Interfaces/IEatable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IHighlightOverrider.h"
#include "Scripts/Gameplay/Interact/Interfaces/IRaiseStopView.h"
#include "Scripts/Gameplay/Interact/Interfaces/IShootable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IViewable.h"
#include "Scripts/Gameplay/Interact/SmartPhone.h"
#include "Scripts/Gameplay/Interact/Thermometer.h"
#include "Scripts/Gameplay/Player/InteractRangeHelper.h"
#include "Scripts/Gameplay/Player/PlayerMovement.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "Scripts/UI/Panels/PopupNotification.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "support/GameUi.h"
#include "support/PlayerHands.h"

using namespace engine;

namespace {

// A switch on the wall: usable only while `usable`, marked as it asks, told when looked at.
class TestSwitch : public Component,
                   public IInteractable,
                   public IHighlightOverrider,
                   public IViewable,
                   public IRaiseStopView,
                   public IThermalCheckable {
public:
    // CanInteract answers with this, so a test can make the object unusable while it stays in
    // sight.
    bool usable = true;
    int uses = 0, highlightsOn = 0, highlightsOff = 0, viewsOn = 0, viewsOff = 0, stopViews = 0;
    bool highlighted = false;
    SceneObject* Context() override { return &Object(); }
    void Interact(InteractData*) override { ++uses; }
    bool CanInteract(InteractData*) override { return usable; }
    void Highlight(bool on, Outline*& effect) override {
        highlighted = on;
        // Both branches are int variables, so the conditional yields the counter itself and the
        // increment changes it.
        ++(on ? highlightsOn : highlightsOff);
        effect = nullptr;
    }
    // An unusual mark, so a test can tell that the object's own choice reached the interact data.
    HighlightInteract GetHighlightType() override { return HighlightInteract::Warning; }
    void View(bool viewing) override { ++(viewing ? viewsOn : viewsOff); }
    void OnStopView() override { ++stopViews; }
    // The value a thermometer must hold after being used on this object.
    ThermalStatus GetThermalStatus() override { return ThermalStatus::FeverHuman; }
};

// A character whose clothes can change, also customisable; and a customisable cupboard.
class TestDresser : public TestSwitch, public IChangeClothesContext, public ICustomizableItemContext {
public:
    int clothes = 0, customs = 0;
    // Both questions get a yes, so the counter that moves shows which one the focus action puts
    // first.
    bool CanChangeClothes() override { return true; }
    void TriggerChangeClothes() override { ++clothes; }
    bool CanCustomize() override { return true; }
    void TriggerCustomize() override { ++customs; }
};

class TestCupboard : public TestSwitch, public ICustomizableItemContext {
public:
    int customs = 0;
    // Has no clothes to change, so the focus action has to get as far as customising.
    bool CanCustomize() override { return true; }
    void TriggerCustomize() override { ++customs; }
};

// What the secondary use did to the carried item.
struct Uses {
    // Fields left out of an initialiser stay 0, so a case can name just the use it wants, as in
    // {.eats = 1}.
    int toggles = 0, eats = 0, shots = 0;
};

// Fits both the phone and the toggle use but counts toggles alone: a count of 0 means the phone
// use came first.
class TestPhone : public SmartPhone, public IToggleable {
public:
    // Must be set before the item is used, as Toggle follows it without a check, and must point at
    // counters that outlive that use.
    Uses* uses = nullptr;
    bool IsActive() override { return false; }
    void SetIsActive(bool) override {}
    void Toggle() override { ++uses->toggles; }
};

// Can be switched and eaten at once, to show which of the two is tried first.
class TestToggleFood : public BasicPickableItem, public IToggleable, public IEatable {
public:
    Uses* uses = nullptr;
    bool IsActive() override { return false; }
    void SetIsActive(bool) override {}
    void Toggle() override { ++uses->toggles; }
    bool CanEat() override { return true; }
    // Counts the start of the meal; the callback is not called, so nothing that waits for the end
    // of eating runs.
    void Eat(InteractData*, std::function<void()>) override { ++uses->eats; }
    EatType GetEatType() override { return EatType::Eat; }
    bool IsItemForEating() override { return true; }
};

class TestFoodGun : public BasicPickableItem, public IEatable, public IShootable {
public:
    Uses* uses = nullptr;
    // Turned off, it makes the food refuse, and the same item then shows whether the use passes on
    // to shooting.
    bool canEat = true;
    bool CanEat() override { return canEat; }
    void Eat(InteractData*, std::function<void()>) override { ++uses->eats; }
    EatType GetEatType() override { return EatType::Eat; }
    bool IsItemForEating() override { return true; }
    void Shoot() override { ++uses->shots; }
    void Reload() override {}
};

// A thermometer that could also shoot: a shot counted here would mean the use went past the
// thermometer.
class TestThermometerGun : public Thermometer, public IShootable {
public:
    Uses* uses = nullptr;
    void Shoot() override { ++uses->shots; }
    void Reload() override {}
};

class TestGun : public BasicPickableItem, public IShootable {
public:
    Uses* uses = nullptr;
    void Shoot() override { ++uses->shots; }
    void Reload() override {}
};

// A household kind the hands have never heard of: a plant and the watering can used on it. The can
// waters only a plant (its use on the focused object); the plant's own action is a trim, which it
// allows only with the hands free (it reads what is carried).
class TestPlant : public TestSwitch {
public:
    int waterings = 0, trims = 0;
    bool TryUse(InteractUse use, InteractData* interactData) override {
        // Other uses keep the switch's behaviour, so the plant differs from it in its own action
        // alone.
        if (use != InteractUse::FocusItemAction) return TestSwitch::TryUse(use, interactData);
        // False tells the caller that the use was refused; the trim is not counted then.
        if (!interactData->IsNotCarryingItem()) return false;
        ++trims;
        return true;
    }
};

class TestWateringCan : public BasicPickableItem {
public:
    bool TryUse(InteractUse use, InteractData* interactData) override {
        if (use != InteractUse::UseSecondary) return BasicPickableItem::TryUse(use, interactData);
        auto* plant = dynamic_cast<TestPlant*>(interactData->FocusingItem());
        // Casting a null focus gives null too, so aiming at nothing and aiming at some other
        // object are refused by the same line.
        if (!plant) return false;
        ++plant->waterings;
        return true;
    }
};

class PlayerInteractTest : public ::testing::Test {
protected:
    PlayerInteractTest() {
        config.itemId = "toy";
        // Counts picks through the item config's event, to show that one pick is announced once
        // even when it is done in two steps.
        config.onItemPicked.Add(this, [this] { ++picked; });
        hands.hands->onControlAction.Add(this, [this] { ++controlActions; });
    }
    ~PlayerInteractTest() override { config.onItemPicked.Remove(this); }

    // A switch (or another object of that make) under the crosshair, 2 m ahead.
    template <class T = TestSwitch>
    T* MakeSwitch() {
        SceneObject* obj = CreateObject("Switch");
        // Kept inactive until its layer, place and collider are set, so the world first meets it
        // complete.
        obj->SetActive(false);
        obj->layer = 9;
        obj->GetTransform().SetPosition({0, 1, 2});
        obj->AddComponent<BoxCollider>()->size = {0.3f, 0.3f, 0.1f};
        auto* s = obj->AddComponent<T>();
        obj->SetActive(true);
        return s;
    }
    // Carries the item as the interact input and the pick gesture's event would.
    void Carry(BasePickableItem* item) {
        // A pick has two halves: Interact begins it, and the second call stands in for the event
        // of the pick gesture that completes it. A failed assert leaves just this helper, and the
        // calling test goes on.
        item->Interact(&hands.data);
        hands.hands->TryPickCurrentCarryingItem();
        ASSERT_TRUE(item->IsInHand());
    }

    // The members' order matters: the world inside game is built first and destroyed last, and the
    // config outlives the hands that may carry an item made from it.
    test::GameUi game;
    PickableItemConfig config;
    test::PlayerHands hands;
    int picked = 0;
    int controlActions = 0;
};

TEST_F(PlayerInteractTest, AnObjectThatCannotBeUsedIsOnlyViewedUntilItCanThenItIsFocusedWithItsOwnMark) {
    TestSwitch* sw = MakeSwitch();
    // Viewing and focusing are told apart here: an object in sight is viewed in either case, but
    // it is focused and highlighted only once CanInteract says yes.
    sw->usable = false;
    game.world.Step(2);
    EXPECT_EQ(hands.data.ViewingItem(), sw);
    EXPECT_EQ(hands.data.FocusingItem(), nullptr);
    EXPECT_EQ(hands.data.HighlightType(), HighlightInteract::None);
    EXPECT_EQ(sw->highlightsOn, 0);
    EXPECT_EQ(sw->viewsOn, 1);

    sw->usable = true;
    game.world.Step();
    EXPECT_EQ(hands.data.FocusingItem(), sw);
    EXPECT_EQ(hands.data.HighlightType(), HighlightInteract::Warning);
    EXPECT_TRUE(sw->highlighted);
    EXPECT_EQ(sw->highlightsOn, 1);
    // Gaining the focus must not start the view a second time.
    EXPECT_EQ(sw->viewsOn, 1);

    hands.hands->TryInteract();
    EXPECT_EQ(sw->uses, 1);
    EXPECT_EQ(controlActions, 1);

    // Looking away ends the focus and the view.
    hands.eye->GetTransform().SetEulerAngles({0, 90, 0});
    // The eye now looks along x, so the switch is out of the cast. It has to hear of it twice,
    // through View(false) and through OnStopView.
    game.world.Step();
    EXPECT_EQ(hands.data.FocusingItem(), nullptr);
    EXPECT_EQ(hands.data.ViewingItem(), nullptr);
    EXPECT_FALSE(sw->highlighted);
    EXPECT_EQ(sw->viewsOff, 1);
    EXPECT_EQ(sw->stopViews, 1);
}

// The focus cast and the taps see only what the player sees: walls, floors, furniture and
// characters between her and an object 2 m ahead stop them; a trigger zone does not, nor does a
// solid part of the object itself or the furniture it lies in.
TEST_F(PlayerInteractTest, WhatLiesBehindAWallFloorOrFurnitureIsNeitherFocusedNorTapped) {
    auto* camera = hands.eye->AddComponent<Camera>();
    hands.hands->cam = camera;
    TestSwitch* sw = MakeSwitch();
    // Taken once for all cases, since neither the camera nor the switch moves.
    const Vec3 seen = camera->WorldToScreenPoint(sw->GetTransform().Position());
    ScriptedInput& input = InputSystem::Get().Scripted();
    // The switch's front face is at z = 1.95. The wall, the floor and the wardrobe all end nearer
    // than that, at 1.06, 1.8 and 1.5, and so hide it. The plate, from 1.875 to 1.925, is also
    // nearer but is a child of the switch. The crib's box begins at 1.5 and reaches to 2.5, so its
    // front is met first although the switch is inside it. Distance alone therefore cannot decide
    // the matter.
    const struct {
        const char* name;
        const char* layer;
        Vec3 center;
        Vec3 size;
        bool trigger;
        bool partOfTheSwitch;
        bool seenThrough;
    } cases[] = {
        {"nothing", nullptr, {}, {}, false, false, true},
        {"an inner wall", "Wall", {0, 1.35f, 1}, {4, 2.7f, 0.12f}, false, false, false},
        {"a floor", "Ground", {0, 1, 1.2f}, {4, 0.3f, 1.2f}, false, false, false},
        {"a wardrobe", "Default", {0, 1, 1.2f}, {1, 2, 0.6f}, false, false, false},
        {"a room's trigger zone", "Default", {0, 1, 1}, {4, 3, 1}, true, false, true},
        {"the switch's own plate", "Default", {0, 1, 1.9f}, {0.5f, 0.5f, 0.05f}, false, true, true},
        // A piece of furniture whose solid box holds the object (a baby in its crib).
        {"the crib it lies in", "Default", {0, 1, 2}, {1, 0.6f, 1}, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* blocker = nullptr;
        if (c.layer) {
            blocker = CreateObject(c.name, c.partOfTheSwitch ? &sw->GetTransform() : nullptr);
            blocker->layer = Layers::NameToLayer(c.layer);
            // The position is set in world terms after the parent is given, so the plate's centre
            // is read like that of the other blockers.
            blocker->GetTransform().SetPosition(c.center);
            auto* box = blocker->AddComponent<BoxCollider>();
            box->size = c.size;
            box->isTrigger = c.trigger;
        }
        game.world.Step();
        EXPECT_EQ(hands.data.FocusingItem(), c.seenThrough ? sw : nullptr);
        EXPECT_EQ(hands.data.ViewingItem(), c.seenThrough ? sw : nullptr);
        // The tap goes through the camera and not through the focus, so its sight test is checked
        // on its own.
        input.Tap(Vec2(seen.x, seen.y));
        game.world.Step(3);
        EXPECT_EQ(sw->uses, c.seenThrough ? 1 : 0) << "by the tap";
        // Reset so that the next case counts its own tap alone.
        sw->uses = 0;
        // Removed at once, because the next case looks again after a single step.
        if (blocker) DestroyImmediate(blocker);
    }
}

// The sight test does not hide a small toy lying on the floor, seen from above at a slant: the
// sphere of the focus cast would meet the floor before it.
TEST_F(PlayerInteractTest, ASmallToyOnTheFloorAtASlantIsStillFocused) {
    SceneObject* floor = CreateObject("Floor");
    floor->layer = Layers::NameToLayer("Ground");
    // The floor's top is at 0, so the toy, 0.1 m high with its centre at 0.05, lies right on it.
    floor->GetTransform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {20, 1, 20};
    auto* toy = hands.MakeItem("Toy car", &config, {0, 0.05f, 2.4f});
    toy->GetComponent<BoxCollider>()->size = {0.1f, 0.1f, 0.1f};
    // Aims the eye at the toy's centre: from 1 m up that is 0.95 m down over 2.4 m ahead, a pitch
    // of about 21.6 degrees.
    hands.eye->GetTransform().SetLocalEulerAngles({glm::degrees(std::atan2(0.95f, 2.4f)), 0, 0});
    game.world.Step(10);
    EXPECT_EQ(hands.data.FocusingItem(), toy);
}

TEST_F(PlayerInteractTest, InteractWithNothingUsableFocusedDoesNothingNotEvenTheRelay) {
    TestSwitch* sw = MakeSwitch();
    // No step has run since the switch was made, so nothing is focused yet.
    hands.hands->TryInteract();
    game.world.Step();
    sw->usable = false;  // still focused from the last cast, but no longer usable
    // The press has to ask CanInteract again; going by the focus alone would count a use here.
    hands.hands->TryInteract();
    EXPECT_EQ(sw->uses, 0);
    EXPECT_EQ(controlActions, 0);
}

// Switching interaction off tells the viewed object it is no longer looked at.
TEST_F(PlayerInteractTest, SwitchingInteractionOffEndsTheViewAndTheFocusAndOnBringsThemBackNextFrame) {
    TestSwitch* sw = MakeSwitch();
    game.world.Step();
    ASSERT_EQ(hands.data.FocusingItem(), sw);

    hands.hands->SetCanInteract(false);
    // Checked without a step in between: the view and the focus end within the call itself.
    EXPECT_EQ(hands.data.ViewingItem(), nullptr);
    EXPECT_EQ(hands.data.FocusingItem(), nullptr);
    EXPECT_EQ(sw->viewsOff, 1);
    EXPECT_EQ(sw->stopViews, 1);
    EXPECT_FALSE(sw->highlighted);
    game.world.Step(3);
    EXPECT_EQ(hands.data.ViewingItem(), nullptr);
    // While interaction is off, the frames that pass must not view the object again, though it is
    // still straight ahead.
    EXPECT_EQ(sw->viewsOn, 1);

    hands.hands->SetCanInteract(true);
    // Switching on does not look by itself; the focus waits for the next frame.
    EXPECT_EQ(hands.data.FocusingItem(), nullptr);
    game.world.Step();
    EXPECT_EQ(hands.data.FocusingItem(), sw);
    EXPECT_EQ(sw->viewsOn, 2);
}

TEST_F(PlayerInteractTest, ALooseItemIsThrownAtTheThrowEventAndATwoHandItemAtOnce) {
    struct Case {
        CarryType type;
        bool thrownAtOnce;
    };
    for (const Case c : {Case{CarryType::RightHandLoose, false}, Case{CarryType::TwoHand, true}}) {
        SCOPED_TRACE(EnumName(c.type));
        controlActions = 0;
        // Lies beyond the reach of the hands, so it gets into them through Carry and not by being
        // focused.
        auto* item = hands.MakeItem("Item", &config, {0, 1, 5});
        item->carryType = c.type;
        Carry(item);

        EXPECT_TRUE(hands.hands->TryThrowItem());
        // Both throws are accepted, but the loose item stays in the hand until its gesture gets to
        // the event, while the two-hand item is already gone.
        EXPECT_EQ(item->IsInHand(), !c.thrownAtOnce);
        EXPECT_EQ(hands.data.CarryingItem() == nullptr, c.thrownAtOnce);
        // The relay is raised when the item leaves the hands, not when the throw is asked for.
        EXPECT_EQ(controlActions, c.thrownAtOnce ? 1 : 0);
        // Ten frames of 0.02 s make 0.2 s, still before the event at 0.3 s; the next ten lead to
        // 0.4 s, past it.
        game.world.Step(10);
        EXPECT_EQ(item->IsInHand(), !c.thrownAtOnce);
        game.world.Step(10);  // past the throw event at 0.3 s
        EXPECT_FALSE(item->IsInHand());
        // The check of CanHit is for the loose item; the second half of the condition lets the
        // two-hand item through.
        EXPECT_TRUE(item->CanHit() || c.thrownAtOnce);
        EXPECT_EQ(hands.data.CarryingItem(), nullptr);
        EXPECT_EQ(controlActions, 1);
        // With empty hands there is nothing to throw, and the call says so.
        EXPECT_FALSE(hands.hands->TryThrowItem());
        Destroy(&item->Object());
        game.world.Step();
    }
}

// A throw asked for throws only the item still held when the gesture's event comes.
TEST_F(PlayerInteractTest, AThrowPreEmptedBeforeItsEventThrowsNothing) {
    const char* cases[] = {"drop", "swap", "forced release", "forced release destroying"};
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        controlActions = 0;
        auto* item = hands.MakeItem("Item", &config, {0, 1, 5});
        auto* other = hands.MakeItem("Other", &config, {2, 1, 5});
        // One of the cases destroys the item, and a Ref can tell that it is gone where the raw
        // pointer cannot.
        const Ref<BasePickableItem> itemRef(item), otherRef(other);
        Carry(item);
        ASSERT_TRUE(hands.hands->TryThrowItem());
        // 0.1 s into the throw gesture, so the event at 0.3 s is still to come when the item is
        // taken away.
        game.world.Step(5);
        const std::string name = c;
        if (name == "drop") {
            EXPECT_TRUE(hands.hands->TryDropItem(true));
        } else if (name == "swap") {
            // Picking another item up pushes the first one out of the hands; the pending throw
            // must then not take the new item instead.
            other->Interact(&hands.data);
        } else {
            hands.hands->ForceReleaseOnHandItem(name == "forced release destroying");
        }
        // 0.6 s more, well past the moment at which the throw event would have come.
        game.world.Step(30);
        EXPECT_EQ(controlActions, 0);
        // In the destroying case the pointer no longer leads to a live item and must not be read.
        if (name != "forced release destroying") {
            EXPECT_FALSE(item->CanHit());
        }
        EXPECT_FALSE(other->CanHit());
        EXPECT_EQ(hands.data.CarryingItem(), name == "swap" ? other : nullptr);
        hands.hands->ForceReleaseOnHandItem(true);
        for (const Ref<BasePickableItem>& r : {itemRef, otherRef}) {
            // Items that outlived their case are cleared away, so they do not lie about in the
            // next one.
            if (r) Destroy(&r->Object());
        }
        game.world.Step();
    }
}

TEST_F(PlayerInteractTest, DropLeavesAThrowableItemAndNeverAnItemThatMustStayInTheHands) {
    auto* stuck = hands.MakeItem<test::TestStuckItem>("Stuck", &config);
    Carry(stuck);
    // Dropping and throwing both refuse this item and leave it in the hand.
    EXPECT_FALSE(hands.hands->TryDropItem(true));
    EXPECT_FALSE(hands.hands->TryThrowItem());
    EXPECT_TRUE(stuck->IsInHand());
    EXPECT_EQ(hands.data.CarryingItem(), stuck);
    // A forced release does not ask the item, so it empties the hands for the second half of the
    // test.
    hands.hands->ForceReleaseOnHandItem(false);

    auto* toy = hands.MakeItem("Toy", &config, {1, 1, 2});
    Carry(toy);
    hands.animation->TryEnableCarryIK(CarryType::RightHandLoose);
    EXPECT_TRUE(hands.hands->TryDropItem(true));
    EXPECT_FALSE(toy->IsInHand());
    EXPECT_EQ(hands.data.CarryingItem(), nullptr);
    EXPECT_TRUE(hands.Triggered("Release"));
    // A drop plays the release gesture but, unlike a throw, does not raise the relay.
    EXPECT_EQ(controlActions, 0);
}

// The first use that fits the carried item wins; every press ends with one onControlAction.
TEST_F(PlayerInteractTest, SecondaryUseTriesPhoneToggleEatThermometerShootInThatOrder) {
    struct Case {
        const char* name;
        // Makes the carried item and gives it the case's counters; a null function stands for
        // empty hands.
        std::function<BasePickableItem*(Uses*)> make;
        // Puts a switch with a thermal status under the crosshair before the use.
        bool focusCheckable;
        Uses want;
        bool wantReading;
        bool wantNotice;
    };
    PickableItemConfig* cfg = &config;
    test::PlayerHands& h = hands;
    // Several items fit two uses at once, and the wanted counts name the one that must win. The
    // snack is both food and gun: it wants one meal and no shot, and with canEat off one shot and
    // no meal. The thermometer also shoots, yet wants no shot even when it has nothing to check,
    // because the notice is its answer then.
    const Case cases[] = {
        {"phone before toggle",
         [&](Uses* u) {
             auto* i = h.MakeItem<TestPhone>("Phone", cfg);
             i->uses = u;
             return i;
         },
         false,
         {},
         false,
         false},
        {"toggle before eat",
         [&](Uses* u) {
             auto* i = h.MakeItem<TestToggleFood>("Lamp", cfg);
             i->uses = u;
             return i;
         },
         false,
         {.toggles = 1},
         false,
         false},
        {"eat before shoot",
         [&](Uses* u) {
             auto* i = h.MakeItem<TestFoodGun>("Snack", cfg);
             i->uses = u;
             return i;
         },
         false,
         {.eats = 1},
         false,
         false},
        {"food that cannot be eaten falls through to shoot",
         [&](Uses* u) {
             auto* i = h.MakeItem<TestFoodGun>("Snack", cfg);
             i->uses = u;
             i->canEat = false;
             return i;
         },
         false,
         {.shots = 1},
         false,
         false},
        {"thermometer on a checkable target",
         [&](Uses* u) {
             auto* i = h.MakeItem<TestThermometerGun>("Thermometer", cfg);
             i->uses = u;
             return i;
         },
         true,
         {},
         true,
         false},
        {"thermometer with nothing to check",
         [&](Uses* u) {
             auto* i = h.MakeItem<TestThermometerGun>("Thermometer", cfg);
             i->uses = u;
             return i;
         },
         false,
         {},
         false,
         true},
        {"shoot",
         [&](Uses* u) {
             auto* i = h.MakeItem<TestGun>("Gun", cfg);
             i->uses = u;
             return i;
         },
         false,
         {.shots = 1},
         false,
         false},
        {"nothing carried", nullptr, false, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Uses uses;
        controlActions = 0;
        BasePickableItem* item = c.make ? c.make(&uses) : nullptr;
        if (item) Carry(item);
        TestSwitch* target = nullptr;
        if (c.focusCheckable) {
            target = MakeSwitch();
            game.world.Step();
            ASSERT_EQ(hands.data.FocusingItem(), target);
        }
        // A notice still up from an earlier case would be taken for this one's. There may be no
        // panel yet, hence the test for null.
        if (auto* shown = game.gui->GetPanel<PopupNotification>()) shown->Object().SetActive(false);

        hands.hands->UseSecondary();

        // Exactly one relay for a press, with empty hands as well.
        EXPECT_EQ(controlActions, 1);
        EXPECT_EQ(uses.toggles, c.want.toggles);
        EXPECT_EQ(uses.eats, c.want.eats);
        EXPECT_EQ(uses.shots, c.want.shots);
        // With nothing carried the cast of a null pointer gives null, and the block is skipped.
        if (auto* thermometer = dynamic_cast<Thermometer*>(item)) {
            EXPECT_EQ(thermometer->HasReading(), c.wantReading);
            if (c.wantReading) {
                EXPECT_EQ(thermometer->LastReading(), ThermalStatus::FeverHuman);
            }
        }
        auto* notice = game.gui->GetPanel<PopupNotification>();
        EXPECT_EQ(notice && notice->Object().ActiveInHierarchy(), c.wantNotice);
        // The item points at this round's counters, so it is destroyed before they go out of
        // scope.
        if (item) hands.hands->ForceReleaseOnHandItem(true);
        if (target) Destroy(&target->Object());
        game.world.Step();
    }
}

// A new kind of item and target bring their own meaning of a use; the hands only ask.
TEST_F(PlayerInteractTest, ANewItemKindUsedOnANewTargetDecidesTheUseWithoutTheHandsKnowingEither) {
    enum class Target { Plant, Switch, None };
    struct Case {
        const char* name;
        bool carryCan;
        Target target;
        InteractUse input;
        // The counts wanted on the plant; for another target, or none, they are not read.
        int waterings, trims;
    };
    const Case cases[] = {
        {"the can on the plant waters it", true, Target::Plant, InteractUse::UseSecondary, 1, 0},
        {"the can on another object does nothing", true, Target::Switch, InteractUse::UseSecondary, 0, 0},
        {"the can on nothing does nothing", true, Target::None, InteractUse::UseSecondary, 0, 0},
        {"the plant's own action with free hands trims it", false, Target::Plant, InteractUse::FocusItemAction, 0, 1},
        {"the plant refuses its action with the can in the hands", true, Target::Plant, InteractUse::FocusItemAction, 0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controlActions = 0;
        // The can is made off to the side, so that it does not come under the crosshair in place
        // of the target.
        if (c.carryCan) Carry(hands.MakeItem<TestWateringCan>("Can", &config, {2, 1, 5}));
        TestSwitch* target = c.target == Target::Plant    ? MakeSwitch<TestPlant>()
                             : c.target == Target::Switch ? MakeSwitch()
                                                          : nullptr;
        game.world.Step();
        // Without a target this expects a null focus, which is the state the can on nothing needs.
        ASSERT_EQ(hands.data.FocusingItem(), target);

        if (c.input == InteractUse::UseSecondary) {
            hands.hands->UseSecondary();
        } else {
            hands.hands->FocusItemAction();
        }

        // The relay is raised for a refused use too, so it cannot be read as a sign that something
        // happened.
        EXPECT_EQ(controlActions, 1);
        if (auto* plant = dynamic_cast<TestPlant*>(target)) {
            EXPECT_EQ(plant->waterings, c.waterings);
            EXPECT_EQ(plant->trims, c.trims);
        }
        // A use is not an interact.
        if (target) {
            EXPECT_EQ(target->uses, 0);
            Destroy(&target->Object());
        }
        hands.hands->ForceReleaseOnHandItem(true);
        game.world.Step();
    }
}

TEST_F(PlayerInteractTest, AForcedHoldPicksTheItemOnceWithOrWithoutItsGesture) {
    for (bool instant : {true, false}) {
        SCOPED_TRACE(instant ? "instant" : "with the gesture");
        picked = 0;
        auto* item = hands.MakeItem("Item", &config, {0, 1, 5});
        hands.hands->ForceHoldItem(item, instant);
        // In both forms the item counts as held right after the call; the gesture is just for
        // show.
        EXPECT_TRUE(item->IsInHand());
        EXPECT_EQ(hands.data.CarryingItem(), item);
        EXPECT_EQ(hands.Triggered("PickRightHand"), !instant);
        // The gesture's event completes the pick, which must not pick again.
        if (!instant) hands.hands->TryPickCurrentCarryingItem();
        // The listener must have heard of one pick: from the call itself when instant, and still
        // one after the gesture's event.
        EXPECT_EQ(picked, 1);
        EXPECT_EQ(item->GetTransform().Parent(), hands.Container(CarryType::RightHandLoose));
        hands.hands->ForceReleaseOnHandItem(true);
        game.world.Step();
    }
}

TEST_F(PlayerInteractTest, AForcedReleaseEmptiesTheHandsAndPlaysTheRelease) {
    auto* item = hands.MakeItem("Item", &config);
    Carry(item);
    // False leaves the item alive, so the same one can be carried again below; true destroys it,
    // which is seen through the Ref after a step.
    hands.hands->ForceReleaseOnHandItem(false);
    EXPECT_EQ(hands.data.CarryingItem(), nullptr);
    EXPECT_FALSE(item->IsInHand());
    EXPECT_TRUE(hands.Triggered("Release"));
    Carry(item);
    const Ref<BasePickableItem> itemRef(item);
    hands.hands->ForceReleaseOnHandItem(true);
    game.world.Step();
    EXPECT_EQ(hands.data.CarryingItem(), nullptr);
    EXPECT_FALSE(IsAlive(itemRef));
}

TEST_F(PlayerInteractTest, AHandWashCompletesAfterOneAndAHalfSecondsThenItsStepIsDone) {
    QuestStepConfig step;
    hands.hands->washHandStep = &step;
    int washed = 0;
    hands.hands->GetWashed([&] {
        ++washed;
        // Fixes the order: the callback runs first and the step is marked done after it, so a
        // callback that reads the step still finds it open.
        EXPECT_FALSE(step.IsDone());
    });
    // 70 frames of 0.02 s are 1.4 s, short of the 1.5 s; ten more make 1.6 s.
    game.world.Step(70);
    EXPECT_EQ(washed, 0);
    game.world.Step(10);
    EXPECT_EQ(washed, 1);
    EXPECT_TRUE(step.IsDone());
}

TEST_F(PlayerInteractTest, TheHarvestGestureCallsBackOnceAtItsEvent) {
    int harvests = 0;
    hands.hands->Hatch(HarvestProductCarryType::TwoHand, [&] { ++harvests; });
    EXPECT_EQ(hands.Animator().GetInt("HarvestPickIndex"), 1);
    EXPECT_TRUE(hands.Triggered("HarvestTwoHand"));
    hands.hands->HandleHarvest();
    // The gesture may raise its event again, but the callback is used up by the first one.
    hands.hands->HandleHarvest();
    EXPECT_EQ(harvests, 1);
}

TEST_F(PlayerInteractTest, TheRangeMultiplierScalesTheReach) {
    TestSwitch* sw = MakeSwitch();
    // At 4 m the switch is out of the plain reach but within 1.5 times it, so the reach lies
    // roughly between 2.7 and 4 m.
    sw->GetTransform().SetPosition({0, 1, 4});
    game.world.Step();
    EXPECT_EQ(hands.data.FocusingItem(), nullptr);
    hands.hands->SetInteractRangeMultiplier(1.5f);
    game.world.Step();
    EXPECT_EQ(hands.data.FocusingItem(), sw);
    // The switch has not moved, so losing it again shows that the multiplier is gone.
    hands.hands->ResetInteractRangeMultiplier();
    game.world.Step();
    EXPECT_EQ(hands.data.FocusingItem(), nullptr);
}

TEST_F(PlayerInteractTest, TheFocusActionChangesClothesBeforeCustomisingAndAlwaysRaisesTheRelay) {
    // The first argument is a typed null pointer that is never followed; it just tells the lambda
    // which component to add.
    const auto make = [](auto* tag, const char* name) {
        using T = std::remove_pointer_t<decltype(tag)>;
        SceneObject* obj = CreateObject(name);
        obj->SetActive(false);
        obj->layer = 9;
        obj->GetTransform().SetPosition({0, 1, 2});
        obj->AddComponent<BoxCollider>()->size = {0.3f, 0.3f, 0.1f};
        T* t = obj->AddComponent<T>();
        obj->SetActive(true);
        return t;
    };
    hands.hands->FocusItemAction();
    // Nothing is focused yet, and the relay is raised all the same. The count is not reset, so it
    // goes on to 2 and 3 below.
    EXPECT_EQ(controlActions, 1);

    auto* dresser = make(static_cast<TestDresser*>(nullptr), "Sister");
    game.world.Step();
    hands.hands->FocusItemAction();
    EXPECT_EQ(dresser->clothes, 1);
    EXPECT_EQ(dresser->customs, 0);
    EXPECT_EQ(controlActions, 2);
    Destroy(&dresser->Object());
    game.world.Step();

    auto* cupboard = make(static_cast<TestCupboard*>(nullptr), "Cupboard");
    game.world.Step();
    hands.hands->FocusItemAction();
    EXPECT_EQ(cupboard->customs, 1);
    EXPECT_EQ(controlActions, 3);
}

// Taps are cast from the camera through the pointer; a use by tap raises no onControlAction.
TEST_F(PlayerInteractTest, ATapUsesTheTappedObjectWhenItDidNotMoveAndTurnsToAnUnfocusedOneOnlyWhenAllowed) {
    auto* camera = hands.eye->AddComponent<Camera>();
    hands.hands->cam = camera;
    TestSwitch* ahead = MakeSwitch();
    TestSwitch* aside = MakeSwitch();
    // 1.2 m to the side at 2 m ahead is about 31 degrees off the crosshair, so this one can be
    // tapped but is not focused.
    aside->GetTransform().SetPosition({1.2f, 1, 2});
    game.world.Step();
    ASSERT_EQ(hands.data.FocusingItem(), ahead);
    const auto screenOf = [&](TestSwitch* s) {
        // The point's z is dropped, as a tap has just a place on the screen.
        const Vec3 p = camera->WorldToScreenPoint(s->GetTransform().Position());
        return Vec2(p.x, p.y);
    };
    ScriptedInput& input = InputSystem::Get().Scripted();
    // The setting is static and outlives the test, so its value is kept and put back at the end.
    const bool keyBefore = RemoteConfigManager::enableRaycastInteract;

    input.Tap(screenOf(ahead));
    game.world.Step(3);
    EXPECT_EQ(ahead->uses, 1);

    input.PointerDown(screenOf(ahead));
    // Released 4 units from where it was pressed, so it is taken as a drag and the count stays at
    // 1.
    input.PointerUp(screenOf(ahead) + Vec2(4, 0));
    game.world.Step(3);
    EXPECT_EQ(ahead->uses, 1);

    RemoteConfigManager::enableRaycastInteract = false;
    input.Tap(screenOf(aside));
    // With the setting off, a tap on an object that is not focused is ignored.
    game.world.Step(3);
    EXPECT_EQ(aside->uses, 0);

    RemoteConfigManager::enableRaycastInteract = true;
    input.Tap(screenOf(aside));
    // There is no movement component yet to turn her, so the object is used straight away.
    game.world.Step(3);
    EXPECT_EQ(aside->uses, 1);

    // With the player's movement she first turns to the object, then uses it.
    auto* movement = hands.playerObject->AddComponent<PlayerMovement>();
    movement->cameraTrans = hands.eye;
    hands.player->Movement = movement;
    input.Tap(screenOf(aside));
    game.world.Step(3);
    // After three frames she is still turning and the use is held back; it comes within the next
    // 20, when the object is also the focused one.
    EXPECT_EQ(aside->uses, 1);
    game.world.Step(20);
    EXPECT_EQ(aside->uses, 2);
    EXPECT_EQ(hands.data.FocusingItem(), aside);
    // Covers all the taps above, three of which ended in a use.
    EXPECT_EQ(controlActions, 0);
    RemoteConfigManager::enableRaycastInteract = keyBefore;
}

}  // namespace

namespace {

// The hands and the hub, the hub first so the hands find it when they start.
class PlayerInteractHubTest : public ::testing::Test {
protected:
    PlayerInteractHubTest() {
        hub = EventGlobalManager::Instance();
        hands = std::make_unique<test::PlayerHands>();
        // Lets the hands get going and find the hub before a test raises its events.
        world.Step();
    }
    // The hands go first, while the hub and the world they use are still there.
    ~PlayerInteractHubTest() override { hands.reset(); }

    test::TestWorld world;
    EventGlobalManager* hub = nullptr;
    std::unique_ptr<test::PlayerHands> hands;
};

TEST_F(PlayerInteractHubTest, TheFirstLevelCompletionSwitchesInteractionOffOnce) {
    hub->onLevelComplete.Invoke();
    EXPECT_FALSE(hands->hands->CanInteract());
    // Switched on again by hand, so that a second reaction to the event would show; there must be
    // none.
    hands->hands->SetCanInteract(true);
    hub->onLevelComplete.Invoke();
    EXPECT_TRUE(hands->hands->CanInteract());
}

TEST_F(PlayerInteractHubTest, TheRangeHelperChangesTheReachThroughTheHub) {
    auto* helper = CreateObject("Ladder")->AddComponent<InteractRangeHelper>();
    // Read from the hands, so the test holds whatever the plain reach is set to.
    const float base = hands->hands->InteractRange();
    helper->IncreaseInteractRange(2.0f);
    EXPECT_FLOAT_EQ(hands->hands->InteractRange(), 2 * base);
    helper->ResetInteractRange();
    EXPECT_FLOAT_EQ(hands->hands->InteractRange(), base);
}

TEST_F(PlayerInteractHubTest, AnIndicatorHighlightTurnsTheFocusedOutlineOnAgain) {
    SceneObject* obj = CreateObject("Switch");
    // Inactive until it has its layer, place and collider, as in the other fixture's MakeSwitch.
    obj->SetActive(false);
    obj->layer = 9;
    obj->GetTransform().SetPosition({0, 1, 2});
    obj->AddComponent<BoxCollider>()->size = {0.3f, 0.3f, 0.1f};
    auto* sw = obj->AddComponent<TestSwitch>();
    obj->SetActive(true);
    world.Step();
    ASSERT_EQ(sw->highlightsOn, 1);
    sw->highlighted = false;  // an indicator took the outline over
    // No step follows, so the second highlight has to come from the event itself and not from a
    // new look at the switch, which was focused all along.
    hub->onIndicatorTargetHighlightingObject.Invoke();
    EXPECT_TRUE(sw->highlighted);
    EXPECT_EQ(sw->highlightsOn, 2);
}

}  // namespace
