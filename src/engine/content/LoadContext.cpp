/*
 * Tracks one content file while it is read and turns references into object pointers. Assets and
 * templates are loaded on the spot; a $ref may name an object that comes later in the file, so
 * ReadReference queues it with its callback and ResolveDeferred delivers it once the ids are
 * defined. Functions held back by AfterResolve run after that. SaveContext::Reference writes the
 * $ref and $ptr forms that ReadReference takes back.
 */
#include "engine/content/LoadContext.h"

#include "engine/content/Content.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

std::string LoadContext::Pointer() const {
    std::string out;
    for (const auto& p : path_) out += "/" + p;
    return out.empty() ? "/" : out;
}

void LoadContext::Fail(const std::string& message) const {
    throw ContentError(file_ + ": " + Pointer() + ": " + message);
}

void LoadContext::DefineId(const std::string& id, Object* obj) {
    // emplace keeps the first object, so a second use of an id throws and does not replace it.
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
    if (!value.is_object() || value.size() != 1)
        Fail("expected a reference ({\"$ref\"}, {\"$asset\"} or {\"$template\"})");
    const auto first = value.begin();
    const std::string kind = first.key();
    const Json& target = first.value();
    // While copying, the number indexes the `external` table. An index past its end or a target
    // that does not fit throws nothing and leaves the slot as the codec set it.
    if (kind == "$ptr" && external && target.is_number_unsigned()) {
        const size_t i = target.get<size_t>();
        if (i < external->size()) Offer((*external)[i], accept);
        return;
    }
    if (!target.is_string()) Fail("a reference names its target with a string");
    const std::string name = target.get<std::string>();
    if (kind == "$asset") {
        // A leading # means an asset inside this same file: '#wood' in a.json becomes
        // 'a.json#wood'.
        const std::string path = (!name.empty() && name[0] == '#') ? file_ + name : name;
        Asset* asset = nullptr;
        try {
            asset = content_.LoadAsset(path);
        } catch (const ContentError& e) {
            // Thrown again from here so the message carries this file's pointer as well as the
            // inner one.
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
        // The pointer is stored now, as the path will have moved on by the time a failure is
        // found.
        pending_.push_back({name, std::move(accept), wanted, Pointer()});
        return;
    }
    Fail("unknown reference kind '" + kind + "'");
}

void LoadContext::AfterResolve(std::function<void()> fn) {
    if (pending_.empty()) {
        fn();
        return;
    }
    afterResolve_.push_back(std::move(fn));
}

void LoadContext::ResolveDeferred() {
    // Moved out first, so a callback that queues another reference does not change the list being
    // walked.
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
    auto after = std::move(afterResolve_);
    afterResolve_.clear();
    for (auto& fn : after) fn();
}

Json SaveContext::Reference(const Object* target) {
    if (!target) return nullptr;
    if (auto it = localIds.find(target); it != localIds.end()) return Json{{"$ref", it->second}};
    // Repeats are not merged: each reference to an outside object adds an entry, the first at
    // index 0.
    external.push_back(const_cast<Object*>(target));
    return Json{{"$ptr", external.size() - 1}};
}

}  // namespace engine
