#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/World.h"

namespace singleton_detail {

// The class name of T as the code spells it (no namespace for the game's classes).
template <class T>
const std::string& TypeName() {
    static const std::string name = [] {
        int status = 0;
        char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string out = status == 0 && demangled ? demangled : typeid(T).name();
        std::free(demangled);
        return out;
    }();
    return name;
}

// The statics every persistent singleton of T shares. The quit flag belongs to one runtime: a new
// runtime (a test, a restart) starts with it clear.
template <class T>
struct PersistentState {
    static inline engine::Ref<T> instance;
    // Recursive: a manager being made may reach its own instance (its creation hook runs inside).
    static inline std::recursive_mutex lock;
    static inline uint64_t quittingGeneration = 0;

    static bool Quitting() { return quittingGeneration != 0 && quittingGeneration == engine::Runtime::Generation(); }
    static void SetQuitting(bool quitting) { quittingGeneration = quitting ? engine::Runtime::Generation() : 0; }

    static T* Get() {
        if (Quitting()) {
            engine::Log::Warning("[Singleton] Instance '" + TypeName<T>() +
                                 "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        std::lock_guard guard(lock);
        if (instance) return instance.Get();
        T* found = engine::FindFirst<T>();
        instance = found;
        if (found) engine::KeepAcrossScenes(&found->Object());
        if (engine::FindAll<T>().size() > 1) {
            engine::Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening "
                "the scene might fix it.");
            return instance.Get();
        }
        if (!instance && !Quitting()) {
            engine::SceneObject* obj = engine::CreateObject("(singleton) " + TypeName<T>());
            T* made = obj->AddComponent<T>();
            instance = made;
            engine::KeepAcrossScenes(obj);
        }
        return instance.Get();
    }

    static void OnCreated(engine::Component& self) {
        instance = self.GetComponent<T>();
        if (instance) engine::KeepAcrossScenes(&self.Object());
    }
};

// The statics of a scene-bound singleton of T.
template <class T>
struct SceneState {
    static inline engine::Ref<T> instance;

    static T* Get(bool keepCreated) {
        if (instance) return instance.Get();
        instance = engine::FindFirst<T>();
        if (!instance) {
            engine::SceneObject* obj = engine::CreateObject(TypeName<T>());
            instance = obj->AddComponent<T>();
            if (keepCreated) engine::KeepAcrossScenes(obj);
        }
        return instance.Get();
    }
};

}  // namespace singleton_detail

// The statics and hooks of a persistent singleton on either base class. `kQuitHides` says whether
// HasInstance turns false once the application quits.
template <class T, class Base, bool kQuitHides>
class PersistentSingleton : public Base {
    using State = singleton_detail::PersistentState<T>;

public:
    static bool HasInstance() { return State::instance && !(kQuitHides && State::Quitting()); }
    static T* Instance() { return State::Get(); }
    // The instance when there is one (null otherwise, and after quitting where HasInstance says
    // so), without making one.
    static T* TryInstance() { return HasInstance() ? Instance() : nullptr; }
    static bool ApplicationIsQuitting() { return State::Quitting(); }
    static void SetApplicationIsQuitting(bool quitting) { State::SetQuitting(quitting); }

    // Derived managers that add to these call them first.
    void OnCreate() override { State::OnCreated(*this); }
    void OnAppQuit() override { State::SetQuitting(true); }
};

// A manager found in the scene or made on first use, kept across scene loads, and null once the
// application has begun to quit.
template <class T>
class Singleton : public PersistentSingleton<T, engine::Component, true> {};

// The same on the maker's base class; its HasInstance does not look at the quit flag.
template <class T>
class QLSingleton : public PersistentSingleton<T, QLMonoBehaviour, false> {};

// A manager that belongs to its scene: found or made on first use, gone with the scene.
template <class T, class Base>
class SceneSingleton : public Base {
    using State = singleton_detail::SceneState<T>;

public:
    static bool HasInstance() { return static_cast<bool>(State::instance); }
    static T* Instance() { return State::Get(false); }
    // The instance when there is one, without finding or making one.
    static T* TryInstance() { return State::instance.Get(); }
    static void SetInstance(T* value) { State::instance = value; }

    void OnCreate() override { State::instance = this->template GetComponent<T>(); }
};

template <class T>
class SingletonDestroy : public SceneSingleton<T, engine::Component> {};

template <class T>
class QLSingletonDestroy : public SceneSingleton<T, QLMonoBehaviour> {};

// Found or made on first use; an object it makes (not one it finds) is kept across scene loads.
template <class T>
class SingletonDontDestroy : public engine::Component {
    using State = singleton_detail::SceneState<T>;

public:
    static T* Instance() { return State::Get(true); }
    static void SetInstance(T* value) { State::instance = value; }
};
