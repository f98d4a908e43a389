/*
 * Checks the widgets that mark world targets on screen, from the arrow geometry up to taps and
 * quest focus. A target asks the manager for a widget through SetIndicator, and stepping the world
 * then places, scales and fades that widget from the target's position relative to the camera. For
 * quest targets the focus quest decides whether the widget and the outline show. A tap goes from
 * the widget's button to a look request and an analytics event, and both need a player in the
 * scene. The fixture supplies the screen size, camera, quest manager and indicator layer that
 * these paths share.
 */
#include "Scripts/UI/Indicators/TargetIndicatorManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Scripts/EventGlobalManager.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Quests/QuestConfig.h"
#include "Scripts/Quests/QuestManager.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "Scripts/UI/Indicators/DeliveryIndicator.h"
#include "Scripts/UI/Indicators/DeliveryIndicatorTarget.h"
#include "Scripts/UI/Indicators/IndicatorTarget.h"
#include "Scripts/UI/Indicators/TargetIndicatorUtils.h"
#include "Scripts/UI/Indicators/WorldIndicatorHelper.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Outline.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/World.h"
#include "services/analytics/SimAnalyticsService.h"
#include "services/registry/ServiceRegistry.h"
#include "support/GameUi.h"

namespace {

using engine::Vec3;

// The arrow sits where the ray from the centre towards the projected point leaves the rectangle.
// For the steep case the offset is 40 across and 1460 up, so the top edge is met at 540 * 40 /
// 1460, about 14.8 pixels right of centre, at 88.431 degrees.
TEST(TargetIndicatorUtilsTest, ArrowPlacementOnTheRectangle) {
    // The second vector holds half extents, so this rectangle covers the whole 1920 by 1080
    // screen.
    const Vec3 center(960, 540, 0), bound(960, 540, 0);
    struct Case {
        const char* name;
        Vec3 screen;
        Vec3 position;
        float degrees;
    };
    const std::vector<Case> cases = {
        {"right", {2500, 540, 5}, {1920, 540, 0}, 0},
        {"left", {-300, 540, 5}, {0, 540, 0}, 180},
        {"above, steep", {1000, 2000, 5}, {960 + 540.0f * 40 / 1460, 1080, 0}, 88.431f},
        {"below", {960 - 100, -2000, 5}, {960 - 540.0f * 100 / 2540, 0, 0}, -92.254f},
        {"corner", {960 + 1920, 540 + 1080, 5}, {1920, 1080, 0}, 29.358f},
        // Behind the camera the projection is mirrored: a point drawn right gets the left edge.
        {"behind, drawn right", {1500, 540, -5}, {0, 540, 0}, 180},
        {"behind, drawn above", {960, 900, -5}, {960, 0, 0}, -90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vec3 position;
        float angle = 0;
        TargetIndicatorUtils::GetArrowIndicatorPositionAndAngle(c.screen, center, bound, position, angle);
        test::ExpectNear(position, c.position, 0.05f);
        // The angle comes back in radians. Taking the remainder by 360 makes equal directions
        // compare equal, so -180 passes where 180 is expected.
        EXPECT_NEAR(std::remainder(angle * TargetIndicatorManager::kRadToDeg - c.degrees, 360.0f), 0, 0.01f);
    }
}

// A gameplay scene's indicator layer over the real content: a camera at the origin looking down
// its forward, a manager with padding and distance scaling, and targets made from the widget template.
class TargetIndicatorTest : public ::testing::Test {
protected:
    TargetIndicatorTest() {
        // The pixel positions in the tests, such as the centre at 960, 540, depend on this size.
        engine::Screen::SetSize(1920, 1080);
        quests = engine::CreateObject("QuestManager")->AddComponent<QuestManager>();
        engine::SceneObject* cam = engine::CreateObject("Main Camera");
        cam->tag = "MainCamera";
        camera = cam->AddComponent<engine::Camera>();
        // With these settings a widget has full size up to a distance of 5 and shrinks to 0.4 at
        // 30 and beyond.
        engine::SceneObject* layer = game.world.Build(std::string(R"({"name": "WorldIndicators",
            "components": [{"type": "UiRect"}, {"type": "UiCanvas"}, {"type": "UiGroup"},
                {"type": "TargetIndicatorManager", "obstacleLayerMask": 1, "minScale": 0.4,
                 "minScaleDistance": 30, "maxScaleDistance": 5}]})"));
        manager = layer->GetComponent<TargetIndicatorManager>();
        game.world.Step();
    }
    // The screen size is static state, so it is put back for tests that expect the headless size.
    ~TargetIndicatorTest() override {
        engine::Screen::SetSize(engine::Screen::kHeadlessWidth, engine::Screen::kHeadlessHeight);
    }

    // The extra text is pasted into the IndicatorTarget's JSON object after its last field, so it
    // must start with a comma when it is not empty.
    IndicatorTarget* MakeTarget(const std::string& name, const Vec3& position, const std::string& extra = "") {
        engine::SceneObject* obj =
            game.world.Build(std::string(R"({"id": "self", "name": ")") + name + R"(", "components": [
            {"type": "Outline"},
            {"type": "IndicatorTarget", "indicatorTemplate": {"$template": "ui/WorldIndicator.json"},
             "hasHighlightObject": true, "highlight": {"$ref": "self/Outline"})" +
                             extra + "}]}");
        obj->GetTransform().SetPosition(position);
        // The outline starts off, so a test that later finds it enabled knows that the target
        // switched it on.
        obj->GetComponent<engine::Outline>()->SetEnabled(false);
        return obj->GetComponent<IndicatorTarget>();
    }
    // A point d in front of the camera, shifted sideways by `side`.
    Vec3 Ahead(float d, float side = 0) const {
        // The offset follows the camera's own axes, and a negative d gives a point behind it.
        const engine::Transform& t = camera->GetTransform();
        return t.Position() + t.Forward() * d + t.Right() * side;
    }
    QuestConfig* Quest(const std::string& name) {
        return game.world.Runtime().GetContent().Load<QuestConfig>("quests/level1.json#" + name);
    }
    QuestStepConfig* Step(const std::string& name) {
        return game.world.Runtime().GetContent().Load<QuestStepConfig>("quests/level1.json#" + name);
    }

    test::GameUi game;
    QuestManager* quests = nullptr;
    engine::Camera* camera = nullptr;
    TargetIndicatorManager* manager = nullptr;
};

// A point counts as on screen only strictly inside the edges and in front of the camera. The flag
// adds the manager's padding, so the same point at y 1000 is inside without it and outside with
// it.
TEST_F(TargetIndicatorTest, OnScreenRectangleIsStrictAndPaddedOnlyForEdgeArrows) {
    manager->SetTopPadding(100);
    EXPECT_FALSE(manager->IsVisibleOnScreen({1920, 540, 5}, false));  // exactly on the edge
    EXPECT_FALSE(manager->IsVisibleOnScreen({0, 540, 5}, false));
    EXPECT_TRUE(manager->IsVisibleOnScreen({1919.5f, 540, 5}, false));
    EXPECT_FALSE(manager->IsVisibleOnScreen({960, 540, -5}, false));  // behind
    EXPECT_FALSE(manager->IsVisibleOnScreen({960, 1000, 5}, true));   // under the top padding
    EXPECT_TRUE(manager->IsVisibleOnScreen({960, 1000, 5}, false));
    // Padding the top alone makes the rectangle shorter and moves its centre down, so both values
    // fall below 540.
    ASSERT_GT(manager->ScreenBound().y, 0);
    EXPECT_LT(manager->ScreenBound().y, 540);
    EXPECT_LT(manager->BoundCenter().y, 540);
}

// The scale is linear between the two distances and clamped outside them. At 17.5, halfway from 5
// to 30, it is halfway from 1 to 0.4, which is 0.7.
TEST_F(TargetIndicatorTest, ScaleFollowsDistance) {
    const std::vector<std::pair<float, float>> table = {{30, 0.4f}, {40, 0.4f}, {5, 1}, {2, 1}, {17.5f, 0.7f}};
    for (auto [d, scale] : table) EXPECT_NEAR(manager->ScaleAt(d), scale, 1e-4) << "at " << d;
}

// Follows one widget drawn on its target and one drawn as an edge arrow through placement,
// blocking, leaving the screen and release.
TEST_F(TargetIndicatorTest, DrawnWidgetsFollowTheirTargets) {
    IndicatorTarget* ahead = MakeTarget("Ahead", Ahead(30));
    IndicatorTarget* behind = MakeTarget("Behind", Ahead(-10, 3));
    ahead->SetIndicator(true);
    behind->SetIndicator(true);
    ahead->SetIndicator(true);  // twice keeps one widget
    EXPECT_EQ(manager->Count(), 2);
    // The widgets get their place, scale and alpha during a world step, so none of these is read
    // before it.
    game.world.Step();

    Indicator* onScreen = ahead->CurrentIndicator();
    ASSERT_NE(onScreen, nullptr);
    test::ExpectNear(onScreen->GetTransform().Position(), {960, 540, 0}, 0.5f);
    EXPECT_TRUE(onScreen->onScreenIndicator->ActiveInHierarchy());
    // The target is 30 away, the distance at which the scale reaches its minimum.
    EXPECT_NEAR(onScreen->GetTransform().LocalScale().x, 0.4f, 1e-3);
    EXPECT_EQ(onScreen->Alpha(), 1);
    ASSERT_TRUE(onScreen->ring && onScreen->outline);
    EXPECT_TRUE(onScreen->ring->ActiveSelf());
    EXPECT_FALSE(onScreen->outline->ActiveSelf());

    // Behind and to the right: the projection lands left of centre, mirrored, so the arrow goes
    // to the right edge, the side the player has to turn to.
    Indicator* arrow = behind->CurrentIndicator();
    EXPECT_LT(camera->WorldToScreenPoint(behind->GetTransform().Position()).x, 960);
    EXPECT_TRUE(arrow->offScreenIndicator->ActiveInHierarchy());
    EXPECT_FALSE(arrow->onScreenIndicator->ActiveInHierarchy());
    EXPECT_NEAR(arrow->GetTransform().Position().x, 1920, 0.5f);
    EXPECT_NEAR(arrow->GetTransform().Position().y, 540, 0.5f);
    // An angle of 0 points right, matching the edge the arrow sits on.
    EXPECT_NEAR(arrow->offScreenRotate->GetTransform().LocalEulerAngles().z, 0, 0.5f);

    // Something between camera and target dims the widget.
    engine::SceneObject* wall = engine::CreateObject("Wall");
    // At 15 the wall stands halfway to the target at 30 and across the line of sight. Its layer is
    // left as created, which the manager's mask of 1 has to cover for the widget to dim.
    wall->GetTransform().SetPosition(Ahead(15));
    wall->AddComponent<engine::BoxCollider>()->size = {4, 4, 0.5f};
    game.world.Step(2);
    EXPECT_NEAR(onScreen->Alpha(), Indicator::kFadedAlpha, 1e-4);
    // and shows the ring as its outline alone, the icon hidden.
    EXPECT_FALSE(onScreen->ring->ActiveSelf());
    EXPECT_TRUE(onScreen->outline->ActiveSelf());
    ASSERT_FALSE(onScreen->icons.empty());
    EXPECT_FALSE(onScreen->icons[0]->Object().ActiveSelf());

    // Without an edge arrow a target that leaves the screen keeps its widget at alpha 0.
    ahead->NeedOffscreenIndicator = false;
    ahead->GetTransform().SetPosition(Ahead(-10));
    game.world.Step();
    // The widget is the same object as before, so leaving the screen hides it without giving it
    // back.
    EXPECT_EQ(ahead->CurrentIndicator(), onScreen);
    EXPECT_EQ(onScreen->Alpha(), 0);

    // Switching a target off takes its widget out of the count and clears the target's pointer,
    // and the widget's object itself is left inactive.
    behind->SetIndicator(false);
    EXPECT_EQ(manager->Count(), 1);
    EXPECT_EQ(behind->CurrentIndicator(), nullptr);
    EXPECT_FALSE(arrow->Object().ActiveSelf());
}

// Bottle belongs to make_milk and Flowers to water_flowers, while Loose is a quest target without
// a step. The focus is set before the targets ask for widgets, so SetIndicator must apply the
// current focus and not wait for the next change.
TEST_F(TargetIndicatorTest, QuestTargetsShowOnlyForTheFocusQuest) {
    quests->AddQuest(Quest("make_milk"), false);
    quests->AddQuest(Quest("water_flowers"), false);
    quests->UpdateFocusQuest(Quest("make_milk"));
    IndicatorTarget* milk = MakeTarget("Bottle", Ahead(10), R"(, "isQuestTarget": true,
        "stepConfig": {"$asset": "quests/level1.json#wash_milk_bottle"})");
    IndicatorTarget* flowers = MakeTarget("Flowers", Ahead(10, 2), R"(, "isQuestTarget": true,
        "stepConfig": {"$asset": "quests/level1.json#water_the_flowers"})");
    IndicatorTarget* loose = MakeTarget("Loose", Ahead(10, -2), R"(, "isQuestTarget": true)");
    int highlightEvents = 0;
    // The counter's address is also the key under which the listener is later removed.
    EventGlobalManager::Instance()->onIndicatorTargetHighlightingObject.Add(&highlightEvents,
                                                                            [&highlightEvents] { ++highlightEvents; });
    milk->SetIndicator(true);
    flowers->SetIndicator(true);
    loose->SetIndicator(true);
    // The pointer is used without a check because a target hidden by the focus still keeps its
    // widget.
    auto shown = [](IndicatorTarget* t) { return t->CurrentIndicator()->Object().ActiveSelf(); };
    auto outlined = [](IndicatorTarget* t) { return t->highlight->Enabled(); };
    EXPECT_TRUE(shown(milk));
    EXPECT_TRUE(outlined(milk));
    EXPECT_FALSE(shown(flowers));
    EXPECT_FALSE(outlined(flowers));
    // Of the three targets switched on, only one announced a highlight.
    EXPECT_EQ(highlightEvents, 1);

    quests->UpdateFocusQuest(Quest("water_flowers"));
    EXPECT_FALSE(shown(milk));
    EXPECT_FALSE(outlined(milk));
    EXPECT_TRUE(shown(flowers));
    EXPECT_TRUE(outlined(flowers));
    EXPECT_TRUE(shown(loose));  // no step: keeps its state

    // Having no focus quest hides even the target without a step, which a change from one quest to
    // another leaves alone.
    quests->UpdateFocusQuest(nullptr);
    for (IndicatorTarget* t : {milk, flowers, loose}) {
        EXPECT_FALSE(shown(t)) << t->Object().name;
        EXPECT_FALSE(outlined(t)) << t->Object().name;
    }
    quests->UpdateFocusQuest(Quest("make_milk"));
    EXPECT_TRUE(shown(milk));
    EXPECT_TRUE(outlined(milk));
    // The hub outlives this test, and the listener refers to a local counter, so it is removed
    // before the counter goes.
    EventGlobalManager::Instance()->onIndicatorTargetHighlightingObject.Remove(&highlightEvents);
}

// The request must carry the target's world position and not the widget's place on screen.
TEST_F(TargetIndicatorTest, TappingAnIndicatorAsksThePlayerToLookAtTheTarget) {
    engine::CreateObject("Player")->AddComponent<Player>();
    const Vec3 where = Ahead(12, 1);
    IndicatorTarget* target = MakeTarget("Phone", where);
    target->SetIndicator(true);
    game.world.Step();
    std::vector<Vec3> requests;
    WorldIndicatorHelper::OnLookAtRequest().Add(&requests, [&requests](Vec3 p) { requests.push_back(p); });
    // The step before this has placed the widget. The click is limited to this target's widget and
    // finds the button by name.
    ASSERT_TRUE(game.ui.Click("btnIndicator", &target->CurrentIndicator()->Object()));
    WorldIndicatorHelper::OnLookAtRequest().Remove(&requests);
    ASSERT_EQ(requests.size(), 1u);
    test::ExpectNear(requests[0], where);
}

// The focus quest and the target's step supply the two values of the event, and one tap must send
// exactly one event.
TEST_F(TargetIndicatorTest, TappingAQuestTargetsIndicatorReportsItsQuestAndStep) {
    engine::CreateObject("Player")->AddComponent<Player>();
    quests->AddQuest(Quest("make_milk"), false);
    quests->UpdateFocusQuest(Quest("make_milk"));
    IndicatorTarget* target = MakeTarget("Bottle", Ahead(10), R"(, "isQuestTarget": true,
        "stepConfig": {"$asset": "quests/level1.json#fill_milk_bottle"})");
    target->SetIndicator(true);
    game.world.Step();
    ASSERT_TRUE(game.ui.Click("btnIndicator", &target->CurrentIndicator()->Object()));
    auto* analytics = services::ServiceRegistry::Current().Find<services::SimAnalyticsService>();
    ASSERT_NE(analytics, nullptr);
    const auto events = analytics->EventsNamed("indicator_click");
    ASSERT_EQ(events.size(), 1u);
    // The parameters are found by position, quest first and step second, and only their values are
    // compared. The step is sent as the integer 1, not as its name.
    EXPECT_EQ(events[0].params[0].value, (services::EventParam{"quest", std::string("make_milk")}).value);
    EXPECT_EQ(events[0].params[1].value, (services::EventParam{"step", int64_t{1}}).value);
}

// In a scene with no player (a menu, a minigame) a tap turns nothing and reports nothing.
TEST_F(TargetIndicatorTest, WithoutAPlayerATapSendsNoClickAndAsksNoLook) {
    // The setup matches the test above except for the player, so the player alone accounts for the
    // different result.
    quests->AddQuest(Quest("make_milk"), false);
    quests->UpdateFocusQuest(Quest("make_milk"));
    IndicatorTarget* target = MakeTarget("Bottle", Ahead(10), R"(, "isQuestTarget": true,
        "stepConfig": {"$asset": "quests/level1.json#fill_milk_bottle"})");
    target->SetIndicator(true);
    game.world.Step();
    int requests = 0;
    WorldIndicatorHelper::OnLookAtRequest().Add(&requests, [&requests](Vec3) { ++requests; });
    // The button still takes the tap, which shows that the empty results below do not come from a
    // missed click.
    ASSERT_TRUE(game.ui.Click("btnIndicator", &target->CurrentIndicator()->Object()));
    WorldIndicatorHelper::OnLookAtRequest().Remove(&requests);
    EXPECT_EQ(requests, 0);
    auto* analytics = services::ServiceRegistry::Current().Find<services::SimAnalyticsService>();
    ASSERT_NE(analytics, nullptr);
    EXPECT_TRUE(analytics->EventsNamed("indicator_click").empty());
}

TEST_F(TargetIndicatorTest, WithoutAManagerNothingHappens) {
    IndicatorTarget* target = MakeTarget("Lonely", Ahead(5));
    // The manager is destroyed after the target is built, so SetIndicator must cope with a manager
    // that has gone.
    engine::DestroyImmediate(&manager->Object());
    target->SetIndicator(true);
    EXPECT_EQ(target->CurrentIndicator(), nullptr);
}

}  // namespace

namespace {

// The slider shows elapsed time divided by the delivery time, so 5 of 10 seconds gives about 0.5.
TEST_F(TargetIndicatorTest, ADeliveryFillsThePhonesSliderOverItsTime) {
    engine::SceneObject* phone = game.world.Build(std::string(R"({"name": "Phone", "components": [
        {"type": "DeliveryIndicatorTarget", "indicatorTemplate": {"$template": "ui/DeliveryIndicator.json"}}]})"));
    auto* target = phone->GetComponent<DeliveryIndicatorTarget>();
    // This call leaves nothing behind for a later widget, which is why the time is given again
    // once the indicator exists.
    target->InitTime(10);  // no indicator yet: nothing
    target->SetIndicator(true);
    target->InitTime(10);
    auto* widget = dynamic_cast<DeliveryIndicator*>(target->CurrentIndicator());
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->slider->Value(), 0);
    game.ui.AdvanceGame(5);
    EXPECT_NEAR(widget->slider->Value(), 0.5f, 0.03f);
    // This makes 10.1 s in all, past the end of the delivery, and the value must stop at exactly
    // 1.
    game.ui.AdvanceGame(5.1);
    EXPECT_EQ(widget->slider->Value(), 1);
    // A new delivery starts over.
    target->InitTime(4);
    EXPECT_EQ(widget->slider->Value(), 0);
    game.ui.AdvanceGame(2);
    // It is 2 of 4 seconds now, so the new length has replaced the old 10.
    EXPECT_NEAR(widget->slider->Value(), 0.5f, 0.03f);
}

}  // namespace
