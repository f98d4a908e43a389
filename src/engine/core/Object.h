#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Object;
class TypeInfo;

// Shared by an object and every handle to it; `object` turns null when the object is destroyed.
struct ObjectLife {
    Object* object = nullptr;
};

// The base of everything with identity: scene objects, components and content assets.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;

    // A number unique to this object in the run, increasing in creation order.
    uint64_t Id() const { return id_; }
    // The registered type of this object, when it was created through the content registry or
    // AddComponent; null for unregistered types.
    const TypeInfo* Type() const { return type_; }
    const std::shared_ptr<ObjectLife>& Life() const { return life_; }

private:
    friend class TypeRegistry;
    friend class SceneObject;
    std::shared_ptr<ObjectLife> life_;
    uint64_t id_;
    const TypeInfo* type_ = nullptr;
};

// A weak handle to an object (or to an interface a component implements). It reads as null
// once the object is destroyed, so holders never see a dangling pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : life_(other.life_), ptr_(other.ptr_) {}

    T* Get() const { return (life_ && life_->object) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }
    // Where the object and its life record are or were, unchecked: for memory hints, never to read.
    const void* Address() const { return ptr_; }
    const void* LifeAddress() const { return life_.get(); }

    void Reset(T* p = nullptr) {
        ptr_ = p;
        life_.reset();
        if (!p) return;
        const Object* o = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            o = p;
        } else {
            o = dynamic_cast<const Object*>(p);
        }
        if (o) life_ = o->Life();
    }

    // True when both name the same object (two null handles are equal).
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

private:
    template <class U>
    friend class Ref;
    std::shared_ptr<ObjectLife> life_;
    T* ptr_ = nullptr;
};

// True when the object exists and is not destroyed (a raw pointer may only be checked for null).
template <class T>
bool IsAlive(const Ref<T>& r) {
    return r.Get() != nullptr;
}

}  // namespace engine
