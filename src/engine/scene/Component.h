#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Relay.h"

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

    // Listens to the relay with a method of this component while it is active and enabled: added
    // now if it is, again on every enable, removed on disable and on destroy. Calling it again
    // with the same relay and method changes nothing, so OnCreate and OnEnable both suit it. A
    // relay destroyed first is simply not listened to again.
    template <class T, class... Args>
    void ListenWhileEnabled(Relay<Args...>& relay, void (T::*method)(Args...));

    static void Describe(Fields<Component>& f);

private:
    friend class SceneObject;
    friend class Runtime;
    friend class UpdateList;
    friend class SceneBuilder;
    template <class T>
    friend uint8_t HookMaskOf();

    void Enable();
    void Disable();

    // One relay this component listens to while enabled, and its connection while it is.
    struct Listening {
        std::shared_ptr<RelayAnchor> anchor;
        ListenerKey key;
        std::function<Connection()> connect;
        Connection connection;
    };
    void Listen(Listening listening);
    void ConnectListenings();
    void DisconnectListenings();

    std::vector<Listening> listenings_;

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool registered_ = false;
    bool pendingStart_ = false;
    uint8_t hooks_ = 0;
    int slots_[3] = {-1, -1, -1};
};

template <class T, class... Args>
void Component::ListenWhileEnabled(Relay<Args...>& relay, void (T::*method)(Args...)) {
    T* self = dynamic_cast<T*>(this);
    if (!self) return;
    Relay<Args...>* target = &relay;
    Listen({relay.Anchor(), ListenerKey::Of(self, method),
            [target, self, method] { return target->Connect(self, method); }, Connection()});
}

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
