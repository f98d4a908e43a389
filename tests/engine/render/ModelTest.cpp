#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshView.h"
#include "engine/scene/SceneObject.h"
#include "support/GltfWriter.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// One mesh of two single-sided quads facing +Z (glTF's front), a red one on the right (+X)
// and a blue one on the left, each its own primitive and material, on a node turned 90 degrees
// about Y under a root.
std::string TwoQuads() {
    test::GltfWriter w;
    const std::vector<float> right{0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
    const std::vector<float> left{-1, 0, 0, 0, 0, 0, 0, 1, 0, -1, 1, 0};
    const std::vector<float> normals{0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
    const std::vector<uint32_t> quad{0, 1, 2, 0, 2, 3};  // anticlockwise seen from +Z
    const int pr = w.Floats(right, "VEC3", 3), nr = w.Floats(normals, "VEC3", 3), ir = w.Indices(quad);
    const int pl = w.Floats(left, "VEC3", 3), nl = w.Floats(normals, "VEC3", 3), il = w.Indices(quad);
    nlohmann::json prims = nlohmann::json::array();
    prims.push_back({{"attributes", {{"POSITION", pr}, {"NORMAL", nr}}}, {"indices", ir}, {"material", 0}});
    prims.push_back({{"attributes", {{"POSITION", pl}, {"NORMAL", nl}}}, {"indices", il}, {"material", 1}});
    w.doc["meshes"] = nlohmann::json::array({{{"primitives", prims}}});
    w.doc.update(nlohmann::json::parse(R"({
        "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}},
                      {"pbrMetallicRoughness": {"baseColorFactor": [0, 0, 1, 0.5]}, "alphaMode": "BLEND"}],
        "nodes": [{"name": "Root", "children": [1]},
                  {"name": "Panel", "mesh": 0, "rotation": [0, 0.7071068, 0, 0.7071068]}],
        "scenes": [{"nodes": [0]}]})"));
    return w.Glb();
}

TEST(ModelTest, AModelIsATemplateOfItsNodesWithMeshesMaterialsAndOutwardFronts) {
    test::TempDir dir;
    dir.Write("models/quads.glb", TwoQuads());
    test::TestWorld world({.contentDir = dir.Path()});
    SceneObject* root = world.Build(std::string(R"({"template": "models/quads.glb", "position": [0, 0, 5]})"));
    Transform* panel = root->GetTransform().Find("Panel");
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->Object().Children().size(), 2u);
    const struct {
        const char* part;
        Color color;
        float x;  // the side the quad lies on, in the game's space (X mirrored)
    } parts[] = {{"Panel.0", {1, 0, 0, 1}, -1}, {"Panel.1", {0, 0, 1, 0.5f}, 1}};
    for (const auto& p : parts) {
        SCOPED_TRACE(p.part);
        Transform* t = panel->Find(p.part);
        ASSERT_NE(t, nullptr);
        const auto mesh = t->Object().GetComponent<MeshFilter>()->SharedMesh();
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(t->Object().GetComponent<MeshView>()->SharedMaterial()->color, p.color);
        EXPECT_GT(mesh->GetBounds().center.x * p.x, 0.0f);
        // The renderer's fronts: (b - a) x (c - a) along the outward normal.
        for (size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
            const Vec3 a = mesh->vertices[mesh->triangles[i]], b = mesh->vertices[mesh->triangles[i + 1]],
                       c = mesh->vertices[mesh->triangles[i + 2]];
            EXPECT_GT(glm::dot(glm::cross(b - a, c - a), mesh->normals[mesh->triangles[i]]), 0.0f);
        }
    }
    // The node's turn about Y, mirrored: its +Z front now faces the game's -X.
    test::ExpectNear(panel->Rotation() * kForward, {-1, 0, 0}, 1e-4f);
}

}  // namespace
