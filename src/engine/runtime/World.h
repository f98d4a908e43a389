#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneManager.h"
#include "engine/scene/ObjectIndex.h"
#include "engine/scene/SceneObject.h"

// The object model's free functions: create, find, keep and destroy objects.
namespace engine {

// A new active object in the active scene, or under a parent.
SceneObject* CreateObject(std::string name, Transform* parent = nullptr);
// Destroys an object (with its children) or a component at the end of the frame, or after a delay
// in game time. Handles to it read null from then on.
void Destroy(Object* obj, float delaySeconds = 0);
// Destroys at once. For loaders, tools and tests; game code uses Destroy.
void DestroyImmediate(Object* obj);
// Moves an object's root to the persistent scene, so it survives single scene loads.
void KeepAcrossScenes(SceneObject* obj);
// True when the object lives in the persistent scene.
bool IsKeptAcrossScenes(const SceneObject* obj);

// A copy of an object tree (or of a template prototype) with its serialised fields, built at once
// and activated like a loaded object.
SceneObject* Instantiate(const SceneObject* original, Transform* parent = nullptr);
SceneObject* Instantiate(const SceneObject* original, const Vec3& position, const Quat& rotation,
                         Transform* parent = nullptr);
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Transform* parent = nullptr) {
    if (!original) return nullptr;
    SceneObject* copy = Instantiate(&original->Object(), parent);
    return copy ? copy->template GetComponent<T>() : nullptr;
}
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, const Vec3& position, const Quat& rotation,
                                                        Transform* parent = nullptr) {
    if (!original) return nullptr;
    SceneObject* copy = Instantiate(&original->Object(), position, rotation, parent);
    return copy ? copy->template GetComponent<T>() : nullptr;
}

namespace detail {
bool Findable(const Component* c, bool includeInactive);
}

// The first component of type T (a class or an interface) on a loaded object, in creation order.
template <class T>
T* FindFirst(bool includeInactive = false) {
    for (const auto& [id, c] : Runtime::Current().Index().Of<T>()) {
        if (c && detail::Findable(c, includeInactive)) return dynamic_cast<T*>(c);
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
    std::vector<T*> out;
    for (const auto& [id, c] : Runtime::Current().Index().Of<T>()) {
        if (c && detail::Findable(c, includeInactive)) out.push_back(dynamic_cast<T*>(c));
    }
    return out;
}

// The first active object with this name (or path "a/b" from a root).
SceneObject* FindObject(std::string_view nameOrPath);
SceneObject* FindWithTag(std::string_view tag);
std::vector<SceneObject*> FindAllWithTag(std::string_view tag);

}  // namespace engine
