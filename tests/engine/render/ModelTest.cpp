/*
 * Tests how glTF models load as templates and how bad ones are refused. Each test writes model
 * bytes, made by a helper below, into a temporary content folder, opens a TestWorld on that
 * folder, then loads by path relative to it. A good model is checked by walking the built scene
 * objects down to their meshes and materials. A bad one must throw a ContentError whose text is
 * compared with the expected file name and fault. The world has to be alive while a model loads,
 * because the static Model::Load is given only the path.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "engine/content/Content.h"
#include "engine/content/LoadContext.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshView.h"
#include "engine/render/Model.h"
#include "engine/scene/SceneObject.h"
#include "support/GltfWriter.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// One mesh of two single-sided quads facing +Z (glTF's front), a red one on the right (+X)
// and a blue one on the left, each its own primitive and material, on a node turned 90 degrees
// about Y under a root.
std::string TwoQuads() {
    // The right quad spans x 0 to 1 and the left one x -1 to 0, so the sign of a part's centre
    // tells which side it ended on. Both share the same index pattern, but each gets its own
    // accessors.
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
    // The explicit array call matters: a bare brace list whose elements are string and value pairs
    // would be read by the JSON library as an object.
    w.doc["meshes"] = nlohmann::json::array({{{"primitives", prims}}});
    // The update merges top-level keys, so the meshes set above and the accessors added by the
    // writer stay in the document. Material 1 has alpha 0.5 to show that transparency reaches the
    // material colour.
    w.doc.update(nlohmann::json::parse(R"({
        "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}},
                      {"pbrMetallicRoughness": {"baseColorFactor": [0, 0, 1, 0.5]}, "alphaMode": "BLEND"}],
        "nodes": [{"name": "Root", "children": [1]},
                  {"name": "Panel", "mesh": 0, "rotation": [0, 0.7071068, 0, 0.7071068]}],
        "scenes": [{"nodes": [0]}]})"));
    return w.Glb();
}

// The template's own position only places the root. The checks below work on the child found by
// name, on mesh-local vertices and on a rotation, so none depends on it.
TEST(ModelTest, AModelIsATemplateOfItsNodesWithMeshesMaterialsAndOutwardFronts) {
    test::TempDir dir;
    dir.Write("models/quads.glb", TwoQuads());
    test::TestWorld world({.contentDir = dir.Path()});
    SceneObject* root = world.Build(std::string(R"({"template": "models/quads.glb", "position": [0, 0, 5]})"));
    Transform* panel = root->GetTransform().Find("Panel");
    ASSERT_NE(panel, nullptr);
    // A mesh with several primitives becomes one child per primitive, named after the node with
    // the primitive's index added: Panel.0 for the red quad and Panel.1 for the blue one.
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
        // The product is positive when the centre lies on the expected side. The red quad, x 0 to
        // 1 in the file, is mirrored to -1 to 0, so its centre gives -0.5 * -1 = 0.5.
        EXPECT_GT(mesh->GetBounds().center.x * p.x, 0.0f);
        // The renderer's fronts: (b - a) x (c - a) along the outward normal.
        for (size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
            const Vec3 a = mesh->vertices[mesh->triangles[i]], b = mesh->vertices[mesh->triangles[i + 1]],
                       c = mesh->vertices[mesh->triangles[i + 2]];
            // Mirroring X alone would turn the winding round: (0,0,0), (1,0,0), (1,1,0) becomes
            // (0,0,0), (-1,0,0), (-1,1,0), whose cross product is (0,0,-1) against a normal of
            // (0,0,1). The check holds only if the triangle order is reversed along with the
            // mirroring.
            EXPECT_GT(glm::dot(glm::cross(b - a, c - a), mesh->normals[mesh->triangles[i]]), 0.0f);
        }
    }
    // The node's turn about Y, mirrored: its +Z front now faces the game's -X.
    test::ExpectNear(panel->Rotation() * kForward, {-1, 0, 0}, 1e-4f);
}

}  // namespace

namespace {

// Binary mode keeps line-ending translation from altering the bytes. A file that cannot be opened
// yields an empty string, not an error, so a wrong path first shows up when the result is parsed.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The game's adult model (a skinned, animated rig: node 28 the root, node 27 the body with mesh 0
// and skin 0, node 0 the skeleton's root), to damage.
test::GltfWriter Adult() {
    // Reads and parses the file again on each call, so damage done to one copy cannot leak into
    // the next case.
    return test::GltfWriter::FromGlb(ReadBytes(std::string(HEARTH_CONTENT_DIR) + "/models/adult.glb"));
}

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// The file with its JSON written as is, marker and all, then the marker replaced by `text`.
std::string WithJsonText(test::GltfWriter& w, const std::string& marker, const std::string& text) {
    // Used for text the JSON library cannot produce itself, such as a bare NaN, which it would
    // dump as null. Only the first match is replaced, so the marker must not occur earlier in the
    // dump. A missing marker fails the test, but the unchanged document is still returned.
    std::string json = w.doc.dump();
    const size_t at = json.find(marker);
    EXPECT_NE(at, std::string::npos) << marker;
    if (at != std::string::npos) json.replace(at, marker.size(), text);
    return w.Glb(json);
}

// Every kind of damage to a real model, each refused as a content error naming the file and the
// JSON pointer of the fault; none crashes, wraps a size, allocates without bound or reads outside
// a buffer (the test build runs under AddressSanitizer and UndefinedBehaviorSanitizer).
TEST(ModelTest, ADamagedModelIsAContentErrorNamingTheFileAndThePointer) {
    using Damage = std::function<std::string(test::GltfWriter&)>;
    struct Case {
        const char* name;
        // Gets a fresh writer, edits its document or binary data, and returns the complete file
        // bytes to store.
        Damage damage;
        // Matched as a substring, so it may leave out the end of the message.
        std::string expected;  // after "models/<n>.glb: "
    };
    // Builds a damage that overwrites one value. Indexing by JSON pointer also creates an object
    // member that is absent, so it can add a matrix or a byteOffset the model did not have. The
    // pointer is kept as a raw char pointer, so pass string literals.
    const auto set = [](const char* pointer, nlohmann::json value) -> Damage {
        return [pointer, value](test::GltfWriter& w) {
            w.doc[nlohmann::json::json_pointer(pointer)] = value;
            return w.Glb();
        };
    };
    // The counts the messages give, of the adult model as the art tool makes it now.
    test::GltfWriter whole = Adult();
    const std::string accessors = std::to_string(whole.doc["accessors"].size());
    const std::string claimedBin = std::to_string(whole.Bin().size() + 8);
    // The sizes are picked around overflow. At 12 bytes an element, 2^62 elements come to 3 * 2^64
    // bytes, which wraps to 0 in 64 bits, while 4e9 elements overflow only 32 bits. A count of 193
    // needs 2316 bytes and misses the 2304-byte view by a single element. Unsigned casts of small
    // negatives give offsets just below 2^64.
    const Case cases[] = {
        {"an accessor count of 2^62", set("/accessors/0/count", uint64_t(1) << 62),
         "/accessors/0/count: 4611686018427387904 elements of 3 numbers are more than an accessor may hold"},
        {"an accessor count of 4e9", set("/accessors/0/count", uint64_t(4000000000)),
         "/accessors/0/count: 4000000000 elements of 3 numbers are more than an accessor may hold"},
        {"an accessor count written as 4e9", set("/accessors/0/count", 4e9),
         "/accessors/0/count: expected a whole number of at least 0, not 4000000000.0"},
        {"an accessor byteOffset of 2^64-8", set("/accessors/0/byteOffset", uint64_t(-8)),
         "/accessors/0/byteOffset: 18446744073709551608 is past the end of buffer view 0"},
        {"a buffer view byteOffset of 2^64-8", set("/bufferViews/0/byteOffset", uint64_t(-8)),
         "/bufferViews/0/byteOffset: 18446744073709551608 is past the end of buffer 0"},
        {"a buffer view byteLength that would wrap past its offset",
         [](test::GltfWriter& w) {
             // The view starts at 2304, and 2304 + (2^64 - 4) wraps to 2300, so a plain check of
             // offset plus length against the buffer size would let it through.
             w.doc["bufferViews"][1]["byteLength"] = uint64_t(-4);
             return w.Glb();
         },
         "/bufferViews/1/byteLength: 18446744073709551612 bytes from 2304 reach past the end of buffer 0"},
        {"an accessor reaching past its buffer view", set("/accessors/0/count", 193),
         "/accessors/0/count: 193 elements from byte 0 reach past the end of buffer view 0 (2304 bytes)"},
        {"a mesh index out of range", set("/nodes/27/mesh", 5), "/nodes/27/mesh: there is no mesh 5 (there are 1)"},
        {"a skin index out of range", set("/nodes/27/skin", 7), "/nodes/27/skin: there is no skin 7 (there are 1)"},
        {"a child index out of range", set("/nodes/0/children/0", 4096),
         "/nodes/0/children/0: there is no node 4096 (there are 29)"},
        {"a joint index out of range", set("/skins/0/joints/3", 29),
         "/skins/0/joints/3: there is no node 29 (there are 29)"},
        {"an index accessor out of range", set("/meshes/0/primitives/0/indices", 9999),
         "/meshes/0/primitives/0/indices: there is no accessor 9999 (there are " + accessors + ")"},
        {"a sampler out of range", set("/animations/0/channels/0/sampler", 500),
         "/animations/0/channels/0/sampler: there is no sampler 500 (there are 4)"},
        {"a 20,000-deep chain of nodes",
         [](test::GltfWriter& w) {
             // The model has nodes 0 to 28, so the first link is node 29 and hangs from node 0;
             // each later link hangs from the one before. With root 28 at level 1 and node 0 at
             // level 2, link n sits at level n - 26. Node 90 is therefore at level 64, and node 91
             // is the first one too deep.
             for (int i = 0; i < 20000; ++i) {
                 // Taken before the node is appended, so it is the index the new link is about to
                 // get.
                 const int index = static_cast<int>(w.doc["nodes"].size());
                 w.doc["nodes"][index == 29 ? 0 : index - 1]["children"].push_back(index);
                 w.doc["nodes"].push_back({{"name", "Link" + std::to_string(i)}});
             }
             return w.Glb();
         },
         "/nodes/91: the node tree is deeper than 64 levels"},
        {"a loop of nodes",
         [](test::GltfWriter& w) {
             // The root had no parent before, so this gives no node a second parent and the loop
             // is the only fault of that kind.
             w.doc["nodes"][6]["children"] = {28};  // the head holds the model's root
             return w.Glb();
         },
         "/nodes/0: the node tree loops through node 0"},
        {"a node with two parents",
         [](test::GltfWriter& w) {
             // Node 1 keeps its place under node 0 and is also appended as the root's third child,
             // hence index 2 in the pointer.
             w.doc["nodes"][28]["children"].push_back(1);
             return w.Glb();
         },
         "/nodes/28/children/2: node 1 is already a child of node 0 (a node has one parent)"},
        {"a NaN in a node's matrix",
         [](test::GltfWriter& w) {
             // 1234.5 is a marker at element 13, which WithJsonText then swaps for a bare NaN. The
             // other values form an identity matrix, leaving that element as the only thing wrong.
             w.doc["nodes"][27]["matrix"] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1234.5, 0, 1};
             return WithJsonText(w, "1234.5", "NaN");
         },
         "/nodes/27/matrix/13: 'NaN' is not a number"},
        {"a matrix that scales an axis to nothing",
         set("/nodes/27/matrix", {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}),
         "/nodes/27/matrix: not a position, rotation and scale"},
        {"a NaN in the inverse bind matrices",
         [](test::GltfWriter& w) {
             // Follows the skin to its accessor and on to the buffer view, to find where the
             // matrices lie in the binary data. The byteOffset members are optional in glTF, so a
             // missing one counts as 0.
             const auto& accessor = w.doc["accessors"][w.doc["skins"][0]["inverseBindMatrices"].get<size_t>()];
             const size_t at =
                 w.doc["bufferViews"][accessor["bufferView"].get<size_t>()].value("byteOffset", size_t(0)) +
                 accessor.value("byteOffset", size_t(0)) + 5 * 4;
             const float nan = std::numeric_limits<float>::quiet_NaN();
             // Overwrites the sixth float of the first matrix, which is why the message names
             // element 0. The JSON stays valid, so the fault can be found only by reading the
             // data.
             std::memcpy(w.Bin().data() + at, &nan, 4);
             return w.Glb();
         },
         "/accessors/30: inverseBindMatrices: element 0 is not a number (NaN)"},
        {"JSON nested 100,000 deep in a node's extras",
         [](test::GltfWriter& w) {
             // The quotes belong to the marker, so the arrays replace the whole string value.
             // Array k of the nest has k - 1 steps of /0 after extras, which puts the 126th at 125
             // steps.
             w.doc["nodes"][0]["extras"] = "DEEP";
             return WithJsonText(w, "\"DEEP\"", std::string(100000, '[') + std::string(100000, ']'));
         },
         // The root, "nodes", node 0 and 125 arrays in its extras make 128 levels: the 126th is refused.
         "/nodes/0/extras" + Repeat("/0", 125) + ": nested deeper than 128 levels"},
        {"a BIN chunk that claims 8 bytes more than the file has",
         [](test::GltfWriter& w) {
             const uint32_t real = static_cast<uint32_t>(w.Bin().size());
             // The JSON buffer length is raised to match the false chunk length, so the two agree
             // and the fault left is the chunk running past the file.
             w.doc["buffers"] = {{{"byteLength", real + 8}}};
             std::string glb = w.Glb(w.doc.dump());
             uint32_t jsonLength = 0;
             // A GLB has a 12-byte header, then the JSON chunk's length at 12, its type at 16 and
             // its text at 20. The BIN chunk's length therefore sits at 20 plus the JSON length.
             std::memcpy(&jsonLength, glb.data() + 12, 4);
             const uint32_t claimed = real + 8;
             std::memcpy(glb.data() + 20 + jsonLength, &claimed, 4);
             return glb;
         },
         "not a readable glTF file (the BIN chunk of " + claimedBin + " bytes runs past the end of the file)"},
    };
    test::TempDir dir;
    dir.Write("models/whole.glb", Adult().Glb());
    test::TestWorld world({.contentDir = dir.Path()});
    // The undamaged model loads.
    ASSERT_NO_THROW(Model::Load("models/whole.glb"));
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::GltfWriter w = Adult();
        // A new name for each case keeps one case from meeting a file or result of another, and
        // ties the message to its own file.
        const std::string file = "models/case" + std::to_string(n++) + ".glb";
        dir.Write(file, c.damage(w));
        // Only ContentError is caught. Any other exception escapes and fails the test, so the type
        // of the refusal is checked too.
        try {
            Model::Load(file);
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& e) {
            const std::string message = e.what();
            // Searching backwards from position 0 can match only at the start, so this tests a
            // prefix. The output is cut at 400 characters because some messages carry very long
            // pointers.
            EXPECT_EQ(message.rfind(file + ": ", 0), 0u) << message.substr(0, 400);
            EXPECT_NE(message.find(c.expected), std::string::npos) << message.substr(0, 400);
        }
    }
}

// A model names its buffers and images by paths inside the content folder only.
TEST(ModelTest, AModelCannotReadFilesOutsideTheContentFolder) {
    test::TempDir outside;
    const std::string secret = outside.Write("secret.bin", std::string(48, 'x'));
    test::TempDir dir;
    // References in a glTF file are relative to its own folder, so the path is worked out from
    // models and not from the content root.
    const std::string up = std::filesystem::relative(secret, dir.Path() + "/models").generic_string();
    // Without a leading ../ the path would not climb out of the folder, and the refusal below
    // would prove nothing.
    ASSERT_EQ(up.rfind("../", 0), 0u) << up;
    test::GltfWriter w;
    w.doc["buffers"] = {{{"byteLength", 48}, {"uri", up}}};
    w.doc["bufferViews"] = {{{"buffer", 0}, {"byteLength", 48}}};
    w.doc["accessors"] = {{{"bufferView", 0}, {"componentType", 5126}, {"count", 3}, {"type", "VEC3"}}};
    w.doc["meshes"] = {{{"primitives", {{{"attributes", {{"POSITION", 0}}}}}}}};
    w.doc["nodes"] = {{{"mesh", 0}}};
    dir.Write("models/outside.gltf", w.doc.dump());
    test::TestWorld world({.contentDir = dir.Path()});
    try {
        Model::Load("models/outside.gltf");
        ADD_FAILURE() << "read a file outside the content folder";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("models/outside.gltf: not a readable glTF file"), std::string::npos)
            << e.what();
    }
    // The same file inside the content folder is read.
    dir.Write("models/inside.bin", std::string(48, '\0'));
    // The document is otherwise unchanged, so this load shows that the refusal above came from
    // where the buffer lies and not from how the model is described.
    w.doc["buffers"][0]["uri"] = "inside.bin";
    dir.Write("models/inside.gltf", w.doc.dump());
    EXPECT_NO_THROW(Model::Load("models/inside.gltf"));
}

}  // namespace
