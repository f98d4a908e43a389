/*
 * Reads and caches the files under the content folder, makes assets from them, and passes work on
 * object trees to SceneBuilder and ObjectCopier. LoadAsset answers from the loaded and failed
 * assets first; otherwise LoadAssetEntry takes the document from ReadJson, creates the object
 * through the type registry, reads its fields and calls OnLoaded. Loading can re-enter itself,
 * because fields may refer to other assets, so an asset is cached before its fields are read.
 * Errors travel as ContentError.
 */
#include "engine/content/Content.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/Fields.h"
#include "engine/content/ObjectCopier.h"
#include "engine/content/SceneBuilder.h"
#include "engine/core/SafeJson.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace fs = std::filesystem;

Content::Content(std::string root) : root_(std::move(root)), builder_(std::make_unique<SceneBuilder>(*this)) {}

Content::~Content() = default;

std::string Content::FullPath(const std::string& path) const {
    if (root_.empty()) return {};
    // Both paths are resolved before they are compared, so ".." parts and symbolic links count by
    // where they lead. weakly_canonical also accepts a path whose end does not exist yet.
    const fs::path base = fs::weakly_canonical(fs::path(root_));
    const fs::path full = fs::weakly_canonical(base / fs::path(path));
    // Content paths never leave the content folder.
    auto rel = full.lexically_relative(base);
    // For "../save.json" the relative path begins with "..", so the result is empty. Callers must
    // treat an empty result as a refusal.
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
    // Being local to the function, the map is built on first use, so importers can be registered
    // from static initialisers in any order.
    static std::unordered_map<std::string, Content::Importer> importers;
    return importers;
}
}  // namespace

void Content::RegisterImporter(const std::string& extension, Importer importer) { Importers()[extension] = importer; }

const Json& Content::ReadJson(const std::string& path) const {
    if (auto it = jsonCache_.find(path); it != jsonCache_.end()) return *it->second;
    // An importer for the extension takes the place of the JSON parser and gets the content path,
    // not the file's text.
    if (auto it = Importers().find(fs::path(path).extension().string()); it != Importers().end()) {
        // The document is complete before its cache entry is made. If the importer throws, nothing
        // is cached and the next call tries again; the same holds for a parse error below.
        auto doc = std::make_unique<Json>(it->second(const_cast<Content&>(*this), path));
        return *(jsonCache_[path] = std::move(doc));
    }
    const std::string text = ReadText(path);
    auto doc = std::make_unique<Json>();
    std::string error;
    if (!SafeJson::Parse(text, *doc, error)) throw ContentError(path + ": " + error);
    return *(jsonCache_[path] = std::move(doc));
}

// ---- Assets ----

Asset* Content::FindLoaded(const std::string& path) const {
    auto it = assets_.find(path);
    return it == assets_.end() ? nullptr : it->second.get();
}

Asset* Content::AddAsset(const std::string& path, std::unique_ptr<Asset> asset) {
    asset->path = path;
    // Forgets an earlier failure under this path. An asset already stored there is destroyed by
    // the assignment below, so nobody may still hold a pointer to it.
    failed_.erase(path);
    Asset* raw = asset.get();
    assets_[path] = std::move(asset);
    return raw;
}

Asset* Content::LoadAsset(const std::string& path) {
    if (auto it = assets_.find(path); it != assets_.end()) return it->second.get();
    // A failed path throws its first error again without reading the file or building the object a
    // second time.
    if (auto it = failed_.find(path); it != failed_.end()) throw ContentError(it->second);
    // "quests/a.json#step1" splits into the file "quests/a.json" and the entry "step1". Without a
    // '#' the whole path is the file and the entry is empty. The full path stays the cache key.
    const size_t hash = path.find('#');
    const std::string file = path.substr(0, hash);
    const std::string entry = hash == std::string::npos ? "" : path.substr(hash + 1);
    return LoadAssetEntry(file, entry, path);
}

Asset* Content::LoadAssetEntry(const std::string& file, const std::string& entry, const std::string& key) {
    const Json& doc = ReadJson(file);
    LoadContext ctx(*this, file);
    ctx.allowLocalRefs = false;
    const Json* body = &doc;
    // Declared outside the block so that the guards last until the function ends, and errors in
    // the entry's fields still carry its place in the bundle.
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
    // This check has to come before the static_cast to Asset below, which does not test the type
    // itself.
    if (type->kind != TypeKind::Asset || !type->create) ctx.Fail("'" + typeName + "' is not an asset type");

    std::unique_ptr<Object> made = type->create();
    auto* asset = static_cast<Asset*>(made.release());
    TypeRegistry::SetObjectType(*asset, type);
    asset->path = key;
    asset->name = entry.empty() ? fs::path(file).stem().string() : entry;
    assets_[key].reset(asset);  // cached before its fields, so references may loop
    try {
        // "type" is skipped because it chose the class and is not a field of it.
        ReadFields(*type, type->fromObject(asset), *body, ctx, {"type"});
        asset->OnLoaded();
    } catch (const ContentError& e) {
        failed_[key] = e.what();
        // The object has to move to broken_ before the erase, which would otherwise destroy it
        // while assets that loop back to it may hold its address. The entry is looked up again by
        // key, since nested loads may have changed the map.
        broken_.push_back(std::move(assets_[key]));
        assets_.erase(key);
        throw;
    }
    return asset;
}

// ---- Objects ----

void Content::SetTemplateScene(Scene* scene) { builder_->SetTemplateScene(scene); }

SceneObject* Content::LoadTemplate(const std::string& path) { return builder_->LoadTemplate(path); }

void Content::BuildScene(const Json& document, Scene& scene, const std::string& file) {
    builder_->BuildScene(document, scene, file);
}

SceneObject* Content::BuildObject(const Json& node, Scene& scene, Transform* parent, const std::string& file) {
    return builder_->BuildObject(node, scene, parent, file);
}

SceneObject* Content::Clone(const SceneObject& original, Scene& scene, Transform* parent, const Vec3* position,
                            const Quat* rotation) {
    return ObjectCopier::Clone(*builder_, original, scene, parent, position, rotation);
}

Json Content::Serialize(const SceneObject& root, std::vector<Object*>& external) const {
    return ObjectCopier::Serialize(root, external);
}

void Content::DropBuilt(SceneObject* obj) { SceneBuilder::DropBuilt(obj); }

}  // namespace engine
