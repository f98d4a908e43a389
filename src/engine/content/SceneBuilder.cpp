/*
 * Turns JSON nodes into object trees in stages. BuildNode recursively creates objects and fills in
 * their properties, components and children, while a LoadContext collects ids and tracks the
 * position for error messages. Once a document's nodes exist, ResolveDeferred connects references
 * that had to wait for ids defined later. The entry points wrap this in BeginBuild and EndBuild on
 * the current SceneHost, closing the bracket on failure too, and run activation hooks after it.
 * Prototypes made by LoadTemplate are the exception: they are cached without being activated here.
 */
#include "engine/content/SceneBuilder.h"

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneHost.h"
#include "engine/scene/SceneObject.h"

namespace engine {

SceneBuilder::SceneBuilder(Content& content) : content_(content) {}

// Both checks come before the push. A constructor that throws gets no destructor call, so a
// refused template leaves the stack as it was. With a and b open, asking for a again reports "a ->
// b -> a".
SceneBuilder::TemplateGuard::TemplateGuard(SceneBuilder& builder, const std::string& path, const LoadContext& ctx)
    : builder_(builder) {
    auto& open = builder_.openTemplates_;
    if (std::find(open.begin(), open.end(), path) != open.end()) {
        std::string chain;
        for (const auto& p : open) chain += p + " -> ";
        ctx.Fail("the template includes itself: " + chain + path);
    }
    // The path is not pushed yet, so with a limit of 32 the 33rd open template is the one refused.
    if (open.size() >= static_cast<size_t>(kMaxTemplateNesting)) {
        ctx.Fail("templates nest deeper than " + std::to_string(kMaxTemplateNesting) + " levels");
    }
    open.push_back(path);
}

// Popping the last entry is right because guards are scoped locals and end in the reverse order of
// their creation.
SceneBuilder::TemplateGuard::~TemplateGuard() { builder_.openTemplates_.pop_back(); }

namespace {
const char* const kNodeKeys[] = {"id", "name", "tag", "layer", "active", "position", "rotation", "scale",
                                 "components", "children", "template", "set",
                                 // An imported model's document carries the assets its objects use.
                                 "assets"};

bool IsNodeKey(const std::string& key) {
    for (const char* k : kNodeKeys) {
        if (key == k) return true;
    }
    return false;
}
}  // namespace

// Applies the keys the node has and leaves the rest of the object untouched, which lets a node
// that names a template override just the values it lists. Keys are checked first, so a misspelt
// one fails before the object changes.
void SceneBuilder::ApplyNodeProperties(SceneObject& obj, const Json& node, LoadContext& ctx) {
    for (const auto& [key, v] : node.items()) {
        if (!IsNodeKey(key)) {
            PathGuard g(ctx, key);
            ctx.Fail("unknown object key '" + key + "'");
        }
    }
    Transform& t = obj.GetTransform();
    if (node.contains("name")) {
        PathGuard g(ctx, "name");
        FieldCodec<std::string>::Read(node["name"], obj.name, ctx);
    }
    if (node.contains("tag")) {
        PathGuard g(ctx, "tag");
        FieldCodec<std::string>::Read(node["tag"], obj.tag, ctx);
    }
    if (node.contains("layer")) {
        PathGuard g(ctx, "layer");
        const Json& l = node["layer"];
        // A name is looked up and a negative result means no such layer. A number is read straight
        // into the object and range-checked afterwards; Fail then abandons the build.
        if (l.is_string()) {
            const int i = Layers::NameToLayer(l.get<std::string>());
            if (i < 0) ctx.Fail("unknown layer '" + l.get<std::string>() + "'");
            obj.layer = i;
        } else {
            FieldCodec<SyncedField<int>>::Read(l, obj.layer, ctx);
            if (obj.layer < 0 || obj.layer >= Layers::kCount) {
                ctx.Fail("a layer is a name or a number from 0 to " + std::to_string(Layers::kCount - 1));
            }
        }
    }
    if (node.contains("active")) {
        PathGuard g(ctx, "active");
        bool active = true;
        FieldCodec<bool>::Read(node["active"], active, ctx);
        obj.SetActive(active);
    }
    if (node.contains("position")) {
        PathGuard g(ctx, "position");
        Vec3 p;
        FieldCodec<Vec3>::Read(node["position"], p, ctx);
        t.SetLocalPosition(p);
    }
    if (node.contains("rotation")) {
        PathGuard g(ctx, "rotation");
        Quat q;
        FieldCodec<Quat>::Read(node["rotation"], q, ctx);
        t.SetLocalRotation(q);
    }
    if (node.contains("scale")) {
        PathGuard g(ctx, "scale");
        Vec3 s;
        FieldCodec<Vec3>::Read(node["scale"], s, ctx);
        t.SetLocalScale(s);
    }
    // The id goes into the context of the document holding this node. For a template instance that
    // is the including document, not the template's own context.
    if (node.contains("id")) {
        PathGuard g(ctx, "id");
        if (!node["id"].is_string()) ctx.Fail("an id is a string");
        ctx.DefineId(node["id"].get<std::string>(), &obj);
    }
}

// Gets the object from a template or creates an empty one, then applies the node in a fixed order:
// properties, components, "set", children. For a template the rest of the node therefore acts as
// overrides and additions on a finished instance.
SceneObject* SceneBuilder::BuildNode(const Json& node, Scene& scene, SceneObject* parent, LoadContext& ctx) {
    if (!node.is_object()) ctx.Fail("expected an object node");
    SceneObject* obj = nullptr;

    if (node.contains("template")) {
        PathGuard g(ctx, "template");
        if (!node["template"].is_string()) ctx.Fail("a template is named by its path");
        const std::string path = node["template"].get<std::string>();
        const Json* proto = nullptr;
        try {
            proto = &content_.ReadJson(path);
        } catch (const ContentError& e) {
            // Raised again through the including document's context, so the error points at the
            // node that named the template.
            ctx.Fail(e.what());
        }
        // Lives to the end of this branch, covering the nested build but not this node's own
        // children. The same template can thus appear again beside or below an instance.
        const TemplateGuard guard(*this, path, ctx);
        // A template's ids live in a context of their own, separate from the including document's
        // and from other instances'. That context ends with this branch, so its deferred
        // references have to be resolved here.
        LoadContext inner(content_, path);
        obj = BuildNode(*proto, scene, parent, inner);
        inner.ResolveDeferred();
    } else {
        // The object is linked to its scene and parent before anything is read into it. Moving the
        // unique_ptr hands over ownership without moving the object, so the raw pointer stays
        // good.
        auto owned = std::make_unique<SceneObject>("Object");
        obj = owned.get();
        obj->scene_ = &scene;
        obj->parent_ = parent;
        if (parent) {
            parent->children_.push_back(std::move(owned));
        } else {
            scene.roots_.push_back(std::move(owned));
        }
    }
    ApplyNodeProperties(*obj, node, ctx);

    if (node.contains("components")) {
        PathGuard g(ctx, "components");
        const Json& list = node["components"];
        if (!list.is_array()) ctx.Fail("expected an array of components");
        for (size_t i = 0; i < list.size(); ++i) {
            PathGuard gi(ctx, i);
            const Json& cj = list[i];
            if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
                ctx.Fail("a component needs a \"type\"");
            const std::string typeName = cj["type"].get<std::string>();
            const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
            if (!type) {
                PathGuard gt(ctx, "type");
                ctx.Fail("unknown type '" + typeName + "'");
            }
            // Being registered is not enough: the type must be a component and have a factory to
            // create it.
            if (type->kind != TypeKind::Component || !type->create)
                ctx.Fail("'" + typeName + "' is not a component type");
            Component* c = obj->AddComponent(*type);
            if (cj.contains("enabled")) {
                PathGuard ge(ctx, "enabled");
                FieldCodec<bool>::Read(cj["enabled"], c->enabled_, ctx);
            }
            // Component ids share the context with object ids, so a reference can name either.
            if (cj.contains("id")) {
                PathGuard gid(ctx, "id");
                if (!cj["id"].is_string()) ctx.Fail("an id is a string");
                ctx.DefineId(cj["id"].get<std::string>(), c);
            }
            // The listed keys are not component fields here: three were handled above and "fields"
            // is read next.
            ReadFields(*type, type->fromObject(c), cj, ctx, {"type", "id", "enabled", "fields"});
            // Fields may also sit under "fields", where names like "type" or "id" are free.
            if (cj.contains("fields")) {
                PathGuard gf(ctx, "fields");
                ReadFields(*type, type->fromObject(c), cj["fields"], ctx);
            }
        }
    }

    // Changes components the object already has, whether from the template or from the list above,
    // which is why it runs after both. The first component whose type name matches is taken, so a
    // second one of the same type cannot be reached this way.
    if (node.contains("set")) {
        PathGuard g(ctx, "set");
        const Json& set = node["set"];
        if (!set.is_object()) ctx.Fail("expected {\"ComponentType\": {fields}}");
        for (const auto& [typeName, fields] : set.items()) {
            PathGuard gt(ctx, typeName);
            Component* target = nullptr;
            const TypeInfo* type = nullptr;
            for (const auto& c : obj->Components()) {
                const TypeInfo* t = TypeRegistry::Instance().OfObject(*c);
                if (t && t->name == typeName) {
                    target = c.get();
                    type = t;
                    break;
                }
            }
            if (!target) ctx.Fail("the object has no " + typeName);
            if (fields.contains("enabled")) FieldCodec<bool>::Read(fields["enabled"], target->enabled_, ctx);
            ReadFields(*type, type->fromObject(target), fields, ctx, {"enabled"});
        }
    }

    // Children are added after those a template brought, and share this context, so ids work
    // across the whole document.
    if (node.contains("children")) {
        PathGuard g(ctx, "children");
        const Json& list = node["children"];
        if (!list.is_array()) ctx.Fail("expected an array of children");
        for (size_t i = 0; i < list.size(); ++i) {
            PathGuard gi(ctx, i);
            BuildNode(list[i], scene, obj, ctx);
        }
    }
    return obj;
}

// Builds the roots with one shared context, so an object can refer to another under a different
// root, including one listed later. References are resolved after the last root, and hooks start
// once the whole scene is built.
void SceneBuilder::BuildScene(const Json& document, Scene& scene, const std::string& file) {
    LoadContext ctx(content_, file);
    SceneHost& rt = SceneHost::Current();
    // Held as Refs and tested before use, since the hooks of one root run before the next is
    // reached and may destroy it.
    std::vector<Ref<SceneObject>> roots;
    rt.BeginBuild();
    try {
        if (!document.is_object()) ctx.Fail("a scene is an object with \"objects\"");
        for (const auto& [key, v] : document.items()) {
            // "name" is accepted but not read here.
            if (key != "objects" && key != "name") {
                PathGuard g(ctx, key);
                ctx.Fail("unknown scene key '" + key + "'");
            }
        }
        if (document.contains("objects")) {
            PathGuard g(ctx, "objects");
            const Json& list = document["objects"];
            if (!list.is_array()) ctx.Fail("expected an array of objects");
            for (size_t i = 0; i < list.size(); ++i) {
                PathGuard gi(ctx, i);
                roots.emplace_back(BuildNode(list[i], scene, nullptr, ctx));
            }
        }
        ctx.ResolveDeferred();
    } catch (...) {
        rt.EndBuild();
        for (auto& r : roots) {
            if (r) DropBuilt(r.Get());
        }
        throw;
    }
    rt.EndBuild();
    for (auto& r : roots) {
        if (r) r->RunActivationHooks();
    }
}

// Like BuildScene for a single node, with its own context. For a copy, the context also gets the
// list of outside objects that indexed references point into.
SceneObject* SceneBuilder::BuildObject(const Json& node, Scene& scene, Transform* parent, const std::string& file,
                                       const Copy* copy) {
    LoadContext ctx(content_, file);
    if (copy) ctx.external = copy->external;
    SceneHost& rt = SceneHost::Current();
    SceneObject* obj = nullptr;
    rt.BeginBuild();
    try {
        obj = BuildNode(node, scene, parent ? &parent->Object() : nullptr, ctx);
        ctx.ResolveDeferred();
    } catch (...) {
        rt.EndBuild();
        if (obj) DropBuilt(obj);
        throw;
    }
    // Set after the node's own pose, so it wins, and before EndBuild and the hooks, so they
    // already see the final pose.
    if (copy && copy->position) obj->GetTransform().SetPosition(*copy->position);
    if (copy && copy->rotation) obj->GetTransform().SetRotation(*copy->rotation);
    rt.EndBuild();
    obj->RunActivationHooks();
    return obj;
}

// Returns the cached prototype or builds it as a root of the template scene, which owns it; the
// map holds a plain pointer. An entry with a null pointer is built again.
SceneObject* SceneBuilder::LoadTemplate(const std::string& path) {
    if (auto it = templates_.find(path); it != templates_.end()) {
        if (it->second) return it->second;
    }
    if (!templateScene_) throw ContentError(path + ": templates need a running game");
    Scene* hidden = templateScene_;
    const Json& doc = content_.ReadJson(path);
    LoadContext ctx(content_, path);
    // Puts the outermost template on the stack as well, so a nested node naming this path is
    // refused.
    const TemplateGuard guard(*this, path, ctx);
    SceneHost& rt = SceneHost::Current();
    rt.BeginBuild();
    SceneObject* proto = nullptr;
    try {
        proto = BuildNode(doc, *hidden, nullptr, ctx);
        ctx.ResolveDeferred();
    } catch (...) {
        rt.EndBuild();
        throw;
    }
    rt.EndBuild();
    // Stored after a complete build, so a failed load leaves no entry and the next request tries
    // again.
    templates_[path] = proto;
    return proto;
}

// Takes ownership away from the parent or scene into a local, which frees the tree on return.
void SceneBuilder::DropBuilt(SceneObject* obj) {
    if (!obj) return;
    auto owned = obj->DetachFromOwner();
}

}  // namespace engine
