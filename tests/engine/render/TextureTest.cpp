/*
 * Tests the way from image files through textures and sprites to the quads of a UI image. The
 * fixture writes a small PNG, a broken one and a set of sprite definitions into a temporary
 * content folder, and each test looks them up in the world opened on it. The same sprite, an 8 x 8
 * cut from a 16 x 8 image with 2 px borders, supplies the numbers in both the lookup and the mesh
 * tests.
 */
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <string>

#include "engine/content/Content.h"
#include "engine/content/LoadContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiImageMesh.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// A w x h PNG whose top-left pixel is red and every other one blue.
std::string Png(int w, int h) {
    // The buffer starts as zeros, so the loop only has to set blue and alpha.
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i + 2] = 255;
        rgba[i + 3] = 255;
    }
    rgba[0] = 255;
    rgba[2] = 0;
    std::string out;
    // The encoder passes its output to the callback, which appends to the string so that data
    // arriving in several pieces is kept whole.
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) { static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size); },
        &out, w, h, 4, rgba.data(), w * 4);
    return out;
}

class TextureTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the world is opened on a still empty
    // folder and the files appear afterwards.
    TextureTest() {
        dir.Write("sprites/frame.png", Png(16, 8));
        dir.Write("sprites/broken.png", "not an image at all");
        // The outside sprite ends at x = 12 + 8 = 20, past the 16 px width, and the lost one names
        // an image that is never written.
        dir.Write("sprites/sprites.json", R"({"assets": {
            "frame": {"type": "Sprite", "texture": "sprites/frame.png", "rect": [4, 0, 8, 8], "border": [2, 2, 2, 2]},
            "outside": {"type": "Sprite", "texture": "sprites/frame.png", "rect": [12, 0, 8, 8]},
            "lost": {"type": "Sprite", "texture": "sprites/nothing.png"}}})");
        dir.Write("textures/broken.json", R"({"type": "Texture", "file": "sprites/broken.png"})");
    }
    // Must stay declared before the world, which takes its path and is destroyed first.
    test::TempDir dir;
    std::unique_ptr<test::TestWorld> world = std::make_unique<test::TestWorld>(test::TestWorld::Options{dir.Path()});
};

TEST_F(TextureTest, AnImageFileLoadsOnceWithItsTopRowLast) {
    Texture* t = Texture::Find("sprites/frame.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Width(), 16);
    EXPECT_EQ(t->Height(), 8);
    // Rows run bottom first, so the file's top-left pixel is the last row's first.
    EXPECT_EQ(t->Pixels().Pixel(0, 7), 0xFF0000FFu);
    // Red is in the highest byte and alpha in the lowest, so opaque blue reads 0x0000FFFF.
    EXPECT_EQ(t->Pixels().Pixel(0, 0), 0x0000FFFFu);
    EXPECT_EQ(Texture::Find("sprites/frame.png"), t);
}

TEST_F(TextureTest, SpritesAreFoundByBareNameAndCoverTheirAtlasRect) {
    Sprite* s = Sprite::Find("frame");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetTexture(), Texture::Find("sprites/frame.png"));
    // The rect holds a start and a size, not two corners: x = 4/16 = 0.25, width = 8/16 = 0.5,
    // height = 8/8 = 1.
    const Vec4 uv = s->UvRect();
    EXPECT_FLOAT_EQ(uv.x, 0.25f);
    EXPECT_FLOAT_EQ(uv.z, 0.5f);
    EXPECT_FLOAT_EQ(uv.w, 1.0f);
    // An image path also works as a sprite, which then covers the whole texture.
    ASSERT_NE(Sprite::Find("sprites/frame.png"), nullptr);
    EXPECT_FLOAT_EQ(Sprite::Find("sprites/frame.png")->UvRect().z, 1.0f);
}

TEST_F(TextureTest, BrokenImagesAndSpritesFailNamingTheFile) {
    const struct {
        const char* path;
        // The image at fault, which the message must name even though another asset was requested.
        const char* names;
    } cases[] = {
        {"textures/broken.json", "sprites/broken.png"},
        {"sprites/sprites.json#outside", "sprites/frame.png"},
        {"sprites/sprites.json#lost", "sprites/nothing.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            world->Runtime().GetContent().LoadAsset(c.path);
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
        }
    }
    // Find reports a missing asset with null, where LoadAsset throws.
    EXPECT_EQ(Sprite::Find("nothing"), nullptr);
    EXPECT_EQ(Texture::Find("sprites/nothing.png"), nullptr);
}

// Corners of a sliced image keep their size, shrinking in proportion only when the rect is
// smaller than the two borders together.
TEST_F(TextureTest, SlicedMeshesKeepCornersAndShrinkThemOnlyWhenTheyMustMeet) {
    Sprite* s = Sprite::Find("frame");
    ASSERT_NE(s, nullptr);
    SceneObject* obj = CreateObject("Image");
    auto* image = obj->AddComponent<UiImage>();
    image->type = ImageType::Sliced;
    UiImageMesh mesh;
    const struct {
        float width;
        float corner;
        // At width 2 the borders need 2 + 2 = 4, so they are halved to 1 each. That leaves no
        // middle, and 2 columns by 3 rows make 6 quads.
        size_t quads;  // the middle column vanishes when the corners meet
    } cases[] = {{100, 2, 9}, {20, 2, 9}, {2, 1, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        const SpriteFrame frame = UiImageMesh::Frame(s->UvRect(), s->PixelRect(), s->border);
        // One mesh is reused for every width, so the exact count also shows that Build replaces
        // the earlier quads.
        mesh.Build(*image, {0, 0, c.width, 50}, &frame);
        ASSERT_EQ(mesh.indices.size(), c.quads * 6);
        // The first quad is the lower-left corner.
        EXPECT_FLOAT_EQ(mesh.positions[2].x, c.corner);
        EXPECT_FLOAT_EQ(mesh.positions[2].y, 2);
        // The texture inset stays 2/16 even when the corner is squeezed, so the whole corner image
        // is still shown.
        EXPECT_FLOAT_EQ(mesh.uvs[2].x, 0.25f + 2.0f / 16);
    }
    image->type = ImageType::Tiled;
    const SpriteFrame frame = UiImageMesh::Frame(s->UvRect(), s->PixelRect(), s->border);
    mesh.Build(*image, {0, 0, 20, 8}, &frame);
    // Two whole 8 px tiles and a half one.
    EXPECT_EQ(mesh.indices.size(), 3u * 6);
    // The third vertex of the last quad, the half tile: it covers half of the 0.5 width, ending at
    // 0.5.
    EXPECT_FLOAT_EQ(mesh.uvs[mesh.uvs.size() - 2].x, 0.25f + 0.25f);
}

}  // namespace
