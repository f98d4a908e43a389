/*
 * Paints tiny textures, draws them through the GL fixture and reads pixels back, judging each by
 * its strongest colour channel instead of an exact value. Images are built in memory and
 * registered as content under a path; materials and UI images then name them by that path, so an
 * asset has to be registered before the frame that draws it. Each test follows the same course:
 * register, build the scene or canvas, call Frame, then sample with At, whose coordinates start at
 * the lower left. The sprite tests add a UI renderer and a canvas on top of the same window.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshView.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiImage.h"
#include "engine/window/UiRenderer.h"
#include "render_gl/GlFixture.h"
#include "support/UiKit.h"

using namespace engine;

namespace {

using test::Rgb;

struct Px {
    uint8_t r, g, b;
};

// An image of w x h whose pixel (x, y) (from the lower left) is paint(x, y).
template <class F>
Image Paint(int w, int h, F paint) {
    Image img(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Px p = paint(x, y);
            // Four bytes a pixel, rows stored bottom first: in a 2 x 2 image pixel (1, 1) starts
            // at byte (1 * 2 + 1) * 4 = 12.
            uint8_t* d = &img.rgba[(static_cast<size_t>(y) * w + x) * 4];
            d[0] = p.r;
            d[1] = p.g;
            d[2] = p.b;
            d[3] = 255;
        }
    }
    return img;
}

// Registers the image as a texture and hands its ownership to the content store, so the returned
// pointer is only borrowed. Point filtering without mipmaps keeps neighbouring texels from
// blending, which lets a test sample close to a texel's border and still see one flat colour.
Texture* AddTexture(const std::string& path, Image image, FilterMode filter = FilterMode::Point) {
    auto t = Texture::FromImage(path, std::move(image));
    t->filterMode = filter;
    t->mipmaps = false;
    return static_cast<Texture*>(Runtime::Current().GetContent().AddAsset(path, std::move(t)));
}

// Which of red, green, blue is strongest, or -1 for none clearly.
int Dominant(const Rgb& c) {
    // A channel must beat both others by more than 40, so (230, 89, 89) gives 0, while grey, white
    // and an even mix such as yellow give -1.
    if (c.r > c.g + 40 && c.r > c.b + 40) return 0;
    if (c.g > c.r + 40 && c.g > c.b + 40) return 1;
    if (c.b > c.r + 40 && c.b > c.g + 40) return 2;
    return -1;
}

class GlTextureTest : public test::GlFixture {};

// A quad filling the middle of the view shows its 2 x 2 texture's texels in their quadrants;
// an offset of half the texture (wrapping round) swaps left and right.
TEST_F(GlTextureTest, ATexturedQuadShowsItsTexelsWhereExpected) {
    AddTexture("test/quads", Paint(2, 2, [](int x, int y) {
                   if (y == 0) return x == 0 ? Px{255, 0, 0} : Px{0, 255, 0};
                   return x == 0 ? Px{0, 0, 255} : Px{255, 0, 0};
               }));
    auto m = std::make_unique<Material>();
    m->texture = "test/quads";
    m->emission = Color{0.5f, 0.5f, 0.5f, 1};
    Material* material = static_cast<Material*>(world.Runtime().GetContent().AddAsset("test/quad.mat", std::move(m)));

    SceneObject* cam = CreateObject("Camera");
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 1;
    // Equal channels make the background read as -1 in Dominant, so it can't be mistaken for any
    // texel.
    camera->backgroundColor = {0.5f, 0.5f, 0.5f, 1};
    SceneObject* quad = CreateObject("Quad");
    quad->GetTransform().SetPosition({0, 0, 3});
    quad->GetTransform().SetLocalScale({1.6f, 1.6f, 1});
    quad->AddComponent<MeshFilter>()->primitive = PrimitiveType::Quad;
    quad->AddComponent<MeshView>()->SetSharedMaterial(material);

    struct Case {
        const char* name;
        Vec2 offset;
        int lowerLeft, lowerRight, upperLeft;
    };
    // The offset is added to the texture coordinate: the lower-left sample moves from u = 0.25 to
    // 0.75 and finds green, the lower-right one from 0.75 to 1.25, which wraps to 0.25 and finds
    // red.
    const Case cases[] = {{"as painted", {0, 0}, 0, 1, 2}, {"offset by half", {0.5f, 0}, 1, 0, 0}};
    // Taking the orthographic size as half the view height, a quad 1.6 high spans 0.8 of the view.
    // Its quadrant centres then lie a fifth of the height from the middle, as far as possible from
    // the texel borders.
    const int cx = test::kGlWidth / 2, cy = test::kGlHeight / 2, d = test::kGlHeight / 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same material is changed between frames, so the second case also proves that a new
        // offset reaches an object that has been drawn already.
        material->textureOffset = c.offset;
        Frame();
        EXPECT_EQ(Dominant(At(cx - d, cy - d)), c.lowerLeft);
        EXPECT_EQ(Dominant(At(cx + d, cy - d)), c.lowerRight);
        EXPECT_EQ(Dominant(At(cx - d, cy + d)), c.upperLeft);
        EXPECT_EQ(Dominant(At(5, 5)), -1) << "outside the quad";
    }
}

class GlSpriteTest : public test::GlFixture {
protected:
    void SetUp() override {
        test::GlFixture::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // code below would go on to use a window that may not exist.
        if (HasFatalFailure()) return;
        std::string error;
        ui = UiRenderer::Install(*windows, error);
        ASSERT_NE(ui, nullptr) << error;
        canvas = test::MakeCanvas();
    }

    Sprite* AddSprite(const std::string& path, Texture* texture, Vec4 border) {
        auto s = std::make_unique<Sprite>();
        s->SetTexture(texture);
        s->border = border;
        return static_cast<Sprite*>(world.Runtime().GetContent().AddAsset(path, std::move(s)));
    }
    // Places an image by its lower-left corner in pixels. The sprite is given by name, so it must
    // match a path passed to AddSprite.
    UiImage* Image(Vec2 corner, Vec2 size, const std::string& sprite) {
        auto* image = test::MakeRect(canvas, "Image", corner, size, {0, 0}, {0, 0})->Object().AddComponent<UiImage>();
        image->sprite = sprite;
        return image;
    }

    UiRenderer* ui = nullptr;
    UiCanvas* canvas = nullptr;
};

// A 16 px frame with 4 px red corners, green edges and a blue middle: sliced at two sizes the
// corners stay 4 px and the edges and middle stretch between them.
TEST_F(GlSpriteTest, ASlicedSpriteKeepsItsCornersUnscaledAtTwoSizes) {
    Texture* tex = AddTexture("test/frame", Paint(16, 16, [](int x, int y) {
                                  // Columns and rows 0 to 3 and 12 to 15 form the frame. The
                                  // sprite's border of 4 on every side has to match this, or the
                                  // colours would no longer mark the slices.
                                  const bool ex = x < 4 || x >= 12, ey = y < 4 || y >= 12;
                                  if (ex && ey) return Px{255, 0, 0};
                                  if (ex || ey) return Px{0, 255, 0};
                                  return Px{0, 0, 255};
                              }));
    AddSprite("test/ui.json#frame", tex, {4, 4, 4, 4});
    struct Case {
        Vec2 corner, size;
    };
    const Case cases[] = {{{20, 20}, {40, 40}}, {{100, 30}, {160, 100}}};
    for (const Case& c : cases) {
        Image(c.corner, c.size, "test/ui.json#frame")->type = ImageType::Sliced;
    }
    Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.x);
        const int x0 = static_cast<int>(c.corner.x), y0 = static_cast<int>(c.corner.y);
        // These are the last pixels inside the rect: a corner at 20 with size 40 ends at 59.
        const int x1 = x0 + static_cast<int>(c.size.x) - 1, y1 = y0 + static_cast<int>(c.size.y) - 1;
        // The samples reach the innermost corner pixel, x0 + 3, so a corner drawn smaller than 4
        // px would fail.
        for (const auto& [x, y] : {std::pair{x0 + 1, y0 + 1}, {x0 + 3, y0 + 3}, {x1 - 3, y1 - 3}, {x1 - 1, y0 + 2}}) {
            EXPECT_EQ(Dominant(At(x, y)), 0) << x << "," << y;
        }
        // Just past a corner is edge, whatever the size.
        EXPECT_EQ(Dominant(At(x0 + 5, y0 + 2)), 1);
        EXPECT_EQ(Dominant(At(x0 + 2, y0 + 5)), 1);
        EXPECT_EQ(Dominant(At(x1 - 2, (y0 + y1) / 2)), 1);
        EXPECT_EQ(Dominant(At((x0 + x1) / 2, (y0 + y1) / 2)), 2);
        // Plain stretching to 160 x 100 would fetch the source pixel at 5 * 16 / 160 = 0.5 across,
        // which is in the red corner; only slicing gives blue here.
        EXPECT_EQ(Dominant(At(x0 + 5, y0 + 5)), 2);
    }
}

// Half a clockwise turn from the bottom covers the left half of the rect and nothing else, and
// the sprite's colours show through the tint.
TEST_F(GlSpriteTest, ARadialFilledSpriteShowsHalfAtFillOneHalf) {
    Texture* tex = AddTexture("test/white", Paint(8, 8, [](int, int) { return Px{255, 255, 255}; }));
    AddSprite("test/ui.json#white", tex, {});
    UiImage* dial = Image({100, 40}, {100, 100}, "test/ui.json#white");
    dial->type = ImageType::Filled;
    dial->fillMethod = FillMethod::Radial360;
    dial->SetFillAmount(0.5f);
    dial->color = {0, 1, 0, 1};
    Frame();
    const Rgb bg = test::ToRgb(windows->clearColor);
    int left = 0, right = 0;
    for (int y = 40; y < 140; ++y) {
        for (int x = 100; x < 200; ++x) {
            const Rgb p = At(x, y);
            // The summed channel difference must pass 30, so slight rounding of the background
            // doesn't count as ink.
            const bool inked = std::abs(p.r - bg.r) + std::abs(p.g - bg.g) + std::abs(p.b - bg.b) > 30;
            if (inked) (x < 150 ? left : right)++;
            if (inked) {
                EXPECT_EQ(Dominant(p), 1);
            }
        }
    }
    // Half of the 100 x 100 rect is 5000 pixels. The slack of 150 allows about one and a half
    // pixels in each of the 100 rows along the seam.
    EXPECT_NEAR(left, 50 * 100, 150);
    EXPECT_LE(right, 150);
}

}  // namespace
