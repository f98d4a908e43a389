#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/ImageCodec.h"
#include "support/HearthRun.h"
#include "support/TestWorld.h"

namespace {

struct Rgb {
    int r, g, b;
};

Rgb At(const engine::Image& image, int x, int yFromTop) {
    const uint32_t p = image.Pixel(x, image.height - 1 - yFromTop);
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF)};
}

bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The share of the screen box (fractions of the shot, top-left origin) whose pixels are near the
// colour.
double ShareNear(const engine::Image& image, double x0, double y0, double x1, double y1, Rgb colour,
                 int tolerance) {
    int hits = 0, all = 0;
    for (int y = static_cast<int>(y0 * image.height); y < static_cast<int>(y1 * image.height); ++y) {
        for (int x = static_cast<int>(x0 * image.width); x < static_cast<int>(x1 * image.width); ++x) {
            ++all;
            if (Near(At(image, x, y), colour, tolerance)) ++hits;
        }
    }
    return all ? static_cast<double>(hits) / all : 0;
}

engine::Image Shot(const std::string& args, const test::TempDir& dir, const std::string& name) {
    const std::string png = dir.Path() + "/" + name + ".png";
    const test::HearthRun r = test::RunHearth("--screenshot " + png + " --content " + std::string(HEARTH_CONTENT_DIR) +
                                              " --data-dir " + dir.Path() + "/" + name + " " + args);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    engine::Image image;
    std::string error;
    EXPECT_TRUE(engine::DecodeImage(test::ReadFile(png), image, error)) << error;
    return image;
}

// The preview demo: the father on the family's stand and an object on the item stage, each drawn
// by its preview camera into a picture of the screen.
TEST(PlayedShotsTest, ThePreviewCamerasDrawTheFatherAndTheItemIntoTheirPictures) {
    test::TempDir dir;
    const engine::Image image = Shot("--frames 40 --seed 3 --scene scenes/PreviewDemo.json", dir, "preview");
    ASSERT_FALSE(image.Empty());
    const Rgb background{219, 229, 245};  // the preview cameras' clear colour
    // Both pictures are there, and something other than the clear colour stands in each.
    for (double x0 : {0.09, 0.53}) {
        const double clear = ShareNear(image, x0, 0.12, x0 + 0.38, 0.8, background, 12);
        EXPECT_GT(clear, 0.3) << x0;
        EXPECT_LT(clear, 0.95) << x0;
    }
    // The father's shirt, lit, in the middle of the left picture.
    EXPECT_GT(ShareNear(image, 0.22, 0.3, 0.34, 0.42, {51, 140, 153}, 40), 0.3);
}

// The game after it starts: the map of the house sits in the HUD's top-right corner with the
// player's arrow at its centre and the garden's grass around.
TEST(PlayedShotsTest, TheMinimapFollowsThePlayerInTheGame) {
    test::TempDir dir;
    const engine::Image image = Shot("--frames 400 --seed 3", dir, "game");
    ASSERT_FALSE(image.Empty());
    // The map's frame: 220 units square, 30 in from the right and 200 down, on a 1920 x 1080 canvas.
    const double x0 = (1920 - 30 - 220) / 1920.0, x1 = (1920 - 30) / 1920.0;
    const double y0 = 200 / 1080.0, y1 = 420 / 1080.0;
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    EXPECT_GT(ShareNear(image, cx - 0.006, cy - 0.01, cx + 0.006, cy + 0.01, {242, 77, 89}, 40), 0.1);
    EXPECT_GT(ShareNear(image, x0, y0, x1, y1, {107, 163, 82}, 30), 0.05);  // grass
}

// The HUD while the mother carries the baby and looks at the changing table: the table is
// focused, so the interact button is lit and the crosshair takes the focus colour; the hands are
// full of what cannot be thrown, so no throw button; the interior button is there as whenever no
// customisable thing is looked at.
TEST(PlayedShotsTest, TheHudWhileCarryingTheBabyToTheChangingTable) {
    test::TempDir dir;
    dir.Write("table/prefs.json", R"({"GameData": {"userLevelData": {"Level": 1}}})");
    const std::string remote = dir.Write("remote.json", R"({"LevelsGroupIndexAndroid": 1})");
    const engine::Image image = Shot("--frames 3000 --remote-config " + remote + " --script " +
                                         std::string(HEARTH_CONTENT_DIR) + "/scripts/hud-changing-table.txt",
                                     dir, "table");
    ASSERT_FALSE(image.Empty());
    const Rgb buttonDisc{41, 51, 71};
    // A box of 1920 x 1080 canvas units around a point, as fractions of the shot.
    auto near = [&](double x, double y, double half, Rgb colour, int tolerance) {
        return ShareNear(image, (x - half) / 1920, (y - half) / 1080, (x + half) / 1920, (y + half) / 1080, colour,
                         tolerance);
    };
    EXPECT_GT(near(1720, 930, 6, buttonDisc, 12), 0.9);       // the interact button, below its hand, at full alpha
    EXPECT_GT(near(1800, 500, 6, buttonDisc, 12), 0.9);       // the interior button
    EXPECT_LT(near(1510, 930, 30, buttonDisc, 30), 0.1);      // no throw button
    EXPECT_GT(near(960, 540, 16, {220, 190, 70}, 60), 0.25);  // the crosshair and its sign in the focus colour
}

}  // namespace
