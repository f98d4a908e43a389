#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/ImageCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiText.h"
#include "engine/window/UiRenderer.h"
#include "render_gl/GlFixture.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// A HUD of texts, images, a sprite, nested layout groups, content fitters and anchored corners
// (tests/fixtures/ui/LayoutHud.json), drawn offscreen and compared pixel for pixel with pictures
// of the same HUD drawn before layouts were cached. HEARTH_WRITE_UI_REFERENCE=1 writes the
// pictures instead (only ever from a build whose drawing is known to be right).
class GlUiLayoutTest : public test::GlFixture {
protected:
    GlUiLayoutTest() : test::GlFixture(test::TestWorld::Options{.contentDir = HEARTH_CONTENT_DIR}) {}
    void SetUp() override {
        test::GlFixture::SetUp();
        if (HasFatalFailure()) return;
        std::string error;
        ASSERT_NE(UiRenderer::Install(*windows, error), nullptr) << error;
        std::ifstream in(std::string(HEARTH_TEST_FIXTURES) + "/ui/LayoutHud.json");
        std::stringstream json;
        json << in.rdbuf();
        hud = world.Build(json.str());
        ASSERT_NE(hud, nullptr);
    }

    SceneObject* Find(const std::string& path) const {
        Transform* t = hud->GetTransform().Find(path);
        return t ? &t->Object() : nullptr;
    }

    // Compares the last frame with the named reference picture, or writes it.
    void ExpectPicture(const std::string& name) {
        const std::string path = std::string(HEARTH_TEST_FIXTURES) + "/ui/" + name;
        if (const char* write = std::getenv("HEARTH_WRITE_UI_REFERENCE"); write && std::string(write) == "1") {
            ASSERT_TRUE(windows->GetWindow()->SaveScreenshot(path));
            return;
        }
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << "no reference picture " << path;
        std::stringstream bytes;
        bytes << in.rdbuf();
        Image reference;
        std::string error;
        ASSERT_TRUE(DecodeImage(bytes.str(), reference, error)) << error;
        ASSERT_EQ(reference.width, test::kGlWidth);
        ASSERT_EQ(reference.height, test::kGlHeight);
        // The decoded picture is bottom row first; the frame's is top row first.
        int differing = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < test::kGlHeight; ++y) {
            for (int x = 0; x < test::kGlWidth; ++x) {
                const size_t ref = (static_cast<size_t>(y) * test::kGlWidth + x) * 4;
                const test::Rgb p = At(x, y);
                if (p.r != reference.rgba[ref] || p.g != reference.rgba[ref + 1] ||
                    p.b != reference.rgba[ref + 2]) {
                    if (differing++ == 0) {
                        firstX = x;
                        firstY = y;
                    }
                }
            }
        }
        EXPECT_EQ(differing, 0) << name << ": first at (" << firstX << ", " << firstY << ") from the bottom-left";
    }

    SceneObject* hud = nullptr;
};

TEST_F(GlUiLayoutTest, TheHudIsDrawnAsBeforeAndAgainAfterItsTextsAndChildrenChange) {
    Frame();
    ExpectPicture("LayoutHud.png");
    // A frame with nothing changed draws the same.
    Frame();
    ExpectPicture("LayoutHud.png");

    // A longer money text widens its slot in the bar, a removed quest row closes up the list, a
    // longer badge widens its fitted box to the left, and a wrapped quest text takes a new height.
    Find("TopBar/Money")->GetComponent<UiText>()->SetText("98765");
    Find("Quests/Item2")->SetActive(false);
    Find("Badge/BadgeText")->GetComponent<UiText>()->SetText("Done!");
    Find("Quests/Item1")->GetComponent<UiText>()->SetText("Water the plants");
    Frame();
    ExpectPicture("LayoutHudChanged.png");
    Frame();
    ExpectPicture("LayoutHudChanged.png");
}

}  // namespace
