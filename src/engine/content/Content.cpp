#include "engine/content/Content.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneHost.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// Drops an object whose build failed; none of its hooks ran.
void DestroyImmediateBuilt(SceneObject* obj) { Content::DropBuilt(obj); }
}  // namespace

Content::Content(std::string root) : root_(std::move(root)) {}

Content::~Content() = default;

std::string Content::FullPath(const std::string& path) const {
    if (root_.empty()) return {};
    const fs::path base = fs::weakly_canonical(fs::path(root_));
    const fs::path full = fs::weakly_canonical(base / fs::path(path));
    // Content paths never leave the content folder.
    auto rel = full.lexically_relative(base);
    if (rel.empty() || *rel.begin() == "..") return {};
    return full.string();
}

bool Content::Exists(const std::string& path) const {
    const std::string full = FullPath(path);
    return !full.empty() && fs::is_regular_file(full);
}

std::string Content::ReadText(const std::string& path) const {
    const std::string full = FullPath(path);
    std::ifstream in(full, std::ios::binary);
    if (full.empty() || !in) throw ContentError(path + ": cannot open content file");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

namespace {
std::unordered_map<std::string, Content::Importer>& Importers() {
    static std::unordered_map<std::string, Content::Importer> importers;
    return importers;
}
}  // namespace

void Content::RegisterImporter(const std::string& extension, Importer importer) { Importers()[extension] = importer; }

Json Content::ReadJson(const std::string& path) const {
    if (auto it = jsonCache_.find(path); it != jsonCache_.end()) return *it->second;
    if (auto it = Importers().find(fs::path(path).extension().string()); it != Importers().end()) {
        auto doc = std::make_shared<Json>(it->second(const_cast<Content&>(*this), path));
        jsonCache_[path] = doc;
        return *doc;
    }
    const std::string text = ReadText(path);
    try {
        auto doc = std::make_shared<Json>(Json::parse(text));
        jsonCache_[path] = doc;
        return *doc;
    } catch (const Json::parse_error& e) {
        throw ContentError(path + ": " + e.what());
    }
}

// ---- Assets ----

Asset* Content::FindLoaded(const std::string& path) const {
    auto it = assets_.find(path);
    return it == assets_.end() ? nullptr : it->second.get();
}

Asset* Content::AddAsset(const std::string& path, std::unique_ptr<Asset> asset) {
    asset->path = path;
    failed_.erase(path);
    Asset* raw = asset.get();
    assets_[path] = std::move(asset);
    return raw;
}

Asset* Content::LoadAsset(const std::string& path) {
    if (auto it = assets_.find(path); it != assets_.end()) return it->second.get();
    if (auto it = failed_.find(path); it != failed_.end()) throw ContentError(it->second);
    const size_t hash = path.find('#');
    const std::string file = path.substr(0, hash);
    const std::string entry = hash == std::string::npos ? "" : path.substr(hash + 1);
    return LoadAssetEntry(file, entry, path);
}

Asset* Content::LoadAssetEntry(const std::string& file, const std::string& entry, const std::string& key) {
    const Json doc = ReadJson(file);
    LoadContext ctx(*this, file);
    ctx.allowLocalRefs = false;
    const Json* body = &doc;
    std::optional<PathGuard> g1, g2;
    if (!entry.empty()) {
        if (!doc.contains("assets") || !doc["assets"].contains(entry)) {
            throw ContentError(file + ": no asset named '" + entry + "'");
        }
        body = &doc["assets"][entry];
        g1.emplace(ctx, "assets");
        g2.emplace(ctx, entry);
    }
    if (!body->is_object() || !body->contains("type") || !(*body)["type"].is_string()) {
        ctx.Fail("an asset needs a \"type\"");
    }
    const std::string typeName = (*body)["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
    if (!type) {
        PathGuard g(ctx, "type");
        ctx.Fail("unknown type '" + typeName + "'");
    }
    if (type->kind != TypeKind::Asset || !type->create) ctx.Fail("'" + typeName + "' is not an asset type");

    std::unique_ptr<Object> made = type->create();
    auto* asset = static_cast<Asset*>(made.release());
    TypeRegistry::SetObjectType(*asset, type);
    asset->path = key;
    asset->name = entry.empty() ? fs::path(file).stem().string() : entry;
    assets_[key].reset(asset);  // cached before its fields, so references may loop
    try {
        ReadFields(*type, type->fromObject(asset), *body, ctx, {"type"});
        asset->OnLoaded();
    } catch (const ContentError& e) {
        failed_[key] = e.what();
        broken_.push_back(std::move(assets_[key]));
        assets_.erase(key);
        throw;
    }
    return asset;
}

// ---- References ----

std::string LoadContext::Pointer() const {
    std::string out;
    for (const auto& p : path_) out += "/" + p;
    return out.empty() ? "/" : out;
}

void LoadContext::Fail(const std::string& message) const { throw ContentError(file_ + ": " + Pointer() + ": " + message); }

void LoadContext::DefineId(const std::string& id, Object* obj) {
    if (!ids_.emplace(id, obj).second) Fail("the id '" + id + "' is used twice");
}

Object* LoadContext::FindId(const std::string& id) const {
    auto it = ids_.find(id);
    return it == ids_.end() ? nullptr : it->second;
}

bool LoadContext::Offer(Object* target, const std::function<bool(Object*)>& accept) {
    if (!target) return false;
    if (accept(target)) return true;
    // An object stands for its components: the first that fits is taken.
    if (auto* so = dynamic_cast<SceneObject*>(target)) {
        for (const auto& c : so->Components()) {
            if (accept(c.get())) return true;
        }
    }
    return false;
}

void LoadContext::ReadReference(const Json& value, std::function<bool(Object*)> accept, const char* wanted) {
    if (value.is_null()) return;
    if (!value.is_object() || value.size() != 1) Fail("expected a reference ({\"$ref\"}, {\"$asset\"} or {\"$template\"})");
    const auto first = value.begin();
    const std::string kind = first.key();
    const Json& target = first.value();
    if (kind == "$ptr" && external && target.is_number_unsigned()) {
        const size_t i = target.get<size_t>();
        if (i < external->size()) Offer((*external)[i], accept);
        return;
    }
    if (!target.is_string()) Fail("a reference names its target with a string");
    const std::string name = target.get<std::string>();
    if (kind == "$asset") {
        const std::string path = (!name.empty() && name[0] == '#') ? file_ + name : name;
        Asset* asset = nullptr;
        try {
            asset = content_.LoadAsset(path);
        } catch (const ContentError& e) {
            Fail(std::string("in the referenced asset: ") + e.what());
        }
        if (!Offer(asset, accept)) Fail("the asset '" + path + "' is not a " + wanted);
        return;
    }
    if (kind == "$template") {
        SceneObject* proto = nullptr;
        try {
            proto = content_.LoadTemplate(name);
        } catch (const ContentError& e) {
            Fail(std::string("in the referenced template: ") + e.what());
        }
        if (!Offer(proto, accept)) Fail("the template '" + name + "' has no " + wanted);
        return;
    }
    if (kind == "$ref") {
        if (!allowLocalRefs) Fail("assets cannot reference scene objects");
        pending_.push_back({name, std::move(accept), wanted, Pointer()});
        return;
    }
    Fail("unknown reference kind '" + kind + "'");
}

void LoadContext::ResolveDeferred() {
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& p : pending) {
        Object* target = FindId(p.id);
        if (!target) {
            // "objectId/ComponentType" names a component of an object.
            const size_t slash = p.id.rfind('/');
            if (slash != std::string::npos) {
                if (auto* so = dynamic_cast<SceneObject*>(FindId(p.id.substr(0, slash)))) {
                    const std::string typeName = p.id.substr(slash + 1);
                    for (const auto& c : so->Components()) {
                        const TypeInfo* t = TypeRegistry::Instance().OfObject(*c);
                        if (t && t->name == typeName) {
                            target = c.get();
                            break;
                        }
                    }
                }
            }
        }
        if (!target) throw ContentError(file_ + ": " + p.pointer + ": nothing has the id '" + p.id + "'");
        if (!Offer(target, p.accept)) {
            throw ContentError(file_ + ": " + p.pointer + ": '" + p.id + "' is not a " + p.wanted);
        }
    }
}

Json SaveContext::Reference(const Object* target) {
    if (!target) return nullptr;
    if (auto it = localIds.find(target); it != localIds.end()) return Json{{"$ref", it->second}};
    external.push_back(const_cast<Object*>(target));
    return Json{{"$ptr", external.size() - 1}};
}

// ---- Objects ----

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

void Content::ApplyNodeProperties(SceneObject& obj, const Json& node, LoadContext& ctx) {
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
        if (l.is_string()) {
            const int i = Layers::NameToLayer(l.get<std::string>());
            if (i < 0) ctx.Fail("unknown layer '" + l.get<std::string>() + "'");
            obj.layer = i;
        } else {
            FieldCodec<int>::Read(l, obj.layer, ctx);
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
    if (node.contains("id")) {
        PathGuard g(ctx, "id");
        if (!node["id"].is_string()) ctx.Fail("an id is a string");
        ctx.DefineId(node["id"].get<std::string>(), &obj);
    }
}

SceneObject* Content::BuildNode(const Json& node, Scene& scene, SceneObject* parent, LoadContext& ctx) {
    if (!node.is_object()) ctx.Fail("expected an object node");
    SceneObject* obj = nullptr;

    if (node.contains("template")) {
        PathGuard g(ctx, "template");
        if (!node["template"].is_string()) ctx.Fail("a template is named by its path");
        const std::string path = node["template"].get<std::string>();
        Json proto;
        try {
            proto = ReadJson(path);
        } catch (const ContentError& e) {
            ctx.Fail(e.what());
        }
        LoadContext inner(*this, path);
        obj = BuildNode(proto, scene, parent, inner);
        inner.ResolveDeferred();
    } else {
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
            if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) ctx.Fail("a component needs a \"type\"");
            const std::string typeName = cj["type"].get<std::string>();
            const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
            if (!type) {
                PathGuard gt(ctx, "type");
                ctx.Fail("unknown type '" + typeName + "'");
            }
            if (type->kind != TypeKind::Component || !type->create) ctx.Fail("'" + typeName + "' is not a component type");
            Component* c = obj->AddComponent(*type);
            if (cj.contains("enabled")) {
                PathGuard ge(ctx, "enabled");
                FieldCodec<bool>::Read(cj["enabled"], c->enabled_, ctx);
            }
            if (cj.contains("id")) {
                PathGuard gid(ctx, "id");
                if (!cj["id"].is_string()) ctx.Fail("an id is a string");
                ctx.DefineId(cj["id"].get<std::string>(), c);
            }
            ReadFields(*type, type->fromObject(c), cj, ctx, {"type", "id", "enabled", "fields"});
            // Fields may also sit under "fields", where names like "type" or "id" are free.
            if (cj.contains("fields")) {
                PathGuard gf(ctx, "fields");
                ReadFields(*type, type->fromObject(c), cj["fields"], ctx);
            }
        }
    }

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

void Content::BuildScene(const Json& document, Scene& scene, const std::string& file) {
    LoadContext ctx(*this, file);
    SceneHost& rt = SceneHost::Current();
    std::vector<Ref<SceneObject>> roots;
    rt.BeginBuild();
    try {
        if (!document.is_object()) ctx.Fail("a scene is an object with \"objects\"");
        for (const auto& [key, v] : document.items()) {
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
            if (r) DestroyImmediateBuilt(r.Get());
        }
        throw;
    }
    rt.EndBuild();
    for (auto& r : roots) {
        if (r) r->RunActivationHooks();
    }
}

SceneObject* Content::BuildObject(const Json& node, Scene& scene, Transform* parent, const std::string& file) {
    LoadContext ctx(*this, file);
    SceneHost& rt = SceneHost::Current();
    SceneObject* obj = nullptr;
    rt.BeginBuild();
    try {
        obj = BuildNode(node, scene, parent ? &parent->Object() : nullptr, ctx);
        ctx.ResolveDeferred();
    } catch (...) {
        rt.EndBuild();
        if (obj) DestroyImmediateBuilt(obj);
        throw;
    }
    rt.EndBuild();
    obj->RunActivationHooks();
    return obj;
}

SceneObject* Content::LoadTemplate(const std::string& path) {
    if (auto it = templates_.find(path); it != templates_.end()) {
        if (it->second) return it->second;
    }
    if (!templateScene_) throw ContentError(path + ": templates need a running game");
    Scene* hidden = templateScene_;
    const Json doc = ReadJson(path);
    LoadContext ctx(*this, path);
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
    templates_[path] = proto;
    return proto;
}

// ---- Copies ----

namespace {
void AssignIds(const SceneObject& obj, SaveContext& ctx) {
    ctx.localIds[&obj] = "#" + std::to_string(ctx.localIds.size());
    for (const auto& c : obj.Components()) ctx.localIds[c.get()] = "#" + std::to_string(ctx.localIds.size());
    for (const auto& child : obj.Children()) AssignIds(*child, ctx);
}

Json WriteNode(const SceneObject& obj, SaveContext& ctx) {
    const Transform& t = obj.GetTransform();
    Json node = Json::object();
    node["id"] = ctx.localIds.at(&obj);
    node["name"] = obj.name;
    node["tag"] = obj.tag;
    node["layer"] = obj.layer;
    node["active"] = obj.ActiveSelf();
    node["position"] = FieldCodec<Vec3>::Write(t.LocalPosition(), ctx);
    node["rotation"] = FieldCodec<Quat>::Write(t.LocalRotation(), ctx);
    node["scale"] = FieldCodec<Vec3>::Write(t.LocalScale(), ctx);
    Json comps = Json::array();
    for (const auto& c : obj.Components()) {
        const TypeInfo* type = TypeRegistry::Instance().OfObject(*c);
        if (!type || !type->create) {
            Log::Warning("Instantiate: '" + obj.name + "' has an unregistered component, which is not copied");
            continue;
        }
        Json cj = Json::object();
        cj["type"] = type->name;
        cj["id"] = ctx.localIds.at(c.get());
        cj["enabled"] = c->Enabled();
        void* self = type->fromObject(c.get());
        Json fields = Json::object();
        for (const auto& field : type->fields) fields[field.name] = field.write(self, ctx);
        cj["fields"] = std::move(fields);
        comps.push_back(std::move(cj));
    }
    node["components"] = std::move(comps);
    Json children = Json::array();
    for (const auto& child : obj.Children()) children.push_back(WriteNode(*child, ctx));
    node["children"] = std::move(children);
    return node;
}
}  // namespace

Json Content::Serialize(const SceneObject& root, std::vector<Object*>& external) const {
    SaveContext ctx;
    AssignIds(root, ctx);
    Json node = WriteNode(root, ctx);
    external = std::move(ctx.external);
    return node;
}

SceneObject* Content::Clone(const SceneObject& original, Scene& scene, Transform* parent, const Vec3* position,
                            const Quat* rotation) {
    std::vector<Object*> external;
    Json node = Serialize(original, external);
    const bool fromTemplate = original.GetScene() && original.GetScene()->IsHidden();
    node["name"] = original.name + "(Clone)";
    if (!fromTemplate && !parent) {
        // A copy of a scene object keeps its world pose.
        const Transform& t = original.GetTransform();
        node["position"] = Json::array({t.Position().x, t.Position().y, t.Position().z});
        SaveContext unused;
        node["rotation"] = FieldCodec<Quat>::Write(t.Rotation(), unused);
    }
    SceneHost& rt = SceneHost::Current();
    LoadContext ctx(*this, "copy of " + original.name);
    ctx.external = &external;
    rt.BeginBuild();
    SceneObject* obj = nullptr;
    try {
        obj = BuildNode(node, scene, parent ? &parent->Object() : nullptr, ctx);
        ctx.ResolveDeferred();
    } catch (...) {
        rt.EndBuild();
        throw;
    }
    if (position) obj->GetTransform().SetPosition(*position);
    if (rotation) obj->GetTransform().SetRotation(*rotation);
    rt.EndBuild();
    obj->RunActivationHooks();
    return obj;
}

void Content::DropBuilt(SceneObject* obj) {
    if (!obj) return;
    auto owned = obj->DetachFromOwner();
}

}  // namespace engine
