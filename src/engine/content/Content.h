#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Math.h"

namespace engine {

using Json = nlohmann::json;
class LoadContext;
class Scene;
class SceneBuilder;
class SceneObject;
class Transform;

// The game's authored data under one folder: assets (shared, loaded once per path), templates
// (object trees to copy) and scenes, all JSON. This class keeps the files and the asset cache;
// LoadContext resolves references, SceneBuilder builds object trees, ObjectCopier copies them and
// ProjectSettings reads project.json.
//
// A scene is {"objects": [node...]}. A node is {"id", "name", "tag", "layer", "active", "position",
// "rotation" (Euler degrees), "scale", "components": [{"type", "id", "enabled", fields...}] (fields
// may also go under "fields", which frees the names "type", "id" and "enabled"),
// "children": [node...]}, or a template instance {"template": path, "id", "name", "active",
// "position", "rotation", "scale", "set": {"ComponentType": {fields...}}, "children": [...]}.
// An asset file is {"type", fields...}, or a bundle {"assets": {"name": {"type", ...}}} whose entries
// are addressed as "file.json#name" ("#name" inside the same file).
class Content {
public:
    explicit Content(std::string root);
    ~Content();

    const std::string& Root() const { return root_; }
    // The file's full path, or empty when the relative path would leave the content folder.
    std::string FullPath(const std::string& path) const;
    bool Exists(const std::string& path) const;
    // The parsed file, read once and kept for the content's lifetime; broken JSON throws ContentError.
    const Json& ReadJson(const std::string& path) const;
    std::string ReadText(const std::string& path) const;

    // Loads (once) and returns the asset at the path; broken content throws ContentError.
    Asset* LoadAsset(const std::string& path);
    template <class T>
    T* Load(const std::string& path) {
        return dynamic_cast<T*>(LoadAsset(path));
    }
    // Reads files of another format (models) as the document a JSON file would be: a template
    // node, with the assets its objects use under "assets". One importer per file extension
    // (".glb"); it throws ContentError naming the file when the file is broken.
    using Importer = Json (*)(Content& content, const std::string& path);
    static void RegisterImporter(const std::string& extension, Importer importer);

    // The asset already loaded (or added) under the path, or null; never loads.
    Asset* FindLoaded(const std::string& path) const;
    // Makes an asset available under a path, as if loaded (tests and generated content).
    Asset* AddAsset(const std::string& path, std::unique_ptr<Asset> asset);
    // Every asset loaded so far of type T.
    template <class T>
    std::vector<T*> LoadedOfType() const {
        std::vector<T*> out;
        for (const auto& [path, a] : assets_) {
            if (auto* t = dynamic_cast<T*>(a.get())) out.push_back(t);
        }
        return out;
    }

    // The prototype of a template: an inactive object tree that Instantiate copies.
    SceneObject* LoadTemplate(const std::string& path);
    // Builds a scene document into a scene and activates its objects.
    void BuildScene(const Json& document, Scene& scene, const std::string& file);
    // Builds one node (with children) under a parent or as a root of the scene, then activates it.
    SceneObject* BuildObject(const Json& node, Scene& scene, Transform* parent, const std::string& file);
    // Copies an object tree through its serialised fields into a scene (under a parent there).
    SceneObject* Clone(const SceneObject& original, Scene& scene, Transform* parent, const Vec3* position,
                       const Quat* rotation);
    // Writes one object tree as a scene node (used by Clone and the inspector).
    Json Serialize(const SceneObject& root, std::vector<Object*>& external) const;

    // The scene that holds template prototypes (the runtime's hidden scene).
    void SetTemplateScene(Scene* scene);
    // Frees an object tree whose build failed (no hooks ran for it).
    static void DropBuilt(SceneObject* obj);

private:
    Asset* LoadAssetEntry(const std::string& file, const std::string& entry, const std::string& key);

    std::string root_;
    std::unordered_map<std::string, std::unique_ptr<Asset>> assets_;
    // Assets whose load failed, with the error, so every later load fails the same way. The
    // objects are kept because assets loaded meanwhile may point at them.
    std::unordered_map<std::string, std::string> failed_;
    std::vector<std::unique_ptr<Asset>> broken_;
    std::unique_ptr<SceneBuilder> builder_;
    mutable std::unordered_map<std::string, std::unique_ptr<Json>> jsonCache_;
};

}  // namespace engine
