#pragma once
#include <any>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

using Json = nlohmann::json;
class LoadContext;
class SaveContext;

enum class TypeKind { Component, Asset, Struct };

struct MethodInfo;

// One call a scene event makes, as set up in content: its target and the method it calls.
struct SceneCallInfo {
    const Object* target = nullptr;
    const MethodInfo* method = nullptr;
};

// A serialised field: how content sets it and how a copy reads it back.
struct FieldInfo {
    std::string name;
    std::function<void(void* self, const Json& value, LoadContext& ctx)> read;
    std::function<Json(const void* self, SaveContext& ctx)> write;
    // For a scene event: the calls it makes now (tools trace what content wires to what); unset
    // for other fields.
    std::function<std::vector<SceneCallInfo>(const void* self)> calls;
};

// A method content can call by name (scene events), with no argument or one.
struct MethodInfo {
    std::string name;
    int arity = 0;
    const std::type_info* argType = nullptr;
    std::function<void(void* self, const std::any* arg)> invoke;
    // Reads the fixed argument written in content for this method.
    std::function<std::any(const Json& value, LoadContext& ctx)> parseArg;
    std::function<Json(const std::any& value, SaveContext& ctx)> writeArg;
    // The scene events of its own object the method may raise (a spot's "TryDone" raises its
    // "onInteract"), for tools that follow a call on to what it sets off.
    std::vector<std::string> raises;
};

// What the content loader knows of a registered class: its name, how to make one, its fields
// (its bases' included) and its callable methods.
class TypeInfo {
public:
    std::string name;
    TypeKind kind = TypeKind::Struct;
    std::type_index cppType = std::type_index(typeid(void));
    std::function<std::unique_ptr<Object>()> create;
    std::function<void*(Object*)> fromObject;
    uint8_t hooks = 0;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
};

template <class T>
class Fields;

// Every registered type, by name and by C++ type.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    template <class T>
    bool Register(const char* name);

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Of(std::type_index type) const;
    template <class T>
    const TypeInfo* Of() const {
        return Of(std::type_index(typeid(T)));
    }
    // The registered type of an object: the one it was made as, else its dynamic type.
    const TypeInfo* OfObject(const Object& obj) const;
    std::vector<const TypeInfo*> All() const;

    TypeInfo& Add(std::unique_ptr<TypeInfo> info);
    static void SetObjectType(Object& obj, const TypeInfo* info);

private:
    std::unordered_map<std::string, std::unique_ptr<TypeInfo>> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

}  // namespace engine

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
// Registers a component, asset or struct type with the content loader under its class name.
// Put it in the class's .cpp, after including engine/content/Fields.h.
#define ENGINE_REGISTER(T) \
    static const bool ENGINE_CONCAT(kRegistered_, __LINE__) = ::engine::TypeRegistry::Instance().Register<T>(#T)
#define ENGINE_REGISTER_AS(T, Name) \
    static const bool ENGINE_CONCAT(kRegistered_, __LINE__) = ::engine::TypeRegistry::Instance().Register<T>(Name)
