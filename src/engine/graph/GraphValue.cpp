#include "engine/graph/GraphValue.h"

#include <cstdio>
#include <unordered_map>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace engine {

namespace {
std::unordered_map<std::string, const EnumTable*>& Enums() {
    static std::unordered_map<std::string, const EnumTable*> enums;
    return enums;
}
std::unordered_map<std::type_index, bool (*)(const Object*)>& Casters() {
    static std::unordered_map<std::type_index, bool (*)(const Object*)> casters;
    return casters;
}
}  // namespace

void RegisterGraphEnum(const EnumTable& table) { Enums()[std::string(table.TypeName())] = &table; }

void RegisterGraphCaster(std::type_index type, bool (*isA)(const Object*)) { Casters()[type] = isA; }

namespace detail {
std::string GraphTypeName(std::type_index type) {
    const TypeInfo* info = TypeRegistry::Instance().Of(type);
    return info ? info->name : type.name();
}
}  // namespace detail

bool GraphType::operator==(const GraphType& other) const {
    if (kind != other.kind) return false;
    if (kind == GraphKind::Enum) return enumTable == other.enumTable;
    if (kind == GraphKind::Object) return objectType == other.objectType;
    return true;
}

bool GraphType::Holds(const Object* obj) const {
    if (kind != GraphKind::Object) return false;
    if (!obj) return true;
    if (auto it = Casters().find(objectType); it != Casters().end()) return it->second(obj);
    // A type no link has used yet: only objects made as exactly that type.
    const TypeInfo* info = TypeRegistry::Instance().OfObject(*obj);
    return info && info->cppType == objectType;
}

bool GraphType::Parse(const std::string& text, GraphType& out) {
    static const GraphType plain[] = {GraphTraits<bool>::Type(), GraphTraits<int>::Type(), GraphTraits<float>::Type(),
                                      GraphTraits<Vec3>::Type()};
    for (const auto& t : plain) {
        if (t.name == text) {
            out = t;
            return true;
        }
    }
    // A transform is reached through its object.
    if (text == "object" || text == "transform") {
        out = GraphTraits<SceneObject>::Type();
        return true;
    }
    if (auto it = Enums().find(text); it != Enums().end()) {
        out = {GraphKind::Enum, it->second, typeid(void), text};
        return true;
    }
    const TypeInfo* info = TypeRegistry::Instance().Find(text);
    if (info && info->kind == TypeKind::Component) {
        out = {GraphKind::Object, nullptr, info->cppType, info->name};
        return true;
    }
    return false;
}

std::string GraphValue::Text() const {
    char buf[96];
    switch (type.kind) {
        case GraphKind::Bool:
            return flag ? "true" : "false";
        case GraphKind::Int:
            return std::to_string(whole);
        case GraphKind::Float:
            std::snprintf(buf, sizeof buf, "%g", static_cast<double>(number));
            return buf;
        case GraphKind::Vector:
            std::snprintf(buf, sizeof buf, "(%g, %g, %g)", static_cast<double>(vector.x), static_cast<double>(vector.y),
                          static_cast<double>(vector.z));
            return buf;
        case GraphKind::Enum: {
            const std::string* name = type.enumTable ? type.enumTable->NameOf(whole) : nullptr;
            return name ? *name : std::to_string(whole);
        }
        case GraphKind::Object: {
            const Object* o = ref.Get();
            if (!o) return "none";
            // A component reads as its object and type.
            if (const auto* c = dynamic_cast<const Component*>(o)) return c->Object().name + " (" + type.name + ")";
            return o->name;
        }
    }
    return {};
}

}  // namespace engine
