/*
 * Checks which context buttons the HUD's interaction panel shows for what the player carries,
 * looks at and stands in. A test fills an InteractData, hands it to the panel's HandleEventUpdate
 * and compares the objects that are switched on. Small item classes answer the panel's questions
 * with fixed or settable values, so a row of the table can isolate one condition. The remaining
 * tests cover what reaches the panel by other ways: the seed bag's planting, the global wait
 * events and clicks that open popups.
 */
#include "Scripts/UI/Hud/InteractPanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Digging/SandDigger.h"
#include "Scripts/Gameplay/Interact/BasicInteractable.h"
#include "Scripts/Gameplay/Interact/BasicPickableItem.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Interact/InteractItems/Garden/PlantSeedBag.h"
#include "Scripts/Gameplay/Interact/InteractItems/Toy/Bow.h"
#include "Scripts/Gameplay/Interact/InteractItems/Toy/MeleeWeapon.h"
#include "Scripts/Gameplay/Interact/InteractItems/Toy/NerfGun.h"
#include "Scripts/Gameplay/Interact/Interfaces/IChangeClothesContext.h"
#include "Scripts/Gameplay/Interact/Interfaces/ICustomizableItemContext.h"
#include "Scripts/Gameplay/Interact/Interfaces/IEatable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IThermalCheckable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IToggleable.h"
#include "Scripts/Gameplay/Interact/SmartPhone.h"
#include "Scripts/Gameplay/Interact/Thermometer.h"
#include "Scripts/UI/Panels/PlayScreen.h"
#include "Scripts/UI/Panels/PopupChangeClothes.h"
#include "Scripts/UI/Panels/PopupCustomizeInterior.h"
#include "engine/runtime/World.h"
#include "support/GameUi.h"

namespace {

// What the hands can hold, as the item classes the panel asks about.
class ThrowAndDrop : public BasicPickableItem {
public:
    // This answer is what brings the drop button: the hose and the food keep the base class's one
    // and are expected to show throw without drop.
    bool IsCanTriggerDrop() override { return true; }
};
// Still says yes to dropping through its base class but refuses to be thrown. The table expects
// neither button, so dropping is offered only for an item that can also be thrown.
class StuckInHands : public ThrowAndDrop {
public:
    bool IsCanThrow() override { return false; }
};
// Reports itself as off the whole time, yet the toggle button is expected: being toggleable is
// enough, whatever the current state.
class Hose : public BasicPickableItem, public IToggleable {
public:
    bool IsActive() override { return false; }
    void SetIsActive(bool) override {}
    void Toggle() override {}
};
// One class serves three rows: the type picks between the drink and the eat button, and forEating
// set to false removes both even though CanEat still says yes.
class Food : public BasicPickableItem, public IEatable {
public:
    EatType type = EatType::Eat;
    bool forEating = true;
    bool CanEat() override { return true; }
    // Does nothing and never calls the callback; the tests only look at which button is offered.
    void Eat(InteractData*, std::function<void()>) override {}
    EatType GetEatType() override { return type; }
    bool IsItemForEating() override { return forEating; }
};
// What can be looked at.
class Forehead : public BasicInteractable, public IThermalCheckable {
public:
    // A fixed reading is enough, since the thermometer button is expected as soon as a carried
    // thermometer meets a focused object with this interface.
    ThermalStatus GetThermalStatus() override { return ThermalStatus::NormalItem; }
};
// While it can be customized, its own button takes the place of the general interior one; when it
// cannot, the interior button is back.
class Armchair : public BasicInteractable, public ICustomizableItemContext {
public:
    bool canCustomize = true;
    bool CanCustomize() override { return canCustomize; }
    void TriggerCustomize() override {}
};
// Unlike the armchair's, its button appears beside the interior button and replaces nothing.
class Wardrobe : public BasicInteractable, public IChangeClothesContext {
public:
    bool canChange = true;
    bool CanChangeClothes() override { return canChange; }
    void TriggerChangeClothes() override {}
};

// The HUD from its content over a save whose first onboarding is done (so the selfie is open).
class InteractPanelTest : public ::testing::Test {
protected:
    // The onboarding flag is written before the HUD is shown, so the save already holds it when
    // the panel comes up. If the HUD does not come up, panel stays null, which is why each test
    // asserts it first.
    InteractPanelTest() {
        GameManager::Instance()->data.user.doneFirstOnboarding = true;
        hud = PlayScreen::Show();
        panel = hud ? hud->interactPanel.Get() : nullptr;
    }

    // The component lives on a new object in the game's world, so tests keep a plain pointer and
    // delete nothing.
    template <class T>
    T* Make(const char* name) {
        return engine::CreateObject(name)->AddComponent<T>();
    }

    // The context buttons, the seed count, the selfie and the prank bar that are on.
    std::vector<std::string> Visible() const {
        // The order here is the order of the returned names, and the table compares whole vectors,
        // so a row must list its names in this order: "customizeInterior" before "seeds", "seeds"
        // before "selfie".
        const std::pair<const char*, engine::SceneObject*> all[] = {
            {"throw", panel->throwButton},
            {"drop", panel->dropButton},
            {"phone", panel->phoneButton},
            {"toggle", panel->toggleableButton},
            {"drink", panel->drinkButton},
            {"eat", panel->eatButton},
            {"thermometer", panel->thermometerButton},
            {"dig", panel->digButton},
            {"attack", panel->attackButton},
            {"shoot", panel->shootButton},
            {"clothes", panel->changeClothesButton},
            {"customize", panel->customizeSkinButton},
            {"customizeInterior", panel->generalCustomizeSkinButton},
            {"seeds", panel->plantSeedCountObj},
            {"selfie", panel->selfieGroup},
            {"prank", panel->prankProgressGroup},
        };
        std::vector<std::string> on;
        for (const auto& [name, obj] : all) {
            // A null object counts as not shown. Only the object's own switch is read, not those
            // of its parents.
            if (obj && obj->ActiveSelf()) on.push_back(name);
        }
        return on;
    }

    // Declared first, so it is built before the constructor body uses it and destroyed after the
    // other members; the pointers below refer to objects inside it.
    test::GameUi game;
    PlayScreen* hud = nullptr;
    InteractPanel* panel = nullptr;
    // Keeps its values between updates within a test, so a test that reuses it must assign each
    // field it depends on.
    InteractData data;
};

using Names = std::vector<std::string>;

TEST_F(InteractPanelTest, EachCarriedAndFocusedCaseShowsItsButtons) {
    ASSERT_NE(panel, nullptr);
    // Items that need a setting other than their default are made ahead of the table; the others
    // are made inside it.
    auto* drink = Make<Food>("juice");
    drink->type = EatType::Drink;
    auto* snack = Make<Food>("apple");
    auto* notForEating = Make<Food>("raw potato");
    notForEating->forEating = false;
    auto* seeds = Make<PlantSeedBag>("seed bag");
    seeds->seedCount = 7;
    auto* lockedChair = Make<Armchair>("locked armchair");
    lockedChair->canCustomize = false;
    auto* lockedWardrobe = Make<Wardrobe>("locked wardrobe");
    lockedWardrobe->canChange = false;

    struct Row {
        const char* name;
        IPickable* carried;
        IInteractable* focused;
        bool inNeighbourArea;
        Names visible;
    };
    // Three patterns run through the rows. The interior button is on unless the focused object
    // offers its own customizing. The selfie needs empty hands and a place outside the neighbours'
    // yard. Throw is there for each carried item except the one that refuses it. The other buttons
    // follow from the kind of item carried or focused.
    const Row rows[] = {
        {"nothing", nullptr, nullptr, false, {"customizeInterior", "selfie"}},
        {"throwable", Make<ThrowAndDrop>("ball"), nullptr, false, {"throw", "drop", "customizeInterior"}},
        {"not throwable", Make<StuckInHands>("glued vase"), nullptr, false, {"customizeInterior"}},
        {"phone", Make<SmartPhone>("phone"), nullptr, false, {"throw", "phone", "customizeInterior"}},
        {"toggleable", Make<Hose>("hose"), nullptr, false, {"throw", "toggle", "customizeInterior"}},
        {"drink", drink, nullptr, false, {"throw", "drink", "customizeInterior"}},
        {"eat", snack, nullptr, false, {"throw", "eat", "customizeInterior"}},
        {"food not for eating", notForEating, nullptr, false, {"throw", "customizeInterior"}},
        {"thermometer at a forehead",
         Make<Thermometer>("thermometer"),
         Make<Forehead>("baby"),
         false,
         {"throw", "thermometer", "customizeInterior"}},
        {"thermometer at nothing checkable",
         Make<Thermometer>("thermometer 2"),
         Make<BasicInteractable>("door"),
         false,
         {"throw", "customizeInterior"}},
        {"seed bag", seeds, nullptr, false, {"throw", "customizeInterior", "seeds"}},
        {"nerf gun", Make<NerfGun>("nerf gun"), nullptr, false, {"throw", "shoot", "customizeInterior"}},
        {"Halloween gun", Make<HalloweenGun>("pumpkin gun"), nullptr, false, {"throw", "shoot", "customizeInterior"}},
        {"spade", Make<SandDigger>("spade"), nullptr, false, {"throw", "dig", "customizeInterior"}},
        {"bow", Make<Bow>("bow"), nullptr, false, {"throw", "attack", "customizeInterior"}},
        {"sword", Make<MeleeWeapon>("sword"), nullptr, false, {"throw", "attack", "customizeInterior"}},
        {"clothes to change", nullptr, Make<Wardrobe>("wardrobe"), false, {"clothes", "customizeInterior", "selfie"}},
        {"clothes, not now", nullptr, lockedWardrobe, false, {"customizeInterior", "selfie"}},
        {"customisable", nullptr, Make<Armchair>("armchair"), false, {"customize", "selfie"}},
        {"customisable, not now", nullptr, lockedChair, false, {"customizeInterior", "selfie"}},
        {"neighbours' yard", nullptr, nullptr, true, {"customizeInterior", "prank"}},
        {"neighbours' yard, carrying",
         Make<ThrowAndDrop>("ball 2"),
         nullptr,
         true,
         {"throw", "drop", "customizeInterior", "prank"}},
    };
    for (const Row& row : rows) {
        PlayScreen::Show();  // every show starts from nothing shown
        // All three fields are set for each row, null included; otherwise the ball of the second
        // row would still be carried in a later row that expects empty hands.
        data.AssignCarryingItem(row.carried);
        data.AssignFocusingItem(row.focused);
        data.AssignIsInNeighbourArea(row.inNeighbourArea);
        panel->HandleEventUpdate(&data);
        EXPECT_EQ(Visible(), row.visible) << row.name;
    }
    // The last rows left the seed count with the bag's seeds.
    EXPECT_EQ(game.ui.Text("txtSeedCount"), "7");
}

TEST_F(InteractPanelTest, AButtonKeepsItsStateUntilTheNextInteractionState) {
    ASSERT_NE(panel, nullptr);
    data.AssignCarryingItem(Make<NerfGun>("nerf gun"));
    panel->HandleEventUpdate(&data);
    ASSERT_TRUE(panel->shootButton->ActiveSelf());
    // Half a second of game time passes without an update; the button must neither time out nor be
    // recalculated on the way.
    game.ui.AdvanceGame(0.5);
    EXPECT_TRUE(panel->shootButton->ActiveSelf());
    // Emptying the hands alone is not checked; the button goes off with the update that follows.
    data.AssignCarryingItem(nullptr);
    panel->HandleEventUpdate(&data);
    EXPECT_FALSE(panel->shootButton->ActiveSelf());
}

TEST_F(InteractPanelTest, PlantingFromTheCarriedBagUpdatesTheCountWithoutANewState) {
    ASSERT_NE(panel, nullptr);
    auto* seeds = Make<PlantSeedBag>("seed bag");
    // Two seeds and three plantings: the count goes 2, 1, 0 and then stays at 0.
    seeds->seedCount = 2;
    data.AssignCarryingItem(seeds);
    panel->HandleEventUpdate(&data);
    ASSERT_EQ(game.ui.Text("txtSeedCount"), "2");
    int raised = 0;
    panel->onUpdatePlantSeedCount.AddListener(this, [&raised] { ++raised; });

    // From here on HandleEventUpdate is not called, so the new number has to reach the panel from
    // the bag itself.
    seeds->HandleCompletePlanting();
    EXPECT_EQ(game.ui.Text("txtSeedCount"), "1");
    seeds->HandleCompletePlanting();
    seeds->HandleCompletePlanting();  // an empty bag stays at none
    EXPECT_EQ(seeds->SeedCount(), 0);
    EXPECT_EQ(game.ui.Text("txtSeedCount"), "0");
    // The planting from the empty bag raises the event too, so a listener must read the count and
    // not take each raise as one seed less.
    EXPECT_EQ(raised, 3);
}

TEST_F(InteractPanelTest, AWaitFillsByWhatIsLeftAndACancelEmptiesIt) {
    ASSERT_NE(panel, nullptr);
    EventGlobalManager* hub = EventGlobalManager::Instance();
    ASSERT_NE(hub, nullptr);
    // The arguments are the time passed and the whole wait, and the icon shows the rest: 1 of 4
    // leaves 1 - 1/4 = 0.75, and 4 of 4 leaves nothing.
    hub->OnInteractDelay.Invoke(1, 4);
    EXPECT_FLOAT_EQ(panel->interactDelayIcon->FillAmount(), 0.75f);
    hub->OnInteractDelay.Invoke(4, 4);
    EXPECT_FLOAT_EQ(panel->interactDelayIcon->FillAmount(), 0.0f);
    // Stops the wait halfway, at a fill of 0.5, so the 0 below can only come from the end event.
    hub->OnInteractDelay.Invoke(2, 4);
    hub->OnInteractDelayEnd.Invoke();
    EXPECT_FLOAT_EQ(panel->interactDelayIcon->FillAmount(), 0.0f);
    // A wait of no length changes nothing rather than filling with a division by zero.
    hub->OnInteractDelay.Invoke(1, 4);
    // The fill was put back to 0.75 just before, so a reset to 0 or a full icon would both be
    // noticed.
    hub->OnInteractDelay.Invoke(0, 0);
    EXPECT_FLOAT_EQ(panel->interactDelayIcon->FillAmount(), 0.75f);
}

TEST_F(InteractPanelTest, EnteringAndLeavingTheNeighboursYardSwapsTheSelfieForThePrankBar) {
    ASSERT_NE(panel, nullptr);
    // Goes in and out twice without showing the HUD again, so each update has to undo the one
    // before it. Nothing is carried here, which the selfie also depends on.
    for (bool inside : {true, false, true, false}) {
        data.AssignIsInNeighbourArea(inside);
        panel->HandleEventUpdate(&data);
        EXPECT_EQ(panel->prankProgressGroup->ActiveSelf(), inside);
        EXPECT_EQ(panel->selfieGroup->ActiveSelf(), !inside);
    }
}

TEST_F(InteractPanelTest, TheClothesAndInteriorButtonsOpenTheirPopups) {
    ASSERT_NE(panel, nullptr);
    // Switched on by hand, because no wardrobe is in focus; this test is about the click, and the
    // table covers when the button appears.
    panel->changeClothesButton->SetActive(true);
    ASSERT_TRUE(game.ui.Click("btnChangeClothes"));
    PopupChangeClothes* clothes = PopupChangeClothes::Instance();
    ASSERT_NE(clothes, nullptr);
    // Opened from the HUD, the popup starts on the mother and as a preview.
    EXPECT_EQ(clothes->Character(), CharacterId::Mother);
    EXPECT_TRUE(clothes->IsPreview());
    clothes->Close();

    panel->generalCustomizeSkinButton->SetActive(true);
    ASSERT_TRUE(game.ui.Click("btnCustomizeInterior"));
    ASSERT_NE(game.gui->GetPanel<PopupCustomizeInterior>(), nullptr);
    // The HUD's button belongs to no particular piece of furniture, so the popup opens without a
    // config.
    EXPECT_EQ(game.gui->GetPanel<PopupCustomizeInterior>()->Config(), nullptr);
}

}  // namespace
