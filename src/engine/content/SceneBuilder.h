#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

using Json = nlohmann::json;
class Content;
class LoadContext;
class Object;
class Scene;
class SceneObject;
class Transform;

// Builds content's object trees into scenes: scene documents, single nodes and the prototypes of
// templates. A tree is built with its lifecycle hooks held back and activated once it is whole,
// so a broken tree is dropped without any hook having run.
class SceneBuilder {
public:
    explicit SceneBuilder(Content& content);

    // The scene that holds template prototypes (the runtime's hidden scene).
    void SetTemplateScene(Scene* scene) { templateScene_ = scene; }
    // The prototype of a template, built once per path.
    SceneObject* LoadTemplate(const std::string& path);
    // Builds a scene document ({"name", "objects"}) into a scene and activates its objects.
    void BuildScene(const Json& document, Scene& scene, const std::string& file);

    // How a copy is built: the objects outside the copied tree ({"$ptr": n}) and the pose to
    // give its root.
    struct Copy {
        std::vector<Object*>* external = nullptr;
        const Vec3* position = nullptr;
        const Quat* rotation = nullptr;
    };
    // Builds one node (with children) under a parent or as a root of the scene, then activates it.
    SceneObject* BuildObject(const Json& node, Scene& scene, Transform* parent, const std::string& file,
                             const Copy* copy = nullptr);
    // Frees an object tree whose build failed (no hooks ran for it).
    static void DropBuilt(SceneObject* obj);

    // How many templates may sit inside one another.
    static constexpr int kMaxTemplateNesting = 32;

private:
    // Marks a template as being built while it lives; refuses one that is already being built
    // (it includes itself, directly or through others) or too deep a nesting.
    class TemplateGuard {
    public:
        TemplateGuard(SceneBuilder& builder, const std::string& path, const LoadContext& ctx);
        ~TemplateGuard();
        TemplateGuard(const TemplateGuard&) = delete;
        TemplateGuard& operator=(const TemplateGuard&) = delete;

    private:
        SceneBuilder& builder_;
    };

    SceneObject* BuildNode(const Json& node, Scene& scene, SceneObject* parent, LoadContext& ctx);
    void ApplyNodeProperties(SceneObject& obj, const Json& node, LoadContext& ctx);

    Content& content_;
    Scene* templateScene_ = nullptr;
    std::unordered_map<std::string, SceneObject*> templates_;
    // The templates being built, outermost first.
    std::vector<std::string> openTemplates_;
};

}  // namespace engine
