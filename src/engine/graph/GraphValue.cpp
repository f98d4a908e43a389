/*
 * Maps content names to graph types, reads JSON into typed values and turns values into text. Two
 * tables filled by the Register functions hold enum tables by name and cast checks by C++ type;
 * Parse and Holds look there before they turn to the TypeRegistry. The type of a value must be set
 * before it is read, since its kind picks the member that gets filled.
 */
#include "engine/graph/GraphValue.h"

#include <cstdio>
#include <unordered_map>

#include "engine/content/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Component.h"

namespace engine {

namespace {
// Built on first use, so a registration made during the static initialisation of another source
// file finds the map ready.
std::unordered_map<std::string, const EnumTable*>& Enums() {
    static std::unordered_map<std::string, const EnumTable*> enums;
    return enums;
}
std::unordered_map<std::type_index, bool (*)(const Object*)>& Casters() {
    static std::unordered_map<std::type_index, bool (*)(const Object*)> casters;
    return casters;
}
}  // namespace

// Keeps only the table's address, so the table must live as long as the map is used. A second
// table of the same name replaces the first.
void RegisterGraphEnum(const EnumTable& table) { Enums()[std::string(table.TypeName())] = &table; }

void RegisterGraphCaster(std::type_index type, bool (*isA)(const Object*)) { Casters()[type] = isA; }

namespace detail {
std::string GraphTypeName(std::type_index type) {
    const TypeInfo* info = TypeRegistry::Instance().Of(type);
    return info ? info->name : type.name();
}
}  // namespace detail

// The name is not compared: enums are equal when they share a table, references when they share a
// C++ type.
bool GraphType::operator==(const GraphType& other) const {
    if (kind != other.kind) return false;
    if (kind == GraphKind::Enum) return enumTable == other.enumTable;
    if (kind == GraphKind::Object) return objectType == other.objectType;
    return true;
}

bool GraphType::Holds(const Object* obj) const {
    if (kind != GraphKind::Object) return false;
    // Null means "none", which a reference of whatever type may hold.
    if (!obj) return true;
    // GraphTraits<T>::Type() registers this check the first time it runs for a class; its
    // dynamic_cast lets derived objects pass.
    if (auto it = Casters().find(objectType); it != Casters().end()) return it->second(obj);
    // A type no link has used yet: only objects made as exactly that type.
    const TypeInfo* info = TypeRegistry::Instance().OfObject(*obj);
    return info && info->cppType == objectType;
}

// The order decides a shared name: plain types come first, then "object" and "transform", then
// enums, then components. An enum is found only once it has been registered, and `out` is left
// untouched when the result is false.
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

void ReadGraphValue(const Json& v, GraphValue& out, LoadContext& ctx) {
    switch (out.type.kind) {
        case GraphKind::Bool:
            FieldCodec<bool>::Read(v, out.flag, ctx);
            return;
        case GraphKind::Int: {
            // Read through a local because the codec fills an int, while `whole` has 64 bits.
            int i = 0;
            FieldCodec<int>::Read(v, i, ctx);
            out.whole = i;
            return;
        }
        case GraphKind::Float:
            FieldCodec<float>::Read(v, out.number, ctx);
            return;
        case GraphKind::Vector:
            FieldCodec<Vec3>::Read(v, out.vector, ctx);
            return;
        case GraphKind::Enum:
            if (v.is_string()) {
                if (!out.type.enumTable->ValueOf(v.get<std::string>(), out.whole))
                    ctx.Fail("'" + v.get<std::string>() + "' is not a " + out.type.name);
                return;
            }
            detail::ExpectType(v, v.is_number_integer(), "an enum name or number", ctx);
            out.whole = v.get<int64_t>();
            // A number must belong to an enumerator: with a table that names 0 to 2, the value 3
            // fails.
            if (!out.type.enumTable->NameOf(out.whole)) ctx.Fail(v.dump() + " is not a " + out.type.name);
            return;
        case GraphKind::Object:
            if (!v.is_null()) ctx.Fail("a " + out.type.name + " reference can only be null (none) here");
            out.ref.Reset(nullptr);
            return;
    }
}

std::string ReadGraphValue(const Json& v, GraphValue& out) {
    // The empty file name makes the context's messages start with ": ", which the catch block
    // counts on.
    LoadContext ctx(Runtime::Current().GetContent(), "");
    try {
        ReadGraphValue(v, out, ctx);
    } catch (const ContentError& e) {
        // The bare message, without the empty file and pointer the context puts before it.
        const std::string prefix = ": " + ctx.Pointer() + ": ";
        const std::string what = e.what();
        // With an empty pointer the prefix is ": : ", so ": : bad value" comes back as "bad
        // value". A message without the prefix is returned whole.
        return what.starts_with(prefix) ? what.substr(prefix.size()) : what;
    }
    return {};
}

std::string GraphValue::Text() const {
    // A float printed with %g takes about 12 characters at most, as in -1.17549e-38, so a vector
    // needs about 42 with its brackets and commas.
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
            // Without a table, or when no enumerator has the value, the bare number is shown.
            const std::string* name = type.enumTable ? type.enumTable->NameOf(whole) : nullptr;
            return name ? *name : std::to_string(whole);
        }
        // The type shown beside a component is the variable's declared type, so a derived
        // component appears under the name of the declared one.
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
