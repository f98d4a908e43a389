#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/gl/GlRenderBackend.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiMask.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTexture.h"
#include "engine/window/UiRenderer.h"
#include "engine/window/WindowSystem.h"
#include "render_gl/GlFixture.h"
#include "support/TestWorld.h"
#include "support/UiKit.h"

using namespace engine;

namespace {

using test::Rgb;
using test::ToRgb;
constexpr int kWidth = test::kGlWidth;
constexpr int kHeight = test::kGlHeight;

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};

// An offscreen window with the scene and UI layers, and an overlay canvas of one unit a pixel.
class GlUiTest : public test::GlFixture {
protected:
    GlUiTest() = default;
    explicit GlUiTest(TestWorld::Options options) : test::GlFixture(std::move(options)) {}
    void SetUp() override {
        test::GlFixture::SetUp();
        if (HasFatalFailure()) return;
        std::string error;
        ui = UiRenderer::Install(*windows, error);
        ASSERT_NE(ui, nullptr) << error;
        canvas = test::MakeCanvas();
    }

    // A rect placed by its lower-left corner, in screen pixels.
    UiRect* Box(Component* parent, Vec2 corner, Vec2 size) {
        return test::MakeRect(parent, "Box", corner, size, {0, 0}, {0, 0});
    }
    UiImage* Image(Component* parent, Vec2 corner, Vec2 size, Color color) {
        auto* image = Box(parent, corner, size)->Object().AddComponent<UiImage>();
        image->color = color;
        return image;
    }

    Rgb Background() const { return ToRgb(windows->clearColor); }
    // Pixels in [x0, x1) x [y0, y1) that are not the background.
    int Inked(int x0, int y0, int x1, int y1) const {
        const Rgb bg = Background();
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Rgb p = At(x, y);
                if (std::abs(p.r - bg.r) + std::abs(p.g - bg.g) + std::abs(p.b - bg.b) > 30) ++n;
            }
        }
        return n;
    }

    UiRenderer* ui = nullptr;
    UiCanvas* canvas = nullptr;
};

TEST_F(GlUiTest, AnImageIsDrawnExactlyWhereItsRectSays) {
    Image(canvas, {40, 30}, {80, 50}, kRed);
    Frame();
    EXPECT_EQ(ui->LastDrawn(), 1);
    for (const auto& [x, y] : {std::pair{40, 30}, {119, 79}, {80, 55}}) EXPECT_RGB_NEAR(At(x, y), ToRgb(kRed), 2);
    for (const auto& [x, y] : {std::pair{39, 55}, {120, 55}, {80, 29}, {80, 80}}) {
        EXPECT_RGB_NEAR(At(x, y), Background(), 2);
    }
}

TEST_F(GlUiTest, FillsGroupsMasksAndSortingShapeWhatIsSeen) {
    // A horizontal fill from the right shows the right half only.
    UiImage* strip = Image(canvas, {10, 10}, {100, 40}, kRed);
    strip->type = ImageType::Filled;
    strip->fillMethod = FillMethod::Horizontal;
    strip->fillOrigin = 1;
    strip->SetFillAmount(0.5f);
    // A quarter of a clockwise turn from the bottom covers the lower-left quarter.
    UiImage* dial = Image(canvas, {150, 10}, {60, 60}, kRed);
    dial->type = ImageType::Filled;
    dial->fillMethod = FillMethod::Radial360;
    dial->fillOrigin = 0;
    dial->SetFillAmount(0.25f);
    // A half-transparent group blends its image with what is behind.
    UiImage* faded = Image(canvas, {230, 10}, {40, 40}, kRed);
    faded->Object().AddComponent<UiGroup>()->alpha = 0.5f;
    // A mask clips its child to its own rect.
    UiRect* window = Box(canvas, {10, 100}, {40, 40});
    window->Object().AddComponent<UiMask>();
    Image(window, {-20, -20}, {80, 80}, kGreen);
    // A canvas made later with a lower order is drawn beneath.
    UiCanvas* under = test::MakeCanvas("Under", -1);
    Image(under, {100, 100}, {40, 40}, kGreen);
    Image(canvas, {100, 100}, {40, 40}, kRed);
    Frame();

    EXPECT_RGB_NEAR(At(30, 30), Background(), 2);
    EXPECT_RGB_NEAR(At(90, 30), ToRgb(kRed), 2);
    EXPECT_RGB_NEAR(At(160, 20), ToRgb(kRed), 2);
    EXPECT_RGB_NEAR(At(200, 60), Background(), 2);
    EXPECT_RGB_NEAR(At(200, 20), Background(), 2);
    const Color bg = windows->clearColor;
    EXPECT_RGB_NEAR(At(250, 30), ToRgb(Color(0.5f + bg.r * 0.5f, bg.g * 0.5f, bg.b * 0.5f, 1)), 3);
    EXPECT_RGB_NEAR(At(30, 120), ToRgb(kGreen), 2);
    EXPECT_RGB_NEAR(At(8, 120), Background(), 2);
    EXPECT_RGB_NEAR(At(30, 142), Background(), 2);
    EXPECT_RGB_NEAR(At(120, 120), ToRgb(kRed), 2);
}

TEST_F(GlUiTest, TextIsMeasuredWithTheWindowFontAndDrawnInsideItsRect) {
    const FontMetrics& metrics = UiText::Metrics();
    ASSERT_EQ(dynamic_cast<const FixedAdvanceFont*>(&metrics), nullptr);
    EXPECT_GT(metrics.Advance('W', 20, false), metrics.Advance('i', 20, false));
    EXPECT_GT(metrics.Advance('W', 20, true), metrics.Advance('W', 20, false));
    EXPECT_GT(metrics.Advance(U'\u2014', 20, false), 0);  // general punctuation is baked

    UiRect* rect = Box(canvas, {20, 60}, {200, 60});
    auto* text = rect->Object().AddComponent<UiText>();
    text->fontSize = 30;
    text->color = Color(0, 0, 0, 1);
    text->alignment = TextAnchor::MiddleCenter;
    text->SetText("Hello <b>world</b>");
    const Vec2 size = text->PreferredSizeFor();
    EXPECT_FLOAT_EQ(size.y, metrics.LineHeight(30));
    Frame();
    // Ink within the measured block, centred in the rect, and none outside the rect.
    const int left = static_cast<int>(20 + (200 - size.x) / 2), right = static_cast<int>(20 + (200 + size.x) / 2);
    EXPECT_GT(Inked(left, 60, right, 120), 200);
    EXPECT_EQ(Inked(0, 0, kWidth, 58), 0);
    EXPECT_EQ(Inked(0, 122, kWidth, kHeight), 0);
    EXPECT_EQ(Inked(0, 0, left - 2, kHeight), 0);
    EXPECT_EQ(Inked(right + 2, 0, kWidth, kHeight), 0);
}

// A texture named by its file is drawn as its image over the rect (the game's icon on the consent
// popup); a name with no image behind it is drawn as the tint.
class GlUiContentTest : public GlUiTest {
protected:
    GlUiContentTest() : GlUiTest(TestWorld::Options{.contentDir = HEARTH_CONTENT_DIR}) {}
};

TEST_F(GlUiContentTest, ANamedTextureIsDrawnAsItsImage) {
    auto* icon = Box(canvas, {40, 30}, {64, 64})->Object().AddComponent<UiTexture>();
    icon->texture = "sprites/close.png";  // a red disc with a white cross, clear around it
    auto* missing = Box(canvas, {200, 30}, {40, 40})->Object().AddComponent<UiTexture>();
    missing->texture = "sprites/no-such-image.png";
    missing->color = kGreen;
    Frame();
    EXPECT_RGB_NEAR(At(40 + 32, 30 + 32), (Rgb{255, 255, 255}), 12);  // the cross
    EXPECT_RGB_NEAR(At(40 + 32, 30 + 10), (Rgb{230, 89, 89}), 12);    // the disc
    EXPECT_RGB_NEAR(At(40 + 1, 30 + 1), Background(), 2);             // clear
    EXPECT_RGB_NEAR(At(220, 50), ToRgb(kGreen), 2);
}

}  // namespace
