/*
 * Keeps one TypeInfo for each registered class and finds it by name or by C++ type. byName_ owns
 * the descriptions and byType_ points at the same objects, so the two must be filled together. A
 * failed lookup gives null, whereas adding a name twice throws.
 */
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const auto& f : fields) {
        if (f.name == fieldName) return &f;
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    for (const auto& m : methods) {
        if (m.name == methodName) return &m;
    }
    return nullptr;
}

TypeRegistry& TypeRegistry::Instance() {
    // Built on first use, so registrations made by static initialisers work in whichever order
    // their files are initialised.
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
    if (byName_.count(info->name)) throw std::logic_error("type registered twice: " + info->name);
    // Taken before the move below empties `info`; the TypeInfo stays at its heap address when the
    // maps rehash.
    TypeInfo& ref = *info;
    byType_[ref.cppType] = &ref;
    byName_.emplace(ref.name, std::move(info));
    return ref;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Of(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::OfObject(const Object& obj) const {
    if (obj.Type()) return obj.Type();
    return Of(std::type_index(typeid(obj)));
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    for (const auto& [name, info] : byName_) out.push_back(info.get());
    // The hash map has no dependable order; sorting by name gives callers a repeatable list.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->name < b->name; });
    return out;
}

void TypeRegistry::SetObjectType(Object& obj, const TypeInfo* info) { obj.type_ = info; }

}  // namespace engine
