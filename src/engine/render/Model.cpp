#include "engine/render/Model.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/content/Content.h"
#include "engine/content/LoadContext.h"
#include "engine/core/Log.h"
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
    return true;
}

[[noreturn]] void Fail(const std::string& file, const std::string& what) { throw ContentError(file + ": " + what); }

// An accessor's values as floats, `width` to an element, normalised integers scaled to [0, 1].
std::vector<float> ReadFloats(const tinygltf::Model& m, int index, int width, const std::string& file,
                              const char* what) {
    if (index < 0 || index >= static_cast<int>(m.accessors.size())) Fail(file, std::string("no accessor for ") + what);
    const tinygltf::Accessor& a = m.accessors[index];
    const int comps = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type));
    if (comps != width)
        Fail(file, std::string(what) + " has " + std::to_string(comps) + " components, not " + std::to_string(width));
    std::vector<float> out(a.count * static_cast<size_t>(width), 0.0f);
    if (a.bufferView < 0) return out;  // all zeros, as the format says
    if (a.bufferView >= static_cast<int>(m.bufferViews.size())) Fail(file, std::string(what) + ": bad buffer view");
    const tinygltf::BufferView& view = m.bufferViews[a.bufferView];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(m.buffers.size()))
        Fail(file, std::string(what) + ": bad buffer");
    const std::vector<unsigned char>& data = m.buffers[view.buffer].data;
    const int compSize = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType));
    if (compSize <= 0) Fail(file, std::string(what) + ": unknown component type");
    const size_t elem = static_cast<size_t>(compSize) * width;
    const size_t stride = view.byteStride ? view.byteStride : elem;
    const size_t start = view.byteOffset + a.byteOffset;
    if (a.count > 0 && (start + stride * (a.count - 1) + elem > data.size() ||
                        start + stride * (a.count - 1) + elem > view.byteOffset + view.byteLength)) {
        Fail(file, std::string(what) + " reaches past the end of its buffer");
    }
    for (size_t i = 0; i < a.count; ++i) {
        const unsigned char* p = data.data() + start + stride * i;
        for (int c = 0; c < width; ++c) {
            const unsigned char* q = p + static_cast<size_t>(c) * compSize;
            float v = 0;
            switch (a.componentType) {
                case TINYGLTF_COMPONENT_TYPE_FLOAT:
                    std::memcpy(&v, q, 4);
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
                    Fail(file, std::string(what) + ": unsupported component type");
            }
            out[i * width + c] = v;
        }
    }
    return out;
}

// glTF's right-handed space to the game's left-handed one: X mirrored.
Vec3 Mirror(Vec3 v) { return {-v.x, v.y, v.z}; }
Quat Mirror(Quat q) { return Quat(q.w, q.x, -q.y, -q.z); }
Mat4 Mirror(const Mat4& m) {
    const Mat4 s = glm::scale(Mat4(1), Vec3(-1, 1, 1));
    return s * m * s;
}

void NodeTrs(const tinygltf::Node& n, Vec3& t, Quat& r, Vec3& s) {
    t = Vec3(0);
    r = IdentityQuat();
    s = Vec3(1);
    if (n.matrix.size() == 16) {
        Mat4 m;
        for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = static_cast<float>(n.matrix[i]);
        t = Vec3(m[3]);
        s = Vec3(glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2])));
        const glm::mat3 rot{Vec3(m[0]) / s.x, Vec3(m[1]) / s.y, Vec3(m[2]) / s.z};
        r = glm::quat_cast(rot);
    } else {
        if (n.translation.size() == 3) t = Vec3(n.translation[0], n.translation[1], n.translation[2]);
        if (n.rotation.size() == 4) {
            r = Quat(static_cast<float>(n.rotation[3]), static_cast<float>(n.rotation[0]),
                     static_cast<float>(n.rotation[1]), static_cast<float>(n.rotation[2]));
        }
        if (n.scale.size() == 3) s = Vec3(n.scale[0], n.scale[1], n.scale[2]);
    }
    t = Mirror(t);
    r = Mirror(r);
}

std::shared_ptr<Mesh> ReadPrimitive(const tinygltf::Model& m, const tinygltf::Primitive& p, const std::string& name,
                                    const std::string& file) {
    if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1) Fail(file, name + ": only triangle lists are supported");
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    const auto attr = [&](const char* key) {
        auto it = p.attributes.find(key);
        return it == p.attributes.end() ? -1 : it->second;
    };
    if (attr("POSITION") < 0) Fail(file, name + ": a primitive without positions");
    const std::vector<float> pos = ReadFloats(m, attr("POSITION"), 3, file, "POSITION");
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
    if (attr("JOINTS_0") >= 0) {
        const std::vector<float> j = ReadFloats(m, attr("JOINTS_0"), 4, file, "JOINTS_0");
        const std::vector<float> w = ReadFloats(m, attr("WEIGHTS_0"), 4, file, "WEIGHTS_0");
        if (j.size() != count * 4 || w.size() != count * 4) Fail(file, name + ": joints or weights miss vertices");
        for (size_t i = 0; i < count; ++i) {
            Vec4 wv(w[i * 4], w[i * 4 + 1], w[i * 4 + 2], w[i * 4 + 3]);
            const float sum = wv.x + wv.y + wv.z + wv.w;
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
            if (f < 0 || f >= static_cast<float>(count)) Fail(file, name + ": an index past the vertices");
            mesh->triangles.push_back(static_cast<uint32_t>(f));
        }
    } else {
        for (uint32_t i = 0; i < count; ++i) mesh->triangles.push_back(i);
    }
    if (mesh->triangles.size() % 3 != 0) Fail(file, name + ": a triangle list whose length is not a multiple of 3");
    // The mirror turns glTF's anticlockwise fronts inside out; swapping two corners turns them back.
    for (size_t i = 0; i + 2 < mesh->triangles.size(); i += 3)
        std::swap(mesh->triangles[i + 1], mesh->triangles[i + 2]);
    mesh->RecalculateBounds();
    return mesh;
}

std::string Folder(const std::string& file) {
    const std::string parent = fs::path(file).parent_path().generic_string();
    return parent.empty() ? "" : parent + "/";
}

std::string NodeName(const tinygltf::Model& m, int i) {
    const std::string& n = m.nodes[static_cast<size_t>(i)].name;
    return n.empty() ? "node" + std::to_string(i) : n;
}

Json Vec(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }

Json NodeDocument(const tinygltf::Model& m, int index, const std::string& file, std::vector<int>& path) {
    if (std::find(path.begin(), path.end(), index) != path.end())
        Fail(file, "the node tree loops at node " + std::to_string(index));
    path.push_back(index);
    const tinygltf::Node& n = m.nodes[static_cast<size_t>(index)];
    Vec3 t, sc;
    Quat r;
    NodeTrs(n, t, r, sc);
    Json node{{"id", "node" + std::to_string(index)},
              {"name", NodeName(m, index)},
              {"position", Vec(t)},
              {"rotation", Vec(QuatToEuler(r))},
              {"scale", Vec(sc)}};
    Json children = Json::array();
    if (n.mesh >= 0) {
        const tinygltf::Mesh& mesh = m.meshes[static_cast<size_t>(n.mesh)];
        for (size_t p = 0; p < mesh.primitives.size(); ++p) {
            const std::string meshName = file + "#mesh/" + std::to_string(n.mesh) + "/" + std::to_string(p);
            Json materials = Json::array();
            if (mesh.primitives[p].material >= 0) {
                materials.push_back({{"$asset", file + "#material/" + std::to_string(mesh.primitives[p].material)}});
            }
            Json components = Json::array();
            if (n.skin >= 0) {
                const tinygltf::Skin& skin = m.skins[static_cast<size_t>(n.skin)];
                Json bones = Json::array();
                for (int j : skin.joints) bones.push_back({{"$ref", "node" + std::to_string(j)}});
                components.push_back(
                    {{"type", "SkinnedMeshView"}, {"mesh", meshName}, {"materials", materials}, {"bones", bones}});
            } else {
                components.push_back({{"type", "MeshFilter"}, {"mesh", meshName}});
                components.push_back({{"type", "MeshView"}, {"materials", materials}});
            }
            if (mesh.primitives.size() == 1) {
                node["components"] = components;
            } else {
                // Each part of a mesh of several materials is an object of its own.
                children.push_back(
                    {{"name", NodeName(m, index) + "." + std::to_string(p)}, {"components", components}});
            }
        }
    }
    for (int c : n.children) {
        if (c < 0 || c >= static_cast<int>(m.nodes.size()))
            Fail(file, "node " + std::to_string(index) + " has a missing child");
        children.push_back(NodeDocument(m, c, file, path));
    }
    if (!children.empty()) node["children"] = children;
    path.pop_back();
    return node;
}

Json Document(const tinygltf::Model& m, const std::string& file) {
    Json roots = Json::array();
    std::vector<int> path;
    std::vector<int> top;
    if (!m.scenes.empty()) {
        const int s = m.defaultScene >= 0 && m.defaultScene < static_cast<int>(m.scenes.size()) ? m.defaultScene : 0;
        top = m.scenes[static_cast<size_t>(s)].nodes;
    } else {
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
        roots.push_back(NodeDocument(m, i, file, path));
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
        if (tex >= 0 && tex < static_cast<int>(m.textures.size())) {
            const int img = m.textures[static_cast<size_t>(tex)].source;
            if (img >= 0 && img < static_cast<int>(m.images.size())) {
                const auto& image = m.images[static_cast<size_t>(img)];
                a["texture"] = image.uri.empty() ? file + "#image/" + std::to_string(img) : Folder(file) + image.uri;
            }
        }
        assets["material/" + std::to_string(i)] = a;
    }
    for (size_t i = 0; i < m.images.size(); ++i) {
        assets["image/" + std::to_string(i)] = {{"type", "Texture"}, {"file", file + "#image/" + std::to_string(i)}};
    }
    for (size_t i = 0; i < m.animations.size(); ++i) {
        const std::string name = m.animations[i].name.empty() ? "clip" + std::to_string(i) : m.animations[i].name;
        assets["clip/" + name] = {{"type", "AnimationClip"}, {"model", file}, {"animation", name}, {"loop", true}};
    }
    Json doc{{"name", fs::path(file).stem().string()}, {"assets", assets}};
    if (roots.size() == 1 && !roots[0].contains("components")) {
        // A single empty root is the model itself.
        if (roots[0].contains("children")) doc["children"] = roots[0]["children"];
        for (const char* k : {"position", "rotation", "scale"}) doc[k] = roots[0][k];
        doc["id"] = roots[0]["id"];
    } else {
        doc["children"] = roots;
    }
    return doc;
}

}  // namespace

Model* Model::Load(const std::string& file) {
    Content& content = Runtime::Current().GetContent();
    const std::string key = file + "#model";
    if (auto* found = dynamic_cast<Model*>(content.FindLoaded(key))) return found;
    if (content.FullPath(file).empty() || !content.Exists(file)) Fail(file, "no such model file");
    const std::string bytes = content.ReadText(file);

    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(KeepImageUnread, nullptr);
    tinygltf::Model gm;
    std::string err, warn;
    const std::string base = fs::path(content.FullPath(file)).parent_path().string();
    const bool binary = fs::path(file).extension() == ".glb";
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
        std::vector<Mat4> binds(skin.joints.size(), Mat4(1));
        if (skin.inverseBindMatrices >= 0) {
            const std::vector<float> f = ReadFloats(gm, skin.inverseBindMatrices, 16, file, "inverseBindMatrices");
            if (f.size() != skin.joints.size() * 16)
                Fail(file, "skin '" + skin.name + "': one inverse bind matrix a joint");
            for (size_t j = 0; j < binds.size(); ++j) {
                Mat4 mat;
                std::memcpy(&mat[0][0], &f[j * 16], 16 * sizeof(float));
                binds[j] = Mirror(mat);
            }
        }
        for (Primitive& p : model->meshes[n.mesh]) {
            for (const auto& j : p.mesh->joints) {
                for (int k = 0; k < 4; ++k) {
                    if (j[k] >= binds.size())
                        Fail(file, p.mesh->name + ": a vertex names joint " + std::to_string(j[k]) + " of a skin of " +
                                       std::to_string(binds.size()));
                }
            }
            p.mesh->bindposes = binds;
            p.mesh->RecalculateJointBounds();
        }
    }
    for (size_t i = 0; i < gm.images.size(); ++i) {
        const tinygltf::Image& img = gm.images[i];
        std::string data;
        if (img.bufferView >= 0 && img.bufferView < static_cast<int>(gm.bufferViews.size())) {
            const tinygltf::BufferView& v = gm.bufferViews[img.bufferView];
            const auto& buf = gm.buffers.at(static_cast<size_t>(v.buffer)).data;
            if (v.byteOffset + v.byteLength > buf.size()) Fail(file, "image " + std::to_string(i) + " past its buffer");
            data.assign(reinterpret_cast<const char*>(buf.data() + v.byteOffset), v.byteLength);
        } else if (!img.uri.empty()) {
            const std::string path = Folder(file) + img.uri;
            if (content.FullPath(path).empty() || !content.Exists(path)) {
                Fail(file, "image " + std::to_string(i) + ": no texture file '" + path + "'");
            }
        }
        model->embeddedImages.push_back(std::move(data));
    }
    for (const tinygltf::Animation& a : gm.animations) {
        Clip clip;
        clip.name = a.name.empty() ? "clip" + std::to_string(model->clips.size()) : a.name;
        for (const tinygltf::AnimationChannel& c : a.channels) {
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
            if (s.interpolation == "CUBICSPLINE") Fail(file, clip.name + ": cubic-spline keys are not supported");
            ch.step = s.interpolation == "STEP";
            const std::string& nodeName = gm.nodes[c.target_node].name;
            ch.target = nodeName.empty() ? "node" + std::to_string(c.target_node) : nodeName;
            ch.times = ReadFloats(gm, s.input, 1, file, "animation times");
            const int width = ch.property == PoseProperty::Rotation ? 4 : 3;
            const std::vector<float> v = ReadFloats(gm, s.output, width, file, "animation values");
            if (v.size() / width != ch.times.size()) Fail(file, clip.name + ": keys and times differ in number");
            for (size_t k = 0; k < ch.times.size(); ++k) {
                Vec4 val(v[k * width], v[k * width + 1], v[k * width + 2], width == 4 ? v[k * width + 3] : 0);
                if (ch.property == PoseProperty::Translation) val = Vec4(Mirror(Vec3(val)), 0);
                if (ch.property == PoseProperty::Rotation) val = Vec4(val.x, -val.y, -val.z, val.w);
                ch.values.push_back(val);
            }
            if (!ch.times.empty()) clip.length = std::max(clip.length, ch.times.back());
            clip.channels.push_back(std::move(ch));
        }
        model->clips.push_back(std::move(clip));
    }
    model->document_ = std::make_shared<const Json>(Document(gm, file));
    return static_cast<Model*>(content.AddAsset(key, std::move(model)));
}

Json Model::Import(Content&, const std::string& file) { return *Load(file)->document_; }

namespace {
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
    if (std::sscanf(s.c_str() + hash + 6, "%d/%d", &mi, &pi) != 2) return nullptr;
    try {
        Model* m = Load(s.substr(0, hash));
        if (mi < 0 || mi >= static_cast<int>(m->meshes.size()) || pi < 0 ||
            pi >= static_cast<int>(m->meshes[mi].size())) {
            Log::Warning("no mesh '" + s + "'");
            return nullptr;
        }
        return m->meshes[mi][pi].mesh;
    } catch (const ContentError& e) {
        Log::Warning(e.what());
        return nullptr;
    }
}

std::shared_ptr<const Mesh> MeshByName::Find(const std::string& name) const {
    if (name.empty()) return nullptr;
    if (name_ != name) {
        mesh_ = Model::FindMesh(name);
        name_ = name;
    }
    return mesh_;
}

}  // namespace engine
