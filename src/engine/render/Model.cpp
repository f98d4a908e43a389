/*
 * Turns glTF files into meshes, skins, animation clips, image bytes and a JSON template of the
 * node tree. Model::Load is the way in: it returns the model Content already holds, or has Read
 * check the bytes, parse them with tinygltf and convert the result, mirroring X on the way.
 * Import, FindMesh and ReadClip go through Load and so share one parsed model. The template points
 * at its parts by names such as "#mesh/0/1", which must stay in step with those that Read and
 * FindMesh use. Bad content is thrown as ContentError, which FindMesh logs and ReadClip returns as
 * text.
 */
#include "engine/render/Model.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <new>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/anim/AnimationClip.h"
#include "engine/content/Content.h"
#include "engine/content/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/SafeJson.h"
#include "engine/render/GltfCheck.h"
#include "engine/render/Mesh.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Joints a skin may have: the GPU palette has room for more, but content beyond this is a fault.
constexpr size_t kMaxJoints = 256;

// Images are read by the engine's own texture loader, so tinygltf only records where they are.
bool KeepImageUnread(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int,
                     void*) {
    // True tells tinygltf that the image is dealt with; false would make the whole load fail.
    return true;
}

[[noreturn]] void Fail(const std::string& file, const std::string& what) { throw ContentError(file + ": " + what); }

// tinygltf reads the files a model names (buffers, images) through these: only files inside the
// content folder, whatever "../" a name holds; it never writes.
std::string ContentPath(const Content& content, const std::string& absolute) {
    // Content works with names relative to its root, while tinygltf hands over full paths built
    // from the base folder given in Read. An empty result stands for "not found".
    const fs::path root = fs::weakly_canonical(fs::path(content.Root()));
    const std::string relative = fs::path(absolute).lexically_relative(root).generic_string();
    return content.Exists(relative) ? relative : std::string();
}
bool ContentFileExists(const std::string& absolute, void* content) {
    return !ContentPath(*static_cast<const Content*>(content), absolute).empty();
}
bool ReadContentFile(std::vector<unsigned char>* out, std::string* err, const std::string& absolute, void* user) {
    const Content& content = *static_cast<const Content*>(user);
    const std::string relative = ContentPath(content, absolute);
    try {
        // Thrown inside the try so that a missing file and a failed read leave by the same route:
        // the text goes into tinygltf's error string, and Read puts it in its own ContentError.
        if (relative.empty()) throw ContentError("no such file in the content");
        const std::string text = content.ReadText(relative);
        out->assign(text.begin(), text.end());
        return true;
    } catch (const ContentError& e) {
        if (err) *err += std::string(e.what()) + "\n";
        return false;
    }
}
// tinygltf asks for paths to be expanded before use; handing them back unchanged means that "~" or
// a variable in a name gets no special meaning.
std::string KeepPath(const std::string& path, void*) { return path; }
bool RefuseWrite(std::string*, const std::string&, const std::vector<unsigned char>&, void*) { return false; }

// An accessor's values as floats, `width` to an element, normalised integers scaled to [0, 1].
// Sizes and offsets are compared as differences, so no sum can wrap, and every float read is
// finite: a NaN in a file never reaches a vertex, a bind pose or a key.
std::vector<float> ReadFloats(const tinygltf::Model& m, int index, int width, const std::string& file,
                              const char* what) {
    // An absent attribute arrives here as -1, so a primitive with JOINTS_0 but no WEIGHTS_0 fails
    // with this message.
    if (index < 0 || index >= static_cast<int>(m.accessors.size())) Fail(file, std::string("no accessor for ") + what);
    const std::string p = "/accessors/" + std::to_string(index) + ": " + what;
    const tinygltf::Accessor& a = m.accessors[static_cast<size_t>(index)];
    const int comps = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type));
    if (comps != width) Fail(file, p + " has " + std::to_string(comps) + " components, not " + std::to_string(width));
    // Checked by division and before the vector is made, so count * width cannot overflow and a
    // huge count cannot ask for the memory first.
    if (a.count > GltfCheck::kMaxAccessorValues / static_cast<size_t>(width))
        Fail(file, p + ": more numbers than an accessor may hold");
    std::vector<float> out(a.count * static_cast<size_t>(width), 0.0f);
    if (a.bufferView < 0) return out;  // all zeros, as the format says
    if (a.bufferView >= static_cast<int>(m.bufferViews.size())) Fail(file, p + ": bad buffer view");
    const tinygltf::BufferView& view = m.bufferViews[static_cast<size_t>(a.bufferView)];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(m.buffers.size())) Fail(file, p + ": bad buffer");
    const std::vector<unsigned char>& data = m.buffers[static_cast<size_t>(view.buffer)].data;
    const int compSize = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType));
    if (compSize <= 0) Fail(file, p + ": unknown component type");
    const size_t elem = static_cast<size_t>(compSize) * static_cast<size_t>(width);
    // A stride of 0 means tightly packed. Three floats to an element make elem 12; in a view
    // interleaved at 16 bytes, 12 of every 16 are read and the rest skipped.
    const size_t stride = view.byteStride ? view.byteStride : elem;
    if (stride < elem) Fail(file, p + ": elements overlap (a stride shorter than an element)");
    if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset)
        Fail(file, p + ": its buffer view reaches past the end of its buffer");
    // The last element needs only its own bytes, not a full stride: 3 elements of 12 bytes at
    // stride 16 reach 2 * 16 + 12 = 44. A count of 0 is taken apart because count - 1 would wrap
    // round.
    const size_t reach = a.count == 0 ? 0 : (a.count - 1) * stride + elem;  // count and stride are bounded
    if (a.byteOffset > view.byteLength || reach > view.byteLength - a.byteOffset)
        Fail(file, p + " reaches past the end of its buffer view");
    const unsigned char* base = data.data() + view.byteOffset + a.byteOffset;
    for (size_t i = 0; i < a.count; ++i) {
        const unsigned char* e = base + stride * i;
        for (int c = 0; c < width; ++c) {
            const unsigned char* q = e + static_cast<size_t>(c) * compSize;
            float v = 0;
            switch (a.componentType) {
                case TINYGLTF_COMPONENT_TYPE_FLOAT:
                    // Copied byte by byte here and below because nothing makes the address in the
                    // buffer aligned for the type.
                    std::memcpy(&v, q, 4);
                    if (!std::isfinite(v)) {
                        Fail(file, p + ": element " + std::to_string(i) +
                                       (std::isnan(v) ? " is not a number (NaN)" : " is infinite"));
                    }
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                    v = a.normalized ? *q / 255.0f : *q;
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    uint16_t s;
                    std::memcpy(&s, q, 2);
                    v = a.normalized ? s / 65535.0f : s;
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                    uint32_t s;
                    std::memcpy(&s, q, 4);
                    v = static_cast<float>(s);
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_BYTE: {
                    int8_t s;
                    std::memcpy(&s, q, 1);
                    // Signed bytes run from -128 to 127, so -128 / 127 would be about -1.008; the
                    // clamp keeps the range at [-1, 1]. The short case does the same with 32767.
                    v = a.normalized ? std::max(s / 127.0f, -1.0f) : s;
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_SHORT: {
                    int16_t s;
                    std::memcpy(&s, q, 2);
                    v = a.normalized ? std::max(s / 32767.0f, -1.0f) : s;
                    break;
                }
                default:
                    Fail(file, p + ": unsupported component type");
            }
            out[i * width + c] = v;
        }
    }
    return out;
}

// glTF's right-handed space to the game's left-handed one: X mirrored.
Vec3 Mirror(Vec3 v) { return {-v.x, v.y, v.z}; }
// Mirroring X reverses the turn about Y and Z but not about X, so those two parts change sign. A
// quarter turn about Y, y = 0.707, becomes y = -0.707, a quarter turn the other way.
Quat Mirror(Quat q) { return Quat(q.w, q.x, -q.y, -q.z); }
// The scale matrix is its own inverse, so s * m * s takes a mirrored point to the mirror of what m
// gives for the original. A translation of (3, 0, 0) becomes (-3, 0, 0), and a plain scale is
// unchanged.
Mat4 Mirror(const Mat4& m) {
    const Mat4 s = glm::scale(Mat4(1), Vec3(-1, 1, 1));
    return s * m * s;
}

bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A node's position, rotation and scale in the game's space. Numbers a float cannot hold, a matrix
// with an axis of length 0 (no rotation can be read from it) and a rotation of length 0 are
// refused, so a transform built from a node is always finite.
void NodeTrs(const tinygltf::Model& m, int index, const std::string& file, Vec3& t, Quat& r, Vec3& s) {
    const tinygltf::Node& n = m.nodes[static_cast<size_t>(index)];
    const std::string p = "/nodes/" + std::to_string(index) + "/";
    // An empty list means that the node does not have the key, and its default below stands. A
    // list of the wrong length is refused here, so the size tests further down only tell present
    // from absent.
    const auto check = [&](const std::vector<double>& v, size_t size, const char* key) {
        if (!v.empty() && v.size() != size) {
            Fail(file, p + key + ": " + std::to_string(v.size()) + " numbers, not " + std::to_string(size));
        }
        for (size_t i = 0; i < v.size(); ++i) {
            if (std::isnan(v[i])) Fail(file, p + key + "/" + std::to_string(i) + ": not a number (NaN)");
            // glTF numbers arrive as doubles. Testing against the float limit before the casts
            // gives an error that names the exact entry; 1e39, for one, would fail here.
            if (!(std::fabs(v[i]) <= std::numeric_limits<float>::max()))
                Fail(file, p + key + "/" + std::to_string(i) + ": the number " + Json(v[i]).dump() + " is too large");
        }
    };
    check(n.matrix, 16, "matrix");
    check(n.translation, 3, "translation");
    check(n.rotation, 4, "rotation");
    check(n.scale, 3, "scale");
    t = Vec3(0);
    r = IdentityQuat();
    s = Vec3(1);
    // A matrix takes the place of the separate translation, rotation and scale. Its 16 numbers run
    // column by column, as GLM stores them: entry 12 lands in mat[3][0], the X of the translation.
    if (n.matrix.size() == 16) {
        Mat4 mat;
        for (int i = 0; i < 16; ++i) mat[i / 4][i % 4] = static_cast<float>(n.matrix[static_cast<size_t>(i)]);
        t = Vec3(mat[3]);
        s = Vec3(glm::length(Vec3(mat[0])), glm::length(Vec3(mat[1])), glm::length(Vec3(mat[2])));
        // The lengths can be infinite even though each entry is finite, since squaring a very
        // large number overflows. Zero has to be stopped as well, because the next step divides by
        // each length.
        if (!Finite(s) || s.x <= 0 || s.y <= 0 || s.z <= 0)
            Fail(file, p + "matrix: not a position, rotation and scale (an axis of length 0 or too long)");
        const glm::mat3 rot{Vec3(mat[0]) / s.x, Vec3(mat[1]) / s.y, Vec3(mat[2]) / s.z};
        r = glm::quat_cast(rot);
    } else {
        if (n.translation.size() == 3) t = Vec3(n.translation[0], n.translation[1], n.translation[2]);
        if (n.rotation.size() == 4) {
            // glTF lists a quaternion as x, y, z, w, while this constructor takes w first.
            r = Quat(static_cast<float>(n.rotation[3]), static_cast<float>(n.rotation[0]),
                     static_cast<float>(n.rotation[1]), static_cast<float>(n.rotation[2]));
            const float length = glm::length(r);
            if (!(length > 1e-6f)) Fail(file, p + "rotation: not a rotation (its length is 0)");
        }
        if (n.scale.size() == 3) s = Vec3(n.scale[0], n.scale[1], n.scale[2]);
    }
    if (!Finite(t) || !Finite(s) || !std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.z) ||
        !std::isfinite(r.w)) {
        Fail(file, p.substr(0, p.size() - 1) + ": its position, rotation or scale is not a finite number");
    }
    // Only now do the values change space. The scale stays as it is, because mirroring an axis
    // does not change the size along it.
    t = Mirror(t);
    r = Mirror(r);
}

std::shared_ptr<Mesh> ReadPrimitive(const tinygltf::Model& m, const tinygltf::Primitive& p, const std::string& name,
                                    const std::string& file) {
    // tinygltf leaves the mode at -1 when it has none to give, and glTF's default is triangles.
    if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1) Fail(file, name + ": only triangle lists are supported");
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    const auto attr = [&](const char* key) {
        auto it = p.attributes.find(key);
        return it == p.attributes.end() ? -1 : it->second;
    };
    if (attr("POSITION") < 0) Fail(file, name + ": a primitive without positions");
    const std::vector<float> pos = ReadFloats(m, attr("POSITION"), 3, file, "POSITION");
    // The number of positions is the measure for what follows: colours, joints and weights must
    // match it, and indices must stay below it.
    const size_t count = pos.size() / 3;
    for (size_t i = 0; i < count; ++i)
        mesh->vertices.push_back(Mirror(Vec3(pos[i * 3], pos[i * 3 + 1], pos[i * 3 + 2])));
    if (attr("NORMAL") >= 0) {
        const std::vector<float> n = ReadFloats(m, attr("NORMAL"), 3, file, "NORMAL");
        for (size_t i = 0; i + 2 < n.size(); i += 3) mesh->normals.push_back(Mirror(Vec3(n[i], n[i + 1], n[i + 2])));
    }
    if (attr("TEXCOORD_0") >= 0) {
        const std::vector<float> uv = ReadFloats(m, attr("TEXCOORD_0"), 2, file, "TEXCOORD_0");
        // glTF's v runs down the image; the game's textures run up.
        for (size_t i = 0; i + 1 < uv.size(); i += 2) mesh->uvs.push_back({uv[i], 1 - uv[i + 1]});
    }
    if (const int colors = attr("COLOR_0"); colors >= 0) {
        // RGB or RGBA, as floats or normalised integers; RGB is opaque.
        const bool rgb = colors < static_cast<int>(m.accessors.size()) &&
                         m.accessors[static_cast<size_t>(colors)].type == TINYGLTF_TYPE_VEC3;
        // If the accessor index is out of range, rgb is false and the width 4; ReadFloats then
        // reports the bad index.
        const int width = rgb ? 3 : 4;
        const std::vector<float> c = ReadFloats(m, colors, width, file, "COLOR_0");
        if (c.size() != count * static_cast<size_t>(width)) Fail(file, name + ": colours miss vertices");
        for (size_t i = 0; i < count; ++i) {
            const float* v = &c[i * static_cast<size_t>(width)];
            mesh->colors.emplace_back(v[0], v[1], v[2], width == 4 ? v[3] : 1.0f);
        }
    }
    if (attr("JOINTS_0") >= 0) {
        const std::vector<float> j = ReadFloats(m, attr("JOINTS_0"), 4, file, "JOINTS_0");
        const std::vector<float> w = ReadFloats(m, attr("WEIGHTS_0"), 4, file, "WEIGHTS_0");
        if (j.size() != count * 4 || w.size() != count * 4) Fail(file, name + ": joints or weights miss vertices");
        for (size_t i = 0; i < count; ++i) {
            Vec4 wv(w[i * 4], w[i * 4 + 1], w[i * 4 + 2], w[i * 4 + 3]);
            const float sum = wv.x + wv.y + wv.z + wv.w;
            // Weights are scaled to sum to 1, so (2, 1, 1, 0) becomes (0.5, 0.25, 0.25, 0). A
            // vertex with no weight at all would mean dividing by 0; it follows the first of its
            // joints instead.
            wv = sum > 1e-6f ? wv / sum : Vec4(1, 0, 0, 0);
            mesh->joints.emplace_back(j[i * 4], j[i * 4 + 1], j[i * 4 + 2], j[i * 4 + 3]);
            mesh->weights.push_back(wv);
        }
    }
    if (p.indices >= 0) {
        const tinygltf::Accessor& a = m.accessors.at(static_cast<size_t>(p.indices));
        if (a.type != TINYGLTF_TYPE_SCALAR) Fail(file, name + ": indices are not scalars");
        const std::vector<float> idx = ReadFloats(m, p.indices, 1, file, "indices");
        for (float f : idx) {
            // Tested as a float, before the cast: converting a negative float to an unsigned
            // integer is undefined.
            if (f < 0 || f >= static_cast<float>(count)) Fail(file, name + ": an index past the vertices");
            mesh->triangles.push_back(static_cast<uint32_t>(f));
        }
    } else {
        // Without indices the vertices are used in file order, each three in a row making a
        // triangle.
        for (uint32_t i = 0; i < count; ++i) mesh->triangles.push_back(i);
    }
    if (mesh->triangles.size() % 3 != 0) Fail(file, name + ": a triangle list whose length is not a multiple of 3");
    // The mirror turns glTF's anticlockwise fronts inside out; swapping two corners turns them back.
    for (size_t i = 0; i + 2 < mesh->triangles.size(); i += 3)
        std::swap(mesh->triangles[i + 1], mesh->triangles[i + 2]);
    mesh->RecalculateBounds();
    return mesh;
}

// A texture file a model names, beside the model: one content path however the model reaches it
// ("models/house/../../textures/wood.png" is "textures/wood.png"), so every model that uses a
// texture shares its one load.
std::string ImagePath(const std::string& file, const std::string& uri) {
    return (fs::path(file).parent_path() / uri).lexically_normal().generic_string();
}

// Animation channels in Read build their target with the same fallback, "node" plus the index. The
// two must stay alike, or clips would name nodes differently from the template.
std::string NodeName(const tinygltf::Model& m, int i) {
    const std::string& n = m.nodes[static_cast<size_t>(i)].name;
    return n.empty() ? "node" + std::to_string(i) : n;
}

Json Vec(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }

// The node and its subtree as template objects. GltfCheck has made sure the nodes form a tree of
// at most kMaxNodeDepth levels, so this recursion is bounded; `depth` guards it all the same.
Json NodeDocument(const tinygltf::Model& m, int index, const std::string& file, int depth) {
    if (depth > GltfCheck::kMaxNodeDepth) Fail(file, "/nodes/" + std::to_string(index) + ": the node tree is too deep");
    const tinygltf::Node& n = m.nodes[static_cast<size_t>(index)];
    const std::string p = "/nodes/" + std::to_string(index);
    // Only the upper end is tested, here and for the skin, because a negative index means that the
    // node has none.
    if (n.mesh >= static_cast<int>(m.meshes.size()))
        Fail(file, p + "/mesh: there is no mesh " + std::to_string(n.mesh));
    if (n.skin >= static_cast<int>(m.skins.size())) Fail(file, p + "/skin: there is no skin " + std::to_string(n.skin));
    Vec3 t, sc;
    Quat r;
    NodeTrs(m, index, file, t, r, sc);
    // The id comes from the index, not the name, because names may repeat. Skinned parts refer to
    // their bones by this same "node" plus index form.
    Json node{{"id", "node" + std::to_string(index)},
              {"name", NodeName(m, index)},
              {"position", Vec(t)},
              {"rotation", Vec(QuatToEuler(r))},
              {"scale", Vec(sc)}};
    Json children = Json::array();
    if (n.mesh >= 0) {
        const tinygltf::Mesh& mesh = m.meshes[static_cast<size_t>(n.mesh)];
        for (size_t p = 0; p < mesh.primitives.size(); ++p) {
            // The same text that Read gives the mesh as its name and that FindMesh takes apart:
            // primitive 1 of mesh 2 in models/a.glb is "models/a.glb#mesh/2/1".
            const std::string meshName = file + "#mesh/" + std::to_string(n.mesh) + "/" + std::to_string(p);
            Json materials = Json::array();
            // A primitive without a material has -1 here and gets an empty list.
            if (mesh.primitives[p].material >= 0) {
                materials.push_back({{"$asset", file + "#material/" + std::to_string(mesh.primitives[p].material)}});
            }
            Json components = Json::array();
            if (n.skin >= 0) {
                const tinygltf::Skin& skin = m.skins[static_cast<size_t>(n.skin)];
                Json bones = Json::array();
                for (size_t j = 0; j < skin.joints.size(); ++j) {
                    if (skin.joints[j] < 0 || skin.joints[j] >= static_cast<int>(m.nodes.size())) {
                        Fail(file, "/skins/" + std::to_string(n.skin) + "/joints/" + std::to_string(j) +
                                       ": there is no node " + std::to_string(skin.joints[j]));
                    }
                    // Bones keep the order of the skin's joints, since the vertices' joint numbers
                    // and the bind poses are positions in that list.
                    bones.push_back({{"$ref", "node" + std::to_string(skin.joints[j])}});
                }
                components.push_back(
                    {{"type", "SkinnedMeshView"}, {"mesh", meshName}, {"materials", materials}, {"bones", bones}});
            } else {
                // An unskinned part needs two components, the filter to hold the mesh and the view
                // to draw it. The skinned view above takes the mesh name itself.
                components.push_back({{"type", "MeshFilter"}, {"mesh", meshName}});
                components.push_back({{"type", "MeshView"}, {"materials", materials}});
            }
            // A single primitive sits on the node itself. A node "door" whose mesh has two gets
            // children "door.0" and "door.1", placed ahead of its own child nodes.
            if (mesh.primitives.size() == 1) {
                node["components"] = components;
            } else {
                // Each part of a mesh of several materials is an object of its own.
                children.push_back(
                    {{"name", NodeName(m, index) + "." + std::to_string(p)}, {"components", components}});
            }
        }
    }
    for (size_t k = 0; k < n.children.size(); ++k) {
        const int c = n.children[k];
        if (c < 0 || c >= static_cast<int>(m.nodes.size()))
            Fail(file, p + "/children/" + std::to_string(k) + ": there is no node " + std::to_string(c));
        children.push_back(NodeDocument(m, c, file, depth + 1));
    }
    if (!children.empty()) node["children"] = children;
    return node;
}

Json Document(const tinygltf::Model& m, const std::string& file) {
    Json roots = Json::array();
    std::vector<int> top;
    if (!m.scenes.empty()) {
        // A missing or out-of-range default scene falls back to the first one. Nodes that the
        // chosen scene does not reach are left out of the template.
        const int s = m.defaultScene >= 0 && m.defaultScene < static_cast<int>(m.scenes.size()) ? m.defaultScene : 0;
        top = m.scenes[static_cast<size_t>(s)].nodes;
    } else {
        // With no scenes listed, the roots are the nodes that no other node names as a child.
        std::vector<bool> child(m.nodes.size(), false);
        for (const auto& n : m.nodes) {
            for (int c : n.children) {
                if (c >= 0 && c < static_cast<int>(child.size())) child[static_cast<size_t>(c)] = true;
            }
        }
        for (size_t i = 0; i < m.nodes.size(); ++i) {
            if (!child[i]) top.push_back(static_cast<int>(i));
        }
    }
    for (int i : top) {
        if (i < 0 || i >= static_cast<int>(m.nodes.size())) Fail(file, "the scene names a missing node");
        roots.push_back(NodeDocument(m, i, file, 1));
    }
    Json assets = Json::object();
    for (size_t i = 0; i < m.materials.size(); ++i) {
        const tinygltf::Material& mat = m.materials[i];
        const auto& f = mat.pbrMetallicRoughness.baseColorFactor;
        Json a{{"type", "Material"}};
        float alpha = f.size() == 4 ? static_cast<float>(f[3]) : 1.0f;
        // Opaque and cut-out surfaces draw as opaque; only blended ones see through.
        if (mat.alphaMode != "BLEND") alpha = 1;
        if (f.size() == 4) a["color"] = Json::array({f[0], f[1], f[2], alpha});
        const int tex = mat.pbrMetallicRoughness.baseColorTexture.index;
        // A texture leads to an image by way of its source index. If either index points nowhere,
        // the material simply goes without a texture.
        if (tex >= 0 && tex < static_cast<int>(m.textures.size())) {
            const int img = m.textures[static_cast<size_t>(tex)].source;
            if (img >= 0 && img < static_cast<int>(m.images.size())) {
                const auto& image = m.images[static_cast<size_t>(img)];
                // An image without a uri lies inside the model and is named by its index; one with
                // a uri gets the content path of its own file.
                a["texture"] = image.uri.empty() ? file + "#image/" + std::to_string(img) : ImagePath(file, image.uri);
            }
        }
        assets["material/" + std::to_string(i)] = a;
    }
    for (size_t i = 0; i < m.images.size(); ++i) {
        assets["image/" + std::to_string(i)] = {{"type", "Texture"}, {"file", file + "#image/" + std::to_string(i)}};
    }
    for (size_t i = 0; i < m.animations.size(); ++i) {
        // The fallback has to give the same name as in Read, because ReadClip looks a clip up by
        // the "animation" value written here. Animation 2 without a name is "clip2" in both.
        const std::string name = m.animations[i].name.empty() ? "clip" + std::to_string(i) : m.animations[i].name;
        assets["clip/" + name] = {{"type", "AnimationClip"}, {"model", file}, {"animation", name}, {"loop", true}};
    }
    Json doc{{"name", fs::path(file).stem().string()}, {"assets", assets}};
    // Folding the root into the document saves a level in the tree. A root with components stays a
    // child, as only its children, transform and id are carried over.
    if (roots.size() == 1 && !roots[0].contains("components")) {
        // A single empty root is the model itself.
        if (roots[0].contains("children")) doc["children"] = roots[0]["children"];
        for (const char* k : {"position", "rotation", "scale"}) doc[k] = roots[0][k];
        // The root's id is kept because a skin may list that node as a bone, and the reference
        // must still find it.
        doc["id"] = roots[0]["id"];
    } else {
        doc["children"] = roots;
    }
    return doc;
}

}  // namespace

Model* Model::Load(const std::string& file) {
    Content& content = Runtime::Current().GetContent();
    // The suffix gives the parsed model a key of its own, apart from the plain file name.
    const std::string key = file + "#model";
    // The cast gives null both when nothing is loaded under the key and when the asset there is of
    // another type; either way the file is read.
    if (auto* found = dynamic_cast<Model*>(content.FindLoaded(key))) return found;
    if (content.FullPath(file).empty() || !content.Exists(file)) Fail(file, "no such model file");
    std::unique_ptr<Model> model;
    try {
        // Running out of memory or asking for an impossible size is turned into a ContentError,
        // the one kind of failure that FindMesh and ReadClip catch. Errors that Read raises itself
        // pass straight through. Nothing is added to Content unless Read finishes.
        model = Read(content, file);
    } catch (const std::bad_alloc&) {
        Fail(file, "too large to load (out of memory)");
    } catch (const std::length_error&) {
        Fail(file, "too large to load");
    }
    // Content takes ownership here, so callers get a plain pointer that they must not delete.
    return static_cast<Model*>(content.AddAsset(key, std::move(model)));
}

std::unique_ptr<Model> Model::Read(Content& content, const std::string& file) {
    // The text view below points into this string, so it has to stay alive and unchanged while the
    // views are in use.
    const std::string bytes = content.ReadText(file);
    // tinygltf takes the size as an unsigned int, and a larger one would be cut down by the casts
    // below.
    if (bytes.size() > std::numeric_limits<uint32_t>::max()) Fail(file, "larger than a glTF file may be (4 GB)");
    const bool binary = fs::path(file).extension() == ".glb";

    // The file's own bytes and JSON are checked first (GltfCheck), so that what tinygltf and the
    // code below read is sound: every index in range, every size within its buffer.
    std::string_view text = bytes, bin;
    std::string error;
    if (binary && !GltfCheck::SplitGlb(bytes, text, bin, error)) Fail(file, "not a readable glTF file (" + error + ")");
    Json raw;
    // The checks run left to right and stop at the first that fails, so error holds the reason
    // from that one. The parsed JSON serves only for checking; tinygltf parses the bytes again
    // itself.
    if (!SafeJson::Parse(text, raw, error) || !GltfCheck::Check(raw, binary, bin.size(), error)) Fail(file, error);

    tinygltf::TinyGLTF loader;
    // The image loader and the file callbacks must be set before loading starts. The last entry,
    // &content, is what comes back to the callbacks as their untyped user pointer.
    loader.SetImageLoader(KeepImageUnread, nullptr);
    loader.SetFsCallbacks({&ContentFileExists, &KeepPath, &ReadContentFile, &RefuseWrite, &content});
    tinygltf::Model gm;
    std::string err, warn;
    // tinygltf puts this folder in front of the relative names in the file, and ContentPath takes
    // the content root off again.
    const std::string base = fs::path(content.FullPath(file)).parent_path().string();
    const bool ok =
        binary ? loader.LoadBinaryFromMemory(&gm, &err, &warn, reinterpret_cast<const unsigned char*>(bytes.data()),
                                             static_cast<unsigned>(bytes.size()), base)
               : loader.LoadASCIIFromString(&gm, &err, &warn, bytes.data(), static_cast<unsigned>(bytes.size()), base);
    if (!ok) {
        while (!err.empty() && (err.back() == '\n' || err.back() == '\r')) err.pop_back();
        Fail(file, "not a readable glTF file (" + (err.empty() ? std::string("no reason given") : err) + ")");
    }

    auto model = std::make_unique<Model>();
    model->name = fs::path(file).stem().string();
    // Meshes and primitives keep their order and numbers from the file, which lets FindMesh use
    // the two numbers in a name directly as indices.
    for (size_t i = 0; i < gm.meshes.size(); ++i) {
        std::vector<Primitive> prims;
        for (size_t p = 0; p < gm.meshes[i].primitives.size(); ++p) {
            const std::string name = file + "#mesh/" + std::to_string(i) + "/" + std::to_string(p);
            prims.push_back(
                {ReadPrimitive(gm, gm.meshes[i].primitives[p], name, file), gm.meshes[i].primitives[p].material});
        }
        model->meshes.push_back(std::move(prims));
    }
    // Skins: a mesh drawn by a skinned node takes the skin's bind poses.
    for (const tinygltf::Node& n : gm.nodes) {
        if (n.mesh < 0 || n.skin < 0) continue;
        if (n.mesh >= static_cast<int>(gm.meshes.size()) || n.skin >= static_cast<int>(gm.skins.size())) {
            Fail(file, "node '" + n.name + "' names a missing mesh or skin");
        }
        const tinygltf::Skin& skin = gm.skins[n.skin];
        if (skin.joints.empty() || skin.joints.size() > kMaxJoints) {
            Fail(file, "skin '" + skin.name + "' has " + std::to_string(skin.joints.size()) + " joints");
        }
        // Identity matrices stand when the skin gives none, which is glTF's default.
        std::vector<Mat4> binds(skin.joints.size(), Mat4(1));
        if (skin.inverseBindMatrices >= 0) {
            const std::vector<float> f = ReadFloats(gm, skin.inverseBindMatrices, 16, file, "inverseBindMatrices");
            if (f.size() != skin.joints.size() * 16)
                Fail(file, "skin '" + skin.name + "': one inverse bind matrix a joint");
            for (size_t j = 0; j < binds.size(); ++j) {
                Mat4 mat;
                // Both sides hold the matrix column by column, so the 16 floats can be copied in
                // one go; matrix j starts at float j * 16.
                std::memcpy(&mat[0][0], &f[j * 16], 16 * sizeof(float));
                binds[j] = Mirror(mat);
            }
        }
        // Runs after all meshes are read, because the joint numbers can only be checked once the
        // skin, and so the number of joints, is known.
        for (Primitive& p : model->meshes[n.mesh]) {
            for (const auto& j : p.mesh->joints) {
                for (int k = 0; k < 4; ++k) {
                    // With 20 bind poses the joint numbers may be 0 to 19. Even a joint of weight
                    // 0 is checked.
                    if (j[k] >= binds.size())
                        Fail(file, p.mesh->name + ": a vertex names joint " + std::to_string(j[k]) + " of a skin of " +
                                       std::to_string(binds.size()));
                }
            }
            p.mesh->bindposes = binds;
            // The boxes are worked out through the bind poses, so those must be set first.
            p.mesh->RecalculateJointBounds();
        }
    }
    // One entry is added for each image, empty when the picture is a file of its own, so that
    // position i always belongs to "#image/i".
    for (size_t i = 0; i < gm.images.size(); ++i) {
        const tinygltf::Image& img = gm.images[i];
        std::string data;
        if (img.bufferView >= 0 && img.bufferView < static_cast<int>(gm.bufferViews.size())) {
            const tinygltf::BufferView& v = gm.bufferViews[img.bufferView];
            const auto& buf = gm.buffers.at(static_cast<size_t>(v.buffer)).data;
            if (v.byteOffset > buf.size() || v.byteLength > buf.size() - v.byteOffset)
                Fail(file, "/images/" + std::to_string(i) + ": its buffer view reaches past the end of its buffer");
            data.assign(reinterpret_cast<const char*>(buf.data() + v.byteOffset), v.byteLength);
        } else if (!img.uri.empty()) {
            const std::string path = ImagePath(file, img.uri);
            // The file is only looked for, not read, so a missing texture stops the model from
            // loading at all.
            if (content.FullPath(path).empty() || !content.Exists(path)) {
                Fail(file, "image " + std::to_string(i) + ": no texture file '" + path + "'");
            }
        }
        model->embeddedImages.push_back(std::move(data));
    }
    for (const tinygltf::Animation& a : gm.animations) {
        Clip clip;
        // Each animation adds exactly one clip, even with no usable channels, so the number of
        // clips so far is also this animation's index.
        clip.name = a.name.empty() ? "clip" + std::to_string(model->clips.size()) : a.name;
        for (const tinygltf::AnimationChannel& c : a.channels) {
            // glTF allows a channel without a target node; tinygltf then leaves -1, and the
            // channel is passed over.
            if (c.target_node < 0 || c.target_node >= static_cast<int>(gm.nodes.size())) continue;
            if (c.sampler < 0 || c.sampler >= static_cast<int>(a.samplers.size()))
                Fail(file, clip.name + ": a channel without a sampler");
            const tinygltf::AnimationSampler& s = a.samplers[c.sampler];
            PoseChannel ch;
            if (c.target_path == "translation") {
                ch.property = PoseProperty::Translation;
            } else if (c.target_path == "rotation") {
                ch.property = PoseProperty::Rotation;
            } else if (c.target_path == "scale") {
                ch.property = PoseProperty::Scale;
            } else {
                continue;  // morph weights are not animated
            }
            // Cubic-spline data holds three values to a key, two of them tangents, and the loop
            // below expects one.
            if (s.interpolation == "CUBICSPLINE") Fail(file, clip.name + ": cubic-spline keys are not supported");
            // Step keys hold their value until the next one; without this flag a channel counts as
            // not stepped.
            ch.step = s.interpolation == "STEP";
            const std::string& nodeName = gm.nodes[c.target_node].name;
            ch.target = nodeName.empty() ? "node" + std::to_string(c.target_node) : nodeName;
            ch.times = ReadFloats(gm, s.input, 1, file, "animation times");
            const int width = ch.property == PoseProperty::Rotation ? 4 : 3;
            const std::vector<float> v = ReadFloats(gm, s.output, width, file, "animation values");
            // Rotations have four numbers to a key and the others three: 40 rotation numbers make
            // 10 keys and need 10 times. The match also keeps the loop below inside v.
            if (v.size() / width != ch.times.size()) Fail(file, clip.name + ": keys and times differ in number");
            for (size_t k = 0; k < ch.times.size(); ++k) {
                Vec4 val(v[k * width], v[k * width + 1], v[k * width + 2], width == 4 ? v[k * width + 3] : 0);
                // Keys need the same mirror as the resting transform in NodeTrs, or a part would
                // jump when a clip starts. Rotations stay in x, y, z, w order here, with y and z
                // negated; scales pass unchanged.
                if (ch.property == PoseProperty::Translation) val = Vec4(Mirror(Vec3(val)), 0);
                if (ch.property == PoseProperty::Rotation) val = Vec4(val.x, -val.y, -val.z, val.w);
                ch.values.push_back(val);
            }
            // The clip lasts as long as its longest channel, taking the last key as the latest:
            // channels that end at 1.5 and 2.0 seconds give 2.0.
            if (!ch.times.empty()) clip.length = std::max(clip.length, ch.times.back());
            clip.channels.push_back(std::move(ch));
        }
        model->clips.push_back(std::move(clip));
    }
    // Built while the parsed glTF is still there; gm goes away when Read returns, and Import later
    // needs only this document.
    model->document_ = std::make_shared<const Json>(Document(gm, file));
    return model;
}

// Returns a copy, so a caller that edits its template leaves the shared one as it was. The Content
// argument is not used, as Load takes the current one from Runtime.
Json Model::Import(Content&, const std::string& file) { return *Load(file)->document_; }

namespace {
// channels and length are written only on success. On failure error gets the field at fault,
// "/model" or "/animation", followed by the reason.
bool ReadClip(const std::string& file, const std::string& animation, std::vector<PoseChannel>& channels, float& length,
              std::string& error) {
    try {
        const Model* m = Model::Load(file);
        for (const auto& c : m->clips) {
            if (c.name != animation) continue;
            channels = c.channels;
            length = c.length;
            return true;
        }
        error = "/animation: '" + file + "' has no animation '" + animation + "'";
    } catch (const ContentError& e) {
        error = std::string("/model: ") + e.what();
    }
    return false;
}

// Initialising this constant runs the registration as the program starts, before any model is
// asked for by name. The value itself only gives the lambda something to return.
const bool kRegistered = [] {
    Content::RegisterImporter(".glb", &Model::Import);
    Content::RegisterImporter(".gltf", &Model::Import);
    AnimationClip::SetPoseSource(&ReadClip);
    return true;
}();
}  // namespace

std::shared_ptr<const Mesh> Model::FindMesh(std::string_view name) {
    const std::string s(name);
    const size_t hash = s.find("#mesh/");
    if (hash == std::string::npos) return nullptr;
    int mi = -1, pi = -1;
    // The 6 skips "#mesh/": in "models/a.glb#mesh/2/1" the scan starts at "2/1" and gives mesh 2,
    // primitive 1. A name without both numbers gives null with no warning.
    if (std::sscanf(s.c_str() + hash + 6, "%d/%d", &mi, &pi) != 2) return nullptr;
    try {
        Model* m = Load(s.substr(0, hash));
        if (mi < 0 || mi >= static_cast<int>(m->meshes.size()) || pi < 0 ||
            pi >= static_cast<int>(m->meshes[mi].size())) {
            Log::Warning("no mesh '" + s + "'");
            return nullptr;
        }
        // The caller shares ownership, so the mesh lives on for as long as it is held, whatever
        // happens to the model.
        return m->meshes[mi][pi].mesh;
    } catch (const ContentError& e) {
        Log::Warning(e.what());
        return nullptr;
    }
}

std::shared_ptr<const Mesh> MeshByName::Find(const std::string& name) const {
    if (name.empty()) return nullptr;
    // A failed lookup is remembered as well: a bad name is looked up and warned about once, not on
    // every call, and is tried again only after another name has been asked for.
    if (name_ != name) {
        mesh_ = Model::FindMesh(name);
        name_ = name;
    }
    return mesh_;
}

}  // namespace engine
