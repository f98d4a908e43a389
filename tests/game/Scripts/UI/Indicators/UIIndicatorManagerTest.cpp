/*
 * Checks the pointer that leads the player to a UI element, along with the helper, badge and
 * tutorial highlight that go with it. Elements are registered with the manager, optionally under a
 * quest step, and the focus quest decides which registration the pointer follows. The pointer
 * belongs to the GUI, so tests change the focus or the elements, step the world and then read
 * whether it shows and which way it looks. The tutorial test joins this to the world indicators by
 * lighting a target's widget until it is tapped.
 */
#include "Scripts/UI/Indicators/UIIndicatorManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Scripts/Quests/QuestConfig.h"
#include "Scripts/Quests/QuestManager.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "Scripts/UI/Indicators/Indicator.h"
#include "Scripts/UI/Indicators/IndicatorTarget.h"
#include "Scripts/UI/Indicators/TargetIndicatorManager.h"
#include "Scripts/UI/Indicators/UIIndicatorBasic.h"
#include "Scripts/UI/Indicators/UIIndicatorHelper.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/World.h"
#include "support/GameUi.h"

namespace {

using engine::Vec3;

// The GUI's UI pointer and dim overlay from the content, a quest manager, and a world-indicator
// layer with a camera, as in the gameplay scene.
class UiPointerTest : public ::testing::Test {
protected:
    UiPointerTest() {
        engine::Screen::SetSize(1920, 1080);
        quests = engine::CreateObject("QuestManager")->AddComponent<QuestManager>();
        engine::SceneObject* cam = engine::CreateObject("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<engine::Camera>();
        game.world.Build(std::string(R"({"name": "WorldIndicators", "components": [{"type": "UiRect"},
            {"type": "UiCanvas"}, {"type": "UiGroup"}, {"type": "TargetIndicatorManager"}]})"));
        manager = game.gui->GetUIIndicatorManager();
        game.world.Step();
    }
    ~UiPointerTest() override {
        engine::Screen::SetSize(engine::Screen::kHeadlessWidth, engine::Screen::kHeadlessHeight);
    }
    // The element is parented to the screen layer without keeping its world position. A negative x
    // puts it on the left half and a positive x on the right, which decides the look of the
    // pointer.
    engine::UiRect* Element(const std::string& name, float x) {
        engine::SceneObject* obj =
            game.world.Build(std::string(R"({"name": ")") + name + R"(", "components": [{"type": "UiRect"}]})");
        obj->GetTransform().SetParent(&game.gui->layerScreen->GetTransform(), false);
        auto* rect = obj->GetComponent<engine::UiRect>();
        rect->SetAnchoredPosition({x, 0});
        return rect;
    }
    QuestConfig* Quest(const std::string& name) {
        return game.world.Runtime().GetContent().Load<QuestConfig>("quests/level1.json#" + name);
    }
    QuestStepConfig* Step(const std::string& name) {
        return game.world.Runtime().GetContent().Load<QuestStepConfig>("quests/level1.json#" + name);
    }
    UIPointerController& Pointer() { return *manager->pointerController; }
    // False covers both the right look and no look at all, so it does not prove by itself that the
    // pointer shows.
    bool LooksLeft() { return Pointer().left->ActiveSelf() && !Pointer().right->ActiveSelf(); }

    test::GameUi game;
    QuestManager* quests = nullptr;
    UIIndicatorManager* manager = nullptr;
};

// Two rules pick the element: a new request takes the pointer at once, while a focus update goes
// back to the earliest registration of that quest that is still alive.
TEST_F(UiPointerTest, ThePointerFollowsTheFirstLiveElementOfTheFocusQuest) {
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(Pointer().IsShowing());  // hidden by the GUI's start
    quests->AddQuest(Quest("make_milk"), false);
    quests->AddQuest(Quest("tidy_living_room"), false);
    quests->UpdateFocusQuest(Quest("make_milk"));  // the quest list's choice
    engine::UiRect* first = Element("First", -300);
    engine::UiRect* second = Element("Second", 400);
    manager->ShowIndicator(first, Step("wash_milk_bottle"));
    manager->ShowIndicator(second, Step("fill_milk_bottle"));
    // The step belongs to the other quest. Since the element is already registered, the call
    // neither adds an entry nor takes the pointer from the second element.
    manager->ShowIndicator(first, Step("pick_up_toy_car"));  // keeps its first step
    EXPECT_EQ(manager->Registrations(), 2);
    game.world.Step(2);
    EXPECT_TRUE(Pointer().IsShowing());
    EXPECT_FALSE(LooksLeft());  // the last request wins: the second element, on the right half
    // The quest is the same as before, so even setting the same focus again makes the manager
    // choose anew.
    quests->UpdateFocusQuest(Quest("make_milk"));
    game.world.Step(2);
    EXPECT_TRUE(LooksLeft());  // a focus change picks the first registered

    engine::Destroy(&first->Object());
    // The step lets the destruction take effect before the focus update looks for a live element.
    game.world.Step();
    quests->UpdateFocusQuest(Quest("make_milk"));
    game.world.Step(2);
    EXPECT_EQ(manager->Registrations(), 1);
    EXPECT_TRUE(Pointer().IsShowing());
    EXPECT_FALSE(LooksLeft());  // the second element is on the right half

    // The refused step was the only one from this quest, so nothing matches and the pointer hides
    // without a world step.
    quests->UpdateFocusQuest(Quest("tidy_living_room"));
    EXPECT_FALSE(Pointer().IsShowing());
}

// The element is registered without a step and no quest exists, yet the pointer still shows.
// Nobody asks for it to be hidden later, so the pointer has to notice the loss of its target
// during a step.
TEST_F(UiPointerTest, AFollowedTargetThatIsDestroyedHidesThePointer) {
    engine::UiRect* element = Element("Gone", -200);
    manager->ShowIndicator(element);
    game.world.Step(2);
    ASSERT_TRUE(Pointer().IsShowing());
    engine::Destroy(&element->Object());
    game.world.Step(2);
    EXPECT_FALSE(Pointer().IsShowing());
}

// The focus is tried on both quests. Only make_milk, the quest of the first step, brings up the
// pointer, so the second call changed nothing.
TEST_F(UiPointerTest, AnElementRegisteredAgainForAnotherQuestKeepsItsFirstStep) {
    quests->AddQuest(Quest("make_milk"), false);
    quests->AddQuest(Quest("tidy_living_room"), false);
    engine::UiRect* element = Element("Tab", 300);
    manager->ShowIndicator(element, Step("wash_milk_bottle"));
    manager->ShowIndicator(element, Step("pick_up_toy_car"));
    EXPECT_EQ(manager->Registrations(), 1);
    quests->UpdateFocusQuest(Quest("tidy_living_room"));
    game.world.Step(2);
    EXPECT_FALSE(Pointer().IsShowing());
    quests->UpdateFocusQuest(Quest("make_milk"));
    game.world.Step(2);
    EXPECT_TRUE(Pointer().IsShowing());
}

TEST_F(UiPointerTest, TheHudsSelfieAndClothesButtonsCanBePointedAt) {
    engine::SceneObject* hud =
        engine::Instantiate(game.world.Runtime().GetContent().LoadTemplate("ui/PlayScreen.json"));
    std::vector<std::string> named;
    // Passing true includes inactive children, so a button that starts hidden is found too.
    for (UIIndicatorHelper* helper : hud->GetComponentsInChildren<UIIndicatorHelper>(true)) {
        named.push_back(helper->Object().name);
    }
    // Sorting keeps the comparison independent of the order of the hierarchy.
    std::sort(named.begin(), named.end());
    EXPECT_EQ(named, (std::vector<std::string>{"btnChangeClothes", "btnSelfie"}));
}

// The helper keeps its own list of steps and mirrors it in the manager while its object is active.
// A repeated step and a null step add nothing.
TEST_F(UiPointerTest, AHelperRegistersItsElementWhileEnabled) {
    quests->AddQuest(Quest("make_milk"), false);
    quests->UpdateFocusQuest(Quest("make_milk"));
    engine::UiRect* element = Element("Tab", 200);
    auto* helper = element->Object().AddComponent<UIIndicatorHelper>();
    helper->ShowIndicator(Step("add_milk_powder"));
    helper->ShowIndicator(Step("add_milk_powder"));
    helper->ShowIndicator(nullptr);
    EXPECT_EQ(helper->Steps().size(), 1u);
    EXPECT_EQ(manager->Registrations(), 1);
    // Turning the element off drops the registration but not the helper's steps, so turning it on
    // again registers the element without a new request.
    element->Object().SetActive(false);
    EXPECT_EQ(manager->Registrations(), 0);
    EXPECT_FALSE(Pointer().IsShowing());
    element->Object().SetActive(true);
    EXPECT_EQ(manager->Registrations(), 1);
    // Removing the last step also ends the registration, although the element is still active.
    helper->HideIndicator(Step("add_milk_powder"));
    EXPECT_TRUE(helper->Steps().empty());
    EXPECT_EQ(manager->Registrations(), 0);
}

// The first call adds a copy under the element, and later calls only switch that child on and off,
// so the child count stays at 1.
TEST_F(UiPointerTest, ABadgeIsMadeOnceAndSwitched) {
    engine::UiRect* element = Element("Item", 0);
    auto* badge = element->Object().AddComponent<UIIndicatorBasic>();
    engine::SceneObject* proto = engine::CreateObject("Badge");
    // The template is inactive, so showing the badge has to turn the copy on as well as make it.
    proto->SetActive(false);
    badge->indicatorTemplate = proto;
    badge->ShowIndicator();
    badge->ShowIndicator();
    EXPECT_EQ(element->GetTransform().ChildCount(), 1);
    EXPECT_TRUE(element->GetTransform().GetChild(0)->Object().ActiveSelf());
    badge->HideIndicator();
    EXPECT_FALSE(element->GetTransform().GetChild(0)->Object().ActiveSelf());
    badge->ShowIndicator();
    EXPECT_EQ(element->GetTransform().ChildCount(), 1);
}

// Auto picks a side from x, and 0 counts as left. An explicit mode overrides the position, so the
// same point can look right.
TEST_F(UiPointerTest, AtTheMiddleTheAutoLookIsTheLeftOne) {
    Pointer().ShowPointerDirection({0, 0}, PointerPositionMode::Auto);
    EXPECT_TRUE(LooksLeft());
    Pointer().ShowPointerDirection({0, 0}, PointerPositionMode::Right);
    EXPECT_FALSE(LooksLeft());
}

// Lighting a target turns on the dim overlay, changes the sorting of both indicator canvases and
// brings up the pointer. A single tap on the lit widget has to undo the overlay, the pointer and
// the raised order, and forget the widget.
TEST_F(UiPointerTest, TheTutorialTargetIsLitUntilItsIndicatorIsTapped) {
    game.gui->ShowTutTargetIndicator();  // nothing on screen: nothing changes
    EXPECT_FALSE(game.gui->fadeOverlay->ActiveSelf());
    EXPECT_EQ(game.gui->TutIndicator(), nullptr);

    engine::SceneObject* obj = game.world.Build(std::string(R"({"name": "Bottle", "components": [
        {"type": "IndicatorTarget", "indicatorTemplate": {"$template": "ui/WorldIndicator.json"}}]})"));
    engine::Camera* cam = engine::Camera::Main();
    // The target is placed 5 in front of the main camera so that its widget is on screen, which
    // the first call lacked.
    obj->GetTransform().SetPosition(cam->GetTransform().Position() + cam->GetTransform().Forward() * 5.0f);
    obj->GetComponent<IndicatorTarget>()->SetIndicator(true);
    game.world.Step(2);

    game.gui->ShowTutTargetIndicator();
    Indicator* lit = game.gui->TutIndicator();
    ASSERT_NE(lit, nullptr);
    EXPECT_TRUE(game.gui->fadeOverlay->ActiveSelf());
    EXPECT_TRUE(game.gui->targetIndicatorCanvas->overrideSorting);
    EXPECT_EQ(game.gui->uiIndicatorCanvas->sortingOrder, GUIManager::kTutUiIndicatorOrder);
    game.world.Step(2);
    EXPECT_TRUE(Pointer().IsShowing());

    // The click event is raised directly, so the result does not depend on what lies over the
    // button.
    lit->IndicatorButton->onClick.Invoke();
    EXPECT_FALSE(game.gui->fadeOverlay->ActiveSelf());
    EXPECT_FALSE(Pointer().IsShowing());
    EXPECT_EQ(game.gui->uiIndicatorCanvas->sortingOrder, GUIManager::kUiIndicatorOrder);
    EXPECT_EQ(game.gui->TutIndicator(), nullptr);
    // The overlay is turned on by hand so that a listener left over from the highlight would show
    // itself by turning it off again.
    game.gui->ToggleFadeOverlay(true);
    lit->IndicatorButton->onClick.Invoke();  // the highlight's listener is gone
    EXPECT_TRUE(game.gui->fadeOverlay->ActiveSelf());
}

}  // namespace
