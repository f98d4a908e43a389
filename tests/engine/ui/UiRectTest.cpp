/*
 * Checks how a UiRect turns anchors, pivot, position and size into world corners, and how that
 * layout holds through moves, reparenting, rotation and new screen sizes. The rect tests share a
 * fixture that centres a panel on a canvas; each hangs a child on it and compares the child with
 * pixel values worked out by hand, counted from the lower left with y up. The canvas test builds
 * its own world, resizes the screen in a loop, and steps the world before reading, so the corners
 * reflect the new scale.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/Screen.h"
#include "engine/ui/UiScaler.h"
#include "support/TestWorld.h"
#include "support/UiKit.h"

using namespace engine;

namespace {

// The tolerance of a thousandth absorbs float rounding in the layout sums; the label tells which
// comparison of a test failed.
void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// Corner 0 is the lower left and corner 2 the upper right. They are the extremes only while the
// rect is not turned, so the rotation test does not use these helpers.
Vec2 Min(const UiRect* r) { return Vec2(r->WorldCorners()[0]); }
Vec2 Max(const UiRect* r) { return Vec2(r->WorldCorners()[2]); }

class UiRectTest : public ::testing::Test {
protected:
    UiRectTest() {
        canvas = test::MakeCanvas();
        // 400 x 200 in the middle of the 1920 x 1080 screen: x 760..1160, y 440..640.
        parent = test::MakeRect(canvas, "panel", {0, 0}, {400, 200});
    }
    test::TestWorld world;
    UiCanvas* canvas = nullptr;
    UiRect* parent = nullptr;
};

TEST_F(UiRectTest, AnchorsPivotPositionAndSizePlaceTheRectInItsParent) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Vec2 min, max;
    };
    // A size is the parent's size times the anchor span, plus sizeDelta; the pivot then sits at
    // the anchor point plus the position. Top bar: 400 + 0 wide and 0 + 30 high, its pivot 10
    // below the panel's top of 640, so y runs 600..630. Off-centre pivot: min is 960 - 0.25 * 40 =
    // 950 and 540 - 0.75 * 40 = 510.
    const Case cases[] = {
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {770, 460}, {870, 510}},
        {"stretched, inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {770, 460}, {1150, 620}},
        {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, {1105, 585}, {1155, 635}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}, {760, 600}, {1160, 630}},
        {"centre, pivot off-centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.25f, 0.75f},
         {0, 0},
         {40, 40},
         {950, 510},
         {990, 550}},
    };
    for (const Case& c : cases) {
        UiRect* r = test::MakeRect(parent, c.name, {0, 0}, {0, 0});
        r->SetAnchors(c.anchorMin, c.anchorMax);
        r->SetPivot(c.pivot);
        r->SetSizeDelta(c.sizeDelta);
        r->SetAnchoredPosition(c.position);
        ExpectNear(Min(r), c.min, c.name);
        ExpectNear(Max(r), c.max, c.name);
        ExpectNear(r->Size(), c.max - c.min, c.name);
    }
}

TEST_F(UiRectTest, OffsetsAndEdgeInsetsAreTheOtherViewOfTheSameRect) {
    UiRect* r = test::MakeRect(parent, "r", {0, 0}, {0, 0});
    r->SetAnchors({0, 0}, {1, 1});
    r->SetOffsetMin({10, 20});
    r->SetOffsetMax({-30, -40});
    // Offsets are counted from the matching anchor corner: 760 + 10 and 440 + 20 here, 1160 - 30
    // and 640 - 40 for the maximum.
    ExpectNear(Min(r), {770, 460}, "min");
    ExpectNear(Max(r), {1130, 600}, "max");
    ExpectNear(r->OffsetMin(), {10, 20}, "offset min");
    ExpectNear(r->OffsetMax(), {-30, -40}, "offset max");

    r->SetSizeWithCurrentAnchors(0, 100);  // whatever the anchors span
    EXPECT_FLOAT_EQ(r->Width(), 100);
    r->SetInsetAndSizeFromParentEdge(UiRect::Edge::Top, 10, 30);
    // The panel's top is at 640: an inset of 10 puts the upper edge at 630 and the size of 30 puts
    // the lower one at 600.
    EXPECT_FLOAT_EQ(Max(r).y, 630);
    EXPECT_FLOAT_EQ(Min(r).y, 600);
}

TEST_F(UiRectTest, MovingTheTransformMovesTheAnchoredPositionAndKeepsTheAnchoring) {
    // Anchored to the parent's left edge, 50 in.
    UiRect* r = test::MakeRect(parent, "r", {50, 0}, {20, 20}, {0, 0.5f});
    Transform& t = r->GetTransform();
    // Goes round SetAnchoredPosition, so the rect has to derive its anchored position from the
    // transform: 50 + 15 and 0 + 5.
    t.SetLocalPosition(t.LocalPosition() + Vec3(15, 5, 0));  // as a local-move tween does
    ExpectNear(r->AnchoredPosition(), {65, 5}, "after the move");

    parent->SetSizeDelta({500, 200});  // the left edge moves 50 to the left
    // The panel grows about its centre, so its left edge is now 960 - 250 = 710. The pivot stays
    // 65 from that edge, and half of the 20 x 20 size is taken off to reach the corner.
    ExpectNear(Min(r), {710 + 65 - 10, 540 + 5 - 10}, "after the parent grew");
    ExpectNear(r->AnchoredPosition(), {65, 5}, "kept");
}

TEST_F(UiRectTest, ReparentingKeepsTheLocalPositionOrTheWorldPosition) {
    UiRect* other = test::MakeRect(canvas, "other", {300, 0}, {100, 100});
    UiRect* r = test::MakeRect(parent, "r", {10, 10}, {20, 20});

    const Vec2 worldBefore = Min(r);
    // The pivot stays at x 970 in the world while the new parent's centre is at 960 + 300, so the
    // anchored x becomes 970 - 1260 = -290.
    r->GetTransform().SetParent(&other->GetTransform(), true);
    ExpectNear(Min(r), worldBefore, "world kept");
    ExpectNear(r->AnchoredPosition(), {10 - 300, 10}, "re-read against the new parent");

    // Now the local numbers win: the same -290 is counted from the panel's centre at 960, so the
    // rect jumps in the world.
    r->GetTransform().SetParent(&parent->GetTransform(), false);
    ExpectNear(r->AnchoredPosition(), {10 - 300, 10}, "local kept");
    ExpectNear(Min(r), {960 - 290 - 10, 540 + 10 - 10}, "placed from the kept local position");
}

TEST_F(UiRectTest, ScreenPointsConvertIntoATurnedAndScaledRect) {
    UiRect* r = test::MakeRect(parent, "r", {0, 0}, {100, 40});
    r->GetTransform().SetLocalEulerAngles({0, 0, 90});
    r->GetTransform().SetLocalScale({2, 2, 1});
    Vec2 local;
    // Screen +y is the rect's -x after a quarter turn; the scale halves distances.
    ASSERT_TRUE(r->ScreenPointToLocalPoint({960, 540 + 60}, nullptr, local));
    // A point 60 up the screen, turned back by 90 degrees and halved, is 30 along the rect's own
    // x.
    ExpectNear(local, {30, 0}, "local");
    // Turned and doubled, the 100 x 40 rect covers 80 across and 200 up the screen, so it reaches
    // 100 above the centre and 40 to the side. Each pair of points lies just inside and just
    // outside one of those edges.
    EXPECT_TRUE(r->ContainsScreenPoint({960, 540 + 90}));
    EXPECT_FALSE(r->ContainsScreenPoint({960, 540 + 110}));
    EXPECT_TRUE(r->ContainsScreenPoint({960 + 30, 540}));
    EXPECT_FALSE(r->ContainsScreenPoint({960 + 50, 540}));
}

TEST(UiCanvasTest, AnchoredLayoutsPlaceChildrenRightAtEveryScreenSize) {
    test::TestWorld world;
    UiCanvas* canvas = test::MakeCanvas();
    auto* scaler = canvas->Object().AddComponent<UiScaler>();
    scaler->uiScaleMode = UiScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 0.5f;
    // Anchor and pivot share a corner, so the position is the margin from that corner of the
    // screen and does not depend on the screen's size.
    UiRect* topLeft = test::MakeRect(canvas, "menu", {20, -20}, {100, 100}, {0, 1}, {0, 1});
    UiRect* bottomRight = test::MakeRect(canvas, "jump", {-20, 20}, {100, 100}, {1, 0}, {1, 0});
    UiRect* bar = test::MakeRect(canvas, "bar", {0, 0}, {0, 80}, {0, 1}, {0.5f, 1});
    // MakeRect was given one anchor point; spreading the anchors over the top edge with a
    // sizeDelta x of 0 makes the bar exactly as wide as the canvas.
    bar->SetAnchors({0, 1}, {1, 1});

    struct Case {
        int width, height;
        float scale;
    };
    // A match of 0.5 gives the geometric mean of the width and height ratios. 2400 x 1080 is
    // sqrt(1.25 * 1); 1080 x 1920 is sqrt(0.5625 * 1.778) = 1, although neither side matches the
    // reference.
    const Case cases[] = {
        {1920, 1080, 1.0f}, {1280, 720, 2.0f / 3.0f}, {2400, 1080, std::sqrt(1.25f)}, {1080, 1920, 1.0f}};
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        world.Step();
        const float s = c.scale, w = static_cast<float>(c.width), h = static_cast<float>(c.height);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_NEAR(canvas->ScaleFactor(), s, 1e-4f);
        // Margins and sizes scale while the screen edges do not: at 1280 x 720 the menu's lower
        // edge is 720 - 120 * 2/3 = 640.
        ExpectNear(Min(topLeft), {20 * s, h - 120 * s}, "menu min");
        ExpectNear(Max(topLeft), {120 * s, h - 20 * s}, "menu max");
        ExpectNear(Min(bottomRight), {w - 120 * s, 20 * s}, "jump min");
        ExpectNear(Max(bottomRight), {w - 20 * s, 120 * s}, "jump max");
        ExpectNear(Min(bar), {0, h - 80 * s}, "bar min");
        ExpectNear(Max(bar), {w, h}, "bar max");
    }
}

}  // namespace
