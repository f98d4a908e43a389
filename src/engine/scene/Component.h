#pragma once
#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;
struct Collision;
template <class T>
class Fields;

// Which per-step hooks a component type overrides, so only those are iterated.
enum HookBits : uint8_t { kHookUpdate = 1, kHookLateUpdate = 2, kHookFixedUpdate = 4 };

// Behaviour attached to a scene object. Hooks run in this order: OnCreate when the object is first
// active, OnEnable, OnStart before the first OnUpdate, then per frame OnFixedUpdate (per fixed step),
// OnUpdate and OnLateUpdate; OnDisable when disabled or its object deactivated; OnDestroy at the end
// of the frame in which it was destroyed.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    SceneObject& Object() const { return *object_; }
    Transform& GetTransform() const;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const { return registered_; }
    bool Started() const { return started_; }
    uint8_t Hooks() const { return hooks_; }

    template <class T>
    T* GetComponent() const;

    static void Describe(Fields<Component>& f);

private:
    friend class SceneObject;
    friend class Runtime;
    friend class UpdateList;
    friend class Content;
    template <class T>
    friend uint8_t HookMaskOf();

    void Enable();
    void Disable();

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool registered_ = false;
    bool pendingStart_ = false;
    uint8_t hooks_ = 0;
    int slots_[3] = {-1, -1, -1};
};

// The hooks T overrides: a type that inherits OnUpdate untouched names Component's own.
template <class T>
uint8_t HookMaskOf() {
    uint8_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::OnUpdate), void (Component::*)()>) mask |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnLateUpdate), void (Component::*)()>) mask |= kHookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnFixedUpdate), void (Component::*)()>) mask |= kHookFixedUpdate;
    return mask;
}

}  // namespace engine

// GetComponent's body needs the object; every user of a component sees it this way.
#include "engine/scene/SceneObject.h"
