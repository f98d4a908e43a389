/*
 * Feeds scripted pointer events into small UI trees and checks which element takes them, given
 * sibling order, canvas sorting, groups, masks, scroll views and a camera. The tests place rects
 * on a 1920 x 1080 screen, tap points in screen pixels, and read click counters or button state.
 * Pointer events queued through Scripted take effect on the next world step, so a test steps
 * before it looks at the result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/content/Fields.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenCamera.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiMask.h"
#include "engine/ui/UiScrollView.h"
#include "support/TestWorld.h"
#include "support/UiKit.h"

using namespace engine;

// A component content wires a button to.
class UiTestCounter : public Component {
public:
    int hits = 0;
    void Hit() { ++hits; }
    // Content finds the method by this string; the onClick entry in the JSON test below has to
    // spell it the same way.
    static void Describe(Fields<UiTestCounter>& f) { f.Method("Hit", &UiTestCounter::Hit); }
};
ENGINE_REGISTER(UiTestCounter);

namespace {

// Adds nothing to the base, which supplies the world, canvas, Tap and Scripted that the tests use.
class EventSystemTest : public test::UiFixture {};

// Front sits on the panel and overlaps back at the tapped centre; the panel is the later sibling,
// so front gets the tap unless the case's setup changes that. The two counts tell a swallowed
// press (0, 0) from one that passes through (0, 1).
TEST_F(EventSystemTest, GroupsDecideWhetherAButtonUnderThemIsClickedOrPassedThrough) {
    struct Case {
        const char* name;
        std::function<void(UiRect& panel)> setup;
        int frontClicks, backClicks;
    };
    const Case cases[] = {
        {"no group", [](UiRect&) {}, 1, 0},
        {"not interactable: the press is taken and does nothing",
         [](UiRect& p) { p.Object().AddComponent<UiGroup>()->interactable = false; }, 0, 0},
        {"not blocking raycasts: the press goes through to what is behind",
         [](UiRect& p) { p.Object().AddComponent<UiGroup>()->blocksRaycasts = false; }, 0, 1},
        {"a disabled group changes nothing",
         [](UiRect& p) {
             // The flag is set before the group is disabled, so a disabled group that was still
             // honoured would give 0 front clicks, as in the second case.
             auto* g = p.Object().AddComponent<UiGroup>();
             g->interactable = false;
             g->SetEnabled(false);
         },
         1, 0},
        {"faded out but blocking", [](UiRect& p) { p.Object().AddComponent<UiGroup>()->alpha = 0; }, 1, 0},
        {"a blocker above takes the press",
         [](UiRect& p) {
             test::MakeRect(p.ParentRect(), "blocker", {0, 0}, {1920, 1080})->Object().AddComponent<UiImage>();
         },
         0, 0},
    };
    for (const Case& c : cases) {
        test::CountingButton back, front;
        test::MakeButton(canvas, "back", {0, 0}, {300, 300}, back);
        UiRect* panel = test::MakeRect(canvas, "panel", {0, 0}, {400, 400});
        test::MakeButton(panel, "front", {0, 0}, {100, 100}, front);
        c.setup(*panel);
        Tap({960, 540});
        EXPECT_EQ(front.clicks, c.frontClicks) << c.name;
        EXPECT_EQ(back.clicks, c.backClicks) << c.name;
        for (const auto& child : canvas->Object().Children()) Destroy(child.get());
        world.Step();
    }
}

// Around the centre, first covers x 860 to 1060 and second 910 to 1110, so 960 lies in both and
// 1085 in second alone.
TEST_F(EventSystemTest, TheTopMostOfOverlappingButtonsGetsTheClick) {
    test::CountingButton first, second;
    test::MakeButton(canvas, "first", {0, 0}, {200, 200}, first);
    test::MakeButton(canvas, "second", {50, 0}, {200, 200}, second);
    Tap({960, 540});
    EXPECT_EQ(second.clicks, 1);  // the later sibling is drawn on top
    EXPECT_EQ(first.clicks, 0);

    second.button->GetTransform().SetAsFirstSibling();
    Tap({960, 540});
    EXPECT_EQ(first.clicks, 1);
    Tap({1085, 540});  // only the second covers this point
    EXPECT_EQ(second.clicks, 2);
}

TEST_F(EventSystemTest, CanvasSortingOrderAndNestedOwnSortingPutWholeTreesOnTop) {
    test::CountingButton low, high, nested;
    UiCanvas* popups = test::MakeCanvas("Popups", 10);
    test::MakeButton(popups, "high", {0, 0}, {200, 200}, high);
    test::MakeButton(canvas, "low", {0, 0}, {200, 200}, low);  // made later, but sorted lower
    Tap({960, 540});
    EXPECT_EQ(high.clicks, 1);
    EXPECT_EQ(low.clicks, 0);

    // A canvas nested in the low tree with its own sorting rises above the popups.
    UiRect* holder = test::MakeRect(canvas, "indicator", {0, 0}, {200, 200});
    auto* own = holder->Object().AddComponent<UiCanvas>();
    test::MakeButton(holder, "nested", {0, 0}, {50, 50}, nested);
    // Without the override the nested canvas ranks with the tree that holds it; with it, 20 is
    // compared with the popups' 10.
    own->overrideSorting = true;
    own->sortingOrder = 20;
    Tap({960, 540});
    EXPECT_EQ(nested.clicks, 1);
    own->overrideSorting = false;  // back inside the low tree
    Tap({960, 540});
    EXPECT_EQ(high.clicks, 2);
}

TEST_F(EventSystemTest, ADragThatStartsOnAScrollViewScrollsItAndDoesNotClickTheButtonInside) {
    // A 400 x 300 viewport with 1000 units of content, its top at the view's top.
    UiRect* view = test::MakeRect(canvas, "list", {0, 0}, {400, 300});
    view->Object().AddComponent<UiImage>();
    view->Object().AddComponent<UiMask>();
    auto* scroll = view->Object().AddComponent<UiScrollView>();
    scroll->horizontal = false;
    UiRect* content = test::MakeRect(view, "content", {0, 0}, {0, 1000}, {0, 1}, {0.5f, 1});
    content->SetAnchors({0, 1}, {1, 1});
    scroll->content = content;
    test::CountingButton row;
    test::MakeButton(content, "row", {0, -50}, {300, 80}, row);
    row.button->GetComponent<UiRect>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    world.Step();
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);

    const Vec2 start = test::CenterOf(row.button->GetComponent<UiRect>());
    Tap(start);
    EXPECT_EQ(row.clicks, 1);  // a plain tap still clicks

    Scripted().Drag(start, start + Vec2(0, 150), 10);
    world.Step(11);  // pressed, then ten moves of 15
    // The drag has taken the press over from the button, which is why the release further down
    // adds no click.
    EXPECT_FALSE(row.button->IsPressed());
    // The drag starts once the pointer is 10 pixels out, so the content follows 135 of the 150.
    const float afterDrag = content->AnchoredPosition().y;
    // The first move of 15 crosses the threshold and is used up; the nine after it give 9 x 15 =
    // 135.
    EXPECT_NEAR(afterDrag, 135, 1e-3f);
    EXPECT_GT(scroll->Velocity().y, 100);
    world.Step();  // released
    EXPECT_EQ(row.clicks, 1);

    world.Step(10);  // it glides on after the release, slowing down
    EXPECT_GT(content->AnchoredPosition().y, afterDrag + 20);
    // Ten seconds is long enough for the glide to die out; the position then lies strictly between
    // the ends, so it stopped by slowing down and not by reaching the bottom of the 700 units of
    // travel (1000 - 300).
    world.StepSeconds(10);
    EXPECT_EQ(scroll->Velocity(), Vec2(0, 0));
    EXPECT_GT(scroll->VerticalNormalizedPosition(), 0);
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 1);

    // Rows scrolled out of the view are clipped by its mask.
    content->SetAnchoredPosition({0, 0});
    test::CountingButton below;
    // Centred 400 below the top of a view 300 high, it spans 360 to 440 and lies wholly outside
    // the mask, though its centre is still on the screen.
    test::MakeButton(content, "below", {0, -400}, {300, 80}, below);
    below.button->GetComponent<UiRect>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    Tap(test::CenterOf(below.button->GetComponent<UiRect>()));
    EXPECT_EQ(below.clicks, 0);
}

TEST_F(EventSystemTest, ReleasingAwayFromThePressedButtonDoesNotClickIt) {
    test::CountingButton b;
    test::MakeButton(canvas, "b", {0, 0}, {100, 100}, b);
    Scripted().PointerDown({960, 540});
    world.Step();
    EXPECT_TRUE(b.button->IsPressed());
    Scripted().PointerUp({1200, 540});
    world.Step();
    EXPECT_FALSE(b.button->IsPressed());
    EXPECT_EQ(b.clicks, 0);
}

TEST_F(EventSystemTest, RaycastListsEverythingUnderAPointTopFirstAndTellsIfThePointerIsOverUi) {
    UiRect* back = test::MakeRect(canvas, "back", {0, 0}, {400, 400});
    back->Object().AddComponent<UiImage>();
    UiRect* front = test::MakeRect(back, "front", {0, 0}, {100, 100});
    front->Object().AddComponent<UiImage>();
    UiRect* glass = test::MakeRect(canvas, "glass", {0, 0}, {100, 100});
    glass->Object().AddComponent<UiImage>()->raycastTarget = false;

    const auto& es = EventSystem::Get();
    const auto hits = es.RaycastAll({960, 540});
    // Glass is drawn last yet is no raycast target, which leaves two hits; a child lies above its
    // parent, so front comes first.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object, &front->Object());
    EXPECT_EQ(hits[1].object, &back->Object());
    EXPECT_TRUE(es.RaycastAll({10, 10}).empty());

    Scripted().PointerMove({960, 540});
    world.Step();
    EXPECT_TRUE(es.IsPointerOverUi());
    back->Object().AddComponent<UiGroup>()->blocksRaycasts = false;
    // No step in between: the answer follows the group at once, and the group on back also covers
    // its child front.
    EXPECT_FALSE(es.IsPointerOverUi());
}

TEST_F(EventSystemTest, AButtonBuiltFromContentCallsTheMethodItIsWiredTo) {
    SceneObject* menu = world.Build(std::string(R"({"name": "Menu", "components": [
        {"type": "UiRect"}, {"type": "UiCanvas", "sortingOrder": 5}, {"type": "UiTestCounter", "id": "counter"}],
      "children": [{"name": "Play", "components": [
        {"type": "UiRect", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
         "anchoredPosition": [-10, 10], "sizeDelta": [200, 80]},
        {"type": "UiImage", "sprite": "button_play", "color": "#FF8800"},
        {"type": "UiButton", "onClick": [{"target": {"$ref": "counter"}, "method": "Hit"}]}]}]})"));
    // Anchored and pivoted at the bottom right, the button spans x 1710 to 1910 and y 10 to 90;
    // 1820 hits it and the later tap at 1670 misses.
    Tap({1920 - 100, 50});
    EXPECT_EQ(menu->GetComponent<UiTestCounter>()->hits, 1);
    Tap({1920 - 250, 50});
    EXPECT_EQ(menu->GetComponent<UiTestCounter>()->hits, 1);
}

// Looks straight down +z from z = -10, one world unit per 100 pixels, centred on the screen.
class FlatCamera : public Component, public ScreenCamera {
public:
    // Must stay the inverse of ScreenPointToRay: the sign's (2, 1, 5) maps to (1160, 640), and
    // that pixel's ray starts at (2, 1, -10) and runs along +z back to it.
    Vec3 WorldToScreenPoint(const Vec3& w) const override { return {960 + w.x * 100, 540 + w.y * 100, w.z + 10}; }
    void ScreenPointToRay(Vec2 s, Vec3& origin, Vec3& direction) const override {
        origin = Vec3((s.x - 960) / 100, (s.y - 540) / 100, -10);
        direction = Vec3(0, 0, 1);
    }
};

TEST_F(EventSystemTest, AWorldCanvasIsHitThroughItsCamera) {
    auto* camera = CreateObject("camera")->AddComponent<FlatCamera>();
    SceneObject* sign = CreateObject("sign");
    // Kept inactive while it is put together, so the canvas has its mode and camera before it
    // becomes active.
    sign->SetActive(false);
    sign->GetTransform().SetPosition({2, 1, 5});
    sign->GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});  // 100 canvas units a metre
    auto* rect = sign->AddComponent<UiRect>();
    auto* world3d = sign->AddComponent<UiCanvas>();
    world3d->mode = CanvasMode::World;
    world3d->worldCamera = camera;
    sign->SetActive(true);
    rect->SetSizeDelta({100, 100});
    test::CountingButton b;
    test::MakeButton(world3d, "b", {0, 0}, {50, 50}, b);

    Tap({960 + 200, 540 + 100});  // the sign's centre through the camera
    EXPECT_EQ(b.clicks, 1);
    // The sign is 100 units x 0.01 = 1 world unit, or 100 pixels, wide and the button half that:
    // 40 pixels from the centre is within the sign's 50 but beyond the button's 25.
    Tap({960 + 240, 540 + 100});  // on the sign, beside the button
    EXPECT_EQ(b.clicks, 1);
    EXPECT_EQ(UiRect::WorldToScreenPoint(camera, sign->GetTransform().Position()), Vec2(1160, 640));
}

}  // namespace
