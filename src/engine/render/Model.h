#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/PoseChannel.h"
#include "engine/content/Asset.h"

namespace engine {

class Mesh;

// A glTF 2.0 file (.glb or .gltf) read through tinygltf, once per path. Content sees it as a
// template document: its node tree as objects (meshes on MeshFilter + MeshView, skinned meshes
// on SkinnedMeshView with their bones), with its materials ("file.glb#material/0"), images
// ("file.glb#image/0") and animations ("file.glb#clip/walk") as assets. The game's left-handed
// space mirrors glTF's X axis, and each triangle's winding is reversed so its front stays outside.
class Model : public Asset {
public:
    struct Primitive {
        std::shared_ptr<Mesh> mesh;
        int material = -1;
    };
    struct Clip {
        std::string name;
        float length = 0;
        std::vector<PoseChannel> channels;
    };

    // Each glTF mesh's primitives.
    std::vector<std::vector<Primitive>> meshes;
    std::vector<Clip> clips;
    // Bytes of images stored in the file itself (empty for images in their own files).
    std::vector<std::string> embeddedImages;

    // The model at a content path, read on first use; throws ContentError naming the file.
    static Model* Load(const std::string& file);
    // A mesh by its content name, "models/a.glb#mesh/<mesh>/<primitive>"; null (with a warning)
    // when there is none.
    static std::shared_ptr<const Mesh> FindMesh(std::string_view name);
    // The content document of the file (see the class comment).
    static nlohmann::json Import(class Content& content, const std::string& file);

private:
    static std::unique_ptr<Model> Read(class Content& content, const std::string& file);
    std::shared_ptr<const nlohmann::json> document_;
};

// The model mesh last found under a content name, so a renderer that asks every frame looks the
// name up again only when it changes. Null for an empty or unknown name.
class MeshByName {
public:
    std::shared_ptr<const Mesh> Find(const std::string& name) const;

private:
    mutable std::shared_ptr<const Mesh> mesh_;
    mutable std::string name_;
};

}  // namespace engine
