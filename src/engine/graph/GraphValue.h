#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Component;
class LoadContext;

ENGINE_ENUM(GraphKind, int, Bool, Int, Float, Vector, Enum, Object)

// The type of a blackboard variable: a plain value, an enum (by its table) or a reference to the
// scene object itself ("object") or to one of its components (by the component's C++ type).
struct GraphType {
    GraphKind kind = GraphKind::Bool;
    const EnumTable* enumTable = nullptr;
    std::type_index objectType = std::type_index(typeid(void));
    // The name content uses: "bool", "int", "float", "vector", "object", an enum or a component type.
    std::string name = "bool";

    bool operator==(const GraphType& other) const;
    // Whether a reference variable of this type may hold the object.
    bool Holds(const Object* obj) const;
    // Reads a content type name; false when nothing is known by that name.
    static bool Parse(const std::string& text, GraphType& out);
};

// One blackboard value. Ints and enums share `whole`; references are weak.
struct GraphValue {
    GraphType type;
    bool flag = false;
    int64_t whole = 0;
    float number = 0;
    Vec3 vector{0, 0, 0};
    Ref<Object> ref;

    // The value as the inspector shows it.
    std::string Text() const;
};

// Reads a value of `out.type` (set beforehand) as content writes it: true or false, a number,
// [x, y, z], an enumerator's name or number; a reference takes only null (none). Fails through
// the context, naming the place in the file.
void ReadGraphValue(const nlohmann::json& v, GraphValue& out, LoadContext& ctx);
// The same outside a file being read: "" when `v` is a value of `out.type` (stored in `out`),
// else what is wrong with it.
std::string ReadGraphValue(const nlohmann::json& v, GraphValue& out);

// Makes an enum usable as a variable type by its name (links of enum type register theirs).
void RegisterGraphEnum(const EnumTable& table);
// Lets reference variables of the type hold objects of derived classes.
void RegisterGraphCaster(std::type_index type, bool (*isA)(const Object*));

namespace detail {
template <class T>
Object* GraphObjectOf(T* p) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return p;
    } else {
        return dynamic_cast<Object*>(p);
    }
}
// The registered name of a component type, or its C++ name when it has none.
std::string GraphTypeName(std::type_index type);
}  // namespace detail

// How a C++ type maps to a blackboard value. `Out` is what a link reads: the value, or a pointer
// for references.
template <class T, class Enable = void>
struct GraphTraits;

template <>
struct GraphTraits<bool> {
    using Out = bool;
    static GraphType Type() { return {GraphKind::Bool, nullptr, typeid(void), "bool"}; }
    static void Store(GraphValue& v, bool x) { v.flag = x; }
    static bool Load(const GraphValue& v) { return v.flag; }
};

template <>
struct GraphTraits<int> {
    using Out = int;
    static GraphType Type() { return {GraphKind::Int, nullptr, typeid(void), "int"}; }
    static void Store(GraphValue& v, int x) { v.whole = x; }
    static int Load(const GraphValue& v) { return static_cast<int>(v.whole); }
};

template <>
struct GraphTraits<float> {
    using Out = float;
    static GraphType Type() { return {GraphKind::Float, nullptr, typeid(void), "float"}; }
    static void Store(GraphValue& v, float x) { v.number = x; }
    static float Load(const GraphValue& v) { return v.number; }
};

template <>
struct GraphTraits<Vec3> {
    using Out = Vec3;
    static GraphType Type() { return {GraphKind::Vector, nullptr, typeid(void), "vector"}; }
    static void Store(GraphValue& v, const Vec3& x) { v.vector = x; }
    static Vec3 Load(const GraphValue& v) { return v.vector; }
};

template <ReflectedEnum E>
struct GraphTraits<E> {
    using Out = E;
    static GraphType Type() {
        static const bool registered = (RegisterGraphEnum(EnumTableFor<E>()), true);
        (void)registered;
        return {GraphKind::Enum, &EnumTableFor<E>(), typeid(void), std::string(EnumTableFor<E>().TypeName())};
    }
    static void Store(GraphValue& v, E x) { v.whole = static_cast<int64_t>(x); }
    static E Load(const GraphValue& v) { return static_cast<E>(v.whole); }
};

// References: the scene object ("object") or a component type (its registered name).
template <class T>
struct GraphTraits<T, std::enable_if_t<std::is_class_v<T> && !std::is_same_v<T, Vec3>>> {
    using Out = T*;
    static GraphType Type();
    static void Store(GraphValue& v, T* x) { v.ref.Reset(x ? detail::GraphObjectOf(x) : nullptr); }
    static T* Load(const GraphValue& v) { return dynamic_cast<T*>(v.ref.Get()); }
};

template <class T>
GraphType GraphTraits<T, std::enable_if_t<std::is_class_v<T> && !std::is_same_v<T, Vec3>>>::Type() {
    static const bool registered =
        (RegisterGraphCaster(typeid(T), [](const Object* o) { return o && dynamic_cast<const T*>(o) != nullptr; }),
         true);
    (void)registered;
    if constexpr (std::is_same_v<T, SceneObject>) {
        return {GraphKind::Object, nullptr, typeid(SceneObject), "object"};
    } else {
        return {GraphKind::Object, nullptr, typeid(T), detail::GraphTypeName(typeid(T))};
    }
}

}  // namespace engine
