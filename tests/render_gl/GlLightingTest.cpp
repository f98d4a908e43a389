// How lit surfaces read: a wall turned from the sun against the same wall in it, textures of glTF
// materials through their coordinates, read as sRGB, and occlusion baked into vertex colours.
#include <gtest/gtest.h>

#include <stb_image_write.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshView.h"
#include "render_gl/GlFixture.h"
#include "support/GltfWriter.h"

using namespace engine;

namespace {

using test::Rgb;

float Brightness(const Rgb& c) { return (c.r + c.g + c.b) / 3.0f; }

// A w x 1 PNG of the given pixels (r, g, b each).
std::string Png(const std::vector<std::array<uint8_t, 3>>& pixels) {
    std::vector<uint8_t> rgba;
    for (const auto& p : pixels) rgba.insert(rgba.end(), {p[0], p[1], p[2], 255});
    std::string out;
    const int w = static_cast<int>(pixels.size());
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) { static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size); },
        &out, w, 1, 4, rgba.data(), w * 4);
    return out;
}

// A 0.8 m square facing -Z (both faces drawn) with texture coordinates running 0 to 1 from the
// screen's left to its right as a camera looking along +Z sees it, in one material: a base colour
// factor, a texture file when `texture` is not empty, and a COLOR_0 on every vertex when given.
std::string Square(float factor, const std::string& texture, std::optional<float> occlusion) {
    test::GltfWriter w;
    // glTF's X is mirrored into the game's: its +X is the screen's left.
    const std::vector<float> pos = {0.4f, -0.4f, 0, -0.4f, -0.4f, 0, -0.4f, 0.4f, 0, 0.4f, 0.4f, 0};
    const std::vector<float> normal = {0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1};
    const std::vector<float> uv = {0, 1, 1, 1, 1, 0, 0, 0};
    const int p = w.Floats(pos, "VEC3", 3);
    w.doc["accessors"][p]["min"] = {-0.4, -0.4, 0};
    w.doc["accessors"][p]["max"] = {0.4, 0.4, 0};
    nlohmann::json attributes = {{"POSITION", p}, {"NORMAL", w.Floats(normal, "VEC3", 3)}};
    attributes["TEXCOORD_0"] = w.Floats(uv, "VEC2", 2);
    if (occlusion) attributes["COLOR_0"] = w.Floats(std::vector<float>(12, *occlusion), "VEC3", 3);
    const int ix = w.Indices({0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2});
    nlohmann::json material = {{"pbrMetallicRoughness", {{"baseColorFactor", {factor, factor, factor, 1}}}}};
    if (!texture.empty()) {
        w.doc["images"] = {{{"uri", texture}}};
        w.doc["textures"] = {{{"source", 0}}};
        material["pbrMetallicRoughness"]["baseColorTexture"] = {{"index", 0}};
    }
    w.doc["materials"] = {material};
    w.doc["meshes"] = {{{"primitives", {{{"attributes", attributes}, {"indices", ix}, {"material", 0}}}}}};
    w.doc["nodes"] = {{{"name", "Square"}, {"mesh", 0}}};
    w.doc["scenes"] = {{{"nodes", {0}}}};
    return w.Glb();
}

struct SquareFolder {
    SquareFolder() {
        dir.Write("models/halves.png", Png({{230, 20, 20}, {230, 20, 20}, {20, 200, 20}, {20, 200, 20}}));
        dir.Write("models/grey.png", Png({{128, 128, 128}, {128, 128, 128}}));
        dir.Write("models/halves.glb", Square(1, "halves.png", std::nullopt));
        dir.Write("models/grey-texture.glb", Square(1, "grey.png", std::nullopt));
        dir.Write("models/grey-colour.glb", Square(128 / 255.0f, "", std::nullopt));
        dir.Write("models/plain.glb", Square(1, "", std::nullopt));
        dir.Write("models/white-colour0.glb", Square(1, "", 1.0f));
        dir.Write("models/occluded.glb", Square(1, "", 0.5f));
    }
    test::TempDir dir;
};

// An orthographic camera at the origin looking along +Z over the 320 x 180 window, 2 m tall.
class GlLightingTest : public SquareFolder, public test::GlFixture {
protected:
    GlLightingTest() : test::GlFixture(test::TestWorld::Options{dir.Path()}) {}
    void SetUp() override {
        test::GlFixture::SetUp();
        if (HasFatalFailure()) return;
        auto* camera = CreateObject("Camera")->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 1;
        camera->backgroundColor = Color::Black();
    }
    // The model drawn alone at the centre; its centre pixel and those a quarter of the square
    // (18 px) either side of it, where its texture coordinates are 0.25 and 0.75.
    struct Seen {
        Rgb left, centre, right;
    };
    Seen Draw(const std::string& model) {
        SceneObject* obj = world.Build(nlohmann::json{{"template", model}});
        EXPECT_NE(obj, nullptr) << model;
        if (!obj) return {};
        obj->GetTransform().SetPosition({0, 0, 3});
        Frame();
        const int cx = test::kGlWidth / 2, cy = test::kGlHeight / 2, d = test::kGlHeight / 10;
        Seen seen{At(cx - d, cy), At(cx, cy), At(cx + d, cy)};
        DestroyImmediate(obj);
        return seen;
    }
};

TEST_F(GlLightingTest, AModelsBaseColourTextureShowsThroughItsCoordinates) {
    const Seen seen = Draw("models/halves.glb");
    EXPECT_GT(seen.left.r, seen.left.g + 60) << "the texture's left half is red";
    EXPECT_GT(seen.right.g, seen.right.r + 60) << "its right half is green";
}

// The texture is decoded to linear light as the material colour is: the same sRGB grey either
// way lands on the same pixel; a vertex colour of white changes nothing, and a baked occlusion
// of one half halves the linear light.
TEST_F(GlLightingTest, TexturesAndColoursAreSrgbAndBakedOcclusionDarkensLinearly) {
    const Rgb texture = Draw("models/grey-texture.glb").centre;
    const Rgb colour = Draw("models/grey-colour.glb").centre;
    EXPECT_RGB_NEAR(texture, colour, 2);
    const Rgb plain = Draw("models/plain.glb").centre;
    EXPECT_RGB_NEAR(Draw("models/white-colour0.glb").centre, plain, 1);
    const Rgb occluded = Draw("models/occluded.glb").centre;
    const auto linear = [](int c) { return std::pow((c / 255.0f + 0.055f) / 1.055f, 2.4f); };
    const auto screen = [](float c) { return std::lround((1.055f * std::pow(c, 1 / 2.4f) - 0.055f) * 255); };
    EXPECT_LT(plain.g, 200) << "below the tone curve's shoulder, where light adds linearly";
    EXPECT_NEAR(occluded.r, screen(linear(plain.r) * 0.5f), 2);
    EXPECT_NEAR(occluded.g, screen(linear(plain.g) * 0.5f), 2);
    EXPECT_NEAR(occluded.b, screen(linear(plain.b) * 0.5f), 2);
}

// The game's sun, 50 degrees high, on a cream wall: the wall turned away from it keeps at least
// half the brightness of the same wall facing it, from the sky, the ground and the bounce alone.
TEST_F(GlLightingTest, AWallTurnedFromTheSunReadsAtLeastHalfAsBrightAsInIt) {
    auto m = std::make_unique<Material>();
    m->color = {0.94f, 0.9f, 0.83f, 1};
    auto* cream = static_cast<Material*>(world.Runtime().GetContent().AddAsset("test/cream", std::move(m)));
    SceneObject* wall = CreateObject("Wall");
    wall->GetTransform().SetPosition({0, 0, 3});
    wall->AddComponent<MeshFilter>()->primitive = PrimitiveType::Box;
    wall->AddComponent<MeshView>()->SetSharedMaterial(cream);
    auto* sun = CreateObject("Sun")->AddComponent<Light>();
    float brightness[2] = {};
    for (int facing = 0; facing < 2; ++facing) {
        // Shining along +Z lights the face the camera sees; along -Z it lights the far face.
        sun->GetTransform().SetRotation(EulerToQuat({50, facing == 0 ? 0.0f : 180.0f, 0}));
        Frame();
        brightness[facing] = Brightness(At(test::kGlWidth / 2, test::kGlHeight / 2));
    }
    EXPECT_GT(brightness[0], 150) << "the lit wall reads light";
    EXPECT_GE(brightness[1], 0.5f * brightness[0]);
    EXPECT_LT(brightness[1], 0.9f * brightness[0]) << "and the shaded one still reads as shade";
}

}  // namespace
