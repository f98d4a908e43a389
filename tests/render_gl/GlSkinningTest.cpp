/*
 * Checks that skinned meshes drawn by the GL renderer land where joint matrices applied on the CPU
 * put them, and that models that cannot load raise an error naming the culprit file. The models
 * are written to a temporary content folder before the test world opens on it. The skinning test
 * builds a two-joint bar, bends it, projects its vertices through the camera and compares their
 * extent with that of the bright pixels in the drawn frame. The failure test only builds templates
 * and draws nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/Content.h"
#include "engine/content/LoadContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshView.h"
#include "render_gl/GlFixture.h"
#include "support/GltfWriter.h"

using namespace engine;

namespace {

// A flat bar 0.4 wide from y = 0 to 2 in two segments, the lower one bound to joint "root" at
// the origin and the upper one to its child "tip" at y = 1; both faces drawn, in white.
std::string TwoJointBar() {
    test::GltfWriter w;
    std::vector<float> pos;
    std::vector<uint16_t> joints;
    std::vector<float> weights;
    std::vector<uint32_t> idx;
    for (int seg = 0; seg < 2; ++seg) {
        // Each segment has its own four vertices, so the second starts at 4 and the seam at y = 1
        // is doubled. With no vertex shared, bending the tip turns the upper segment rigidly.
        const auto base = static_cast<uint32_t>(pos.size() / 3);
        const float y0 = static_cast<float>(seg), y1 = y0 + 1;
        for (const auto& [x, y] : {std::pair{-0.2f, y0}, {0.2f, y0}, {0.2f, y1}, {-0.2f, y1}}) {
            pos.insert(pos.end(), {x, y, 0});
            // These number the entries of the skin's joint list, not the nodes: 0 is node 1 (root)
            // and 1 is node 2 (tip).
            joints.insert(joints.end(), {static_cast<uint16_t>(seg), 0, 0, 0});
            weights.insert(weights.end(), {1, 0, 0, 0});
        }
        idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        idx.insert(idx.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    // An inverse bind matrix takes a vertex from the mesh into its joint's space; the tip rests at
    // y = 1, so its matrix moves down by 1.
    const Mat4 tipBind = glm::translate(Mat4(1), Vec3(0, -1, 0));
    std::vector<float> binds(32, 0.0f);
    const Mat4 id(1);
    // One matrix is 16 floats, 64 bytes; glm stores columns first, as glTF does, so the bytes are
    // copied without transposing.
    std::memcpy(binds.data(), &id[0][0], 64);
    std::memcpy(binds.data() + 16, &tipBind[0][0], 64);
    const int p = w.Floats(pos, "VEC3", 3);
    w.doc["accessors"][p]["min"] = {-0.2, 0, 0};
    w.doc["accessors"][p]["max"] = {0.2, 2, 0};
    const int j = w.Shorts(joints, "VEC4", 4);
    const int wt = w.Floats(weights, "VEC4", 4);
    const int ix = w.Indices(idx);
    const int ib = w.Floats(binds, "MAT4", 16);
    // The accessors were added in the order 0 positions, 1 joints, 2 weights, 3 indices, 4 binds.
    EXPECT_EQ(p + j + wt + ix + ib, 10);
    const nlohmann::json rest = nlohmann::json::parse(R"({
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2},
                                    "indices": 3, "material": 0}]}],
        "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 1]}}],
        "skins": [{"joints": [1, 2], "inverseBindMatrices": 4}],
        "nodes": [{"name": "Bar", "children": [1, 3]}, {"name": "root", "children": [2]},
                  {"name": "tip", "translation": [0, 1, 0]}, {"name": "Body", "mesh": 0, "skin": 0}],
        "scenes": [{"nodes": [0]}]})");
    // Merges by top-level key, so the accessors the writer has already recorded stay beside the
    // meshes, skins and nodes added here.
    w.doc.update(rest);
    return w.Glb();
}

// A content folder with the models, made before the world that reads it.
struct ModelFolder {
    ModelFolder() {
        dir.Write("models/bar.glb", TwoJointBar());
        dir.Write("models/broken.glb", "glTF but not really");
        dir.Write("models/untextured.gltf", R"({"asset": {"version": "2.0"}, "images": [{"uri": "skin.png"}],
            "textures": [{"source": 0}], "materials": [{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}]})");
    }
    test::TempDir dir;
};

// ModelFolder must remain the first base: bases are built in order, so the files exist before the
// world is given dir.Path(), and the folder outlives the world.
class GlSkinningTest : public ModelFolder, public test::GlFixture {
protected:
    GlSkinningTest() : test::GlFixture(test::TestWorld::Options{dir.Path()}) {}
};

TEST_F(GlSkinningTest, SkinnedVerticesFollowTheJointsAsTheCpuReferenceDoes) {
    SceneObject* cam = CreateObject("Camera");
    cam->GetTransform().SetPosition({0, 1, -5});
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 1.5f;
    camera->backgroundColor = Color::Black();
    SceneObject* bar = world.Build(std::string(R"({"template": "models/bar.glb"})"));
    ASSERT_NE(bar, nullptr);
    Transform* tip = bar->GetTransform().Find("root/tip");
    ASSERT_NE(tip, nullptr);
    auto* view = bar->GetTransform().Find("Body")->Object().GetComponent<SkinnedMeshView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->CanSkin());
    const Bounds rest = view->WorldBounds();
    // The upper segment swings level about y = 1, making the bar 1.2 units wide and 1.2 tall
    // instead of 0.4 by 2. At 180 pixels for 3 units that is 72 pixels wide, against 24 when
    // straight.
    tip->SetLocalEulerAngles({0, 0, 90});

    // The CPU reference: each vertex by its one joint's matrix, projected to pixels.
    const auto mesh = view->SharedMesh();
    std::vector<Mat4> joints;
    view->JointMatrices(joints);
    Vec2 lo(1e9f), hi(-1e9f);
    for (size_t i = 0; i < mesh->vertices.size(); ++i) {
        // Every vertex has its full weight on its first joint, so one matrix gives the whole
        // blend.
        const Vec3 world = Vec3(joints[mesh->joints[i].x] * Vec4(mesh->vertices[i], 1));
        const Vec3 s = camera->WorldToScreenPoint(world);
        lo = glm::min(lo, Vec2(s));
        hi = glm::max(hi, Vec2(s));
    }
    Frame();
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    for (int y = 0; y < test::kGlHeight; ++y) {
        for (int x = 0; x < test::kGlWidth; ++x) {
            const test::Rgb p = At(x, y);
            if (p.r + p.g + p.b < 60) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            // The far edges are one past the last bright pixel, to match the projected outline,
            // which runs along pixel borders. If nothing is drawn, x1 and y1 stay at -1 and the
            // comparisons fail.
            x1 = std::max(x1, x + 1);
            y1 = std::max(y1, y + 1);
        }
    }
    // The posed bar is an L: wider than tall would be for the straight one.
    EXPECT_GT(hi.x - lo.x, 60);
    EXPECT_NEAR(x0, lo.x, 1);
    EXPECT_NEAR(x1, hi.x, 1);
    EXPECT_NEAR(y0, lo.y, 1);
    EXPECT_NEAR(y1, hi.y, 1);
    // The culling bounds moved with the pose.
    const Bounds posed = view->WorldBounds();
    EXPECT_GT(posed.extents.x, rest.extents.x + 0.3f);
    EXPECT_LT(posed.Max().y, rest.Max().y - 0.3f);
}

TEST_F(GlSkinningTest, BrokenModelsFailNamingTheFile) {
    const struct {
        const char* node;
        const char* names;
    } cases[] = {
        {R"({"template": "models/broken.glb"})", "models/broken.glb"},
        {R"({"template": "models/untextured.gltf"})", "models/skin.png"},
        {R"({"template": "models/none.glb"})", "models/none.glb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        try {
            world.Build(std::string(c.node));
            ADD_FAILURE() << "built";
        } catch (const ContentError& e) {
            // A missing texture is reported by its path in the content folder, so skin.png, named
            // relative to its model, must appear as models/skin.png.
            EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
        }
    }
}

}  // namespace
