#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Identifies a listener so the same callback can be found again: the instance and the bytes of
// the member-function (or function) pointer, or an explicit key chosen by the caller.
struct ListenerKey {
    const void* instance = nullptr;
    std::array<unsigned char, 16> function{};

    bool operator==(const ListenerKey&) const = default;
    bool IsEmpty() const { return *this == ListenerKey{}; }

    template <class F>
    static ListenerKey Of(const void* instance, F f) {
        static_assert(sizeof(F) <= 16, "callable pointer too large for a listener key");
        ListenerKey key;
        key.instance = instance;
        std::memcpy(key.function.data(), &f, sizeof(F));
        return key;
    }
    static ListenerKey Explicit(const void* key) { return Of(key, 0); }
};

// A typed list of callbacks. Listeners are called in the order added; adding the same callback
// twice keeps one; a pass calls the listeners present when it began, so callbacks may add or remove
// listeners; a listener whose owner object was destroyed is dropped and never called.
template <class... Args>
class Relay {
public:
    using Callback = std::function<void(Args...)>;

    Relay() = default;
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    template <class T>
    void Add(T* obj, void (T::*method)(Args...)) {
        AddEntry(ListenerKey::Of(obj, method), OwnerLife(obj), [obj, method](Args... a) { (obj->*method)(a...); },
                 false);
    }
    template <class T>
    void AddOnce(T* obj, void (T::*method)(Args...)) {
        AddEntry(ListenerKey::Of(obj, method), OwnerLife(obj), [obj, method](Args... a) { (obj->*method)(a...); },
                 true);
    }
    template <class T>
    void Remove(T* obj, void (T::*method)(Args...)) {
        RemoveKey(ListenerKey::Of(obj, method));
    }

    void Add(void (*fn)(Args...)) { AddEntry(ListenerKey::Of(nullptr, fn), nullptr, fn, false); }
    void AddOnce(void (*fn)(Args...)) { AddEntry(ListenerKey::Of(nullptr, fn), nullptr, fn, true); }
    void Remove(void (*fn)(Args...)) { RemoveKey(ListenerKey::Of(nullptr, fn)); }

    // A callable under a key of the caller's choosing (usually `this`); remove it with the key.
    // With an owner object the listener is dropped when the owner is destroyed.
    void Add(const void* key, Callback fn, const Object* owner = nullptr) {
        AddEntry(ListenerKey::Explicit(key), owner ? owner->Life() : nullptr, std::move(fn), false);
    }
    void AddOnce(const void* key, Callback fn, const Object* owner = nullptr) {
        AddEntry(ListenerKey::Explicit(key), owner ? owner->Life() : nullptr, std::move(fn), true);
    }
    void Remove(const void* key) { RemoveKey(ListenerKey::Explicit(key)); }

    // Calls every listener present now, in order.
    void Invoke(Args... args) {
        const size_t count = entries_.size();
        ++depth_;
        for (size_t i = 0; i < count; ++i) {
            Entry* e = entries_[i].get();
            if (e->removed) continue;
            if (e->owner && !e->owner->object) {
                e->removed = true;
                dirty_ = true;
                continue;
            }
            if (e->once) {
                e->removed = true;
                dirty_ = true;
            }
            e->fn(args...);
        }
        if (--depth_ == 0 && dirty_) Compact();
    }
    void operator()(Args... args) { Invoke(args...); }

    bool Contains(const void* key) const { return Find(ListenerKey::Explicit(key)) != nullptr; }
    template <class T>
    bool Contains(T* obj, void (T::*method)(Args...)) const {
        return Find(ListenerKey::Of(obj, method)) != nullptr;
    }
    // The number of live listeners.
    int Count() const {
        int n = 0;
        for (const auto& e : entries_) {
            if (!e->removed && (!e->owner || e->owner->object)) ++n;
        }
        return n;
    }
    void Clear() {
        for (auto& e : entries_) e->removed = true;
        dirty_ = true;
        if (depth_ == 0) Compact();
    }

private:
    struct Entry {
        ListenerKey key;
        std::shared_ptr<ObjectLife> owner;
        Callback fn;
        bool once = false;
        bool removed = false;
    };

    template <class T>
    static std::shared_ptr<ObjectLife> OwnerLife(T* obj) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return obj ? obj->Life() : nullptr;
        } else if constexpr (std::is_polymorphic_v<T>) {
            const auto* o = dynamic_cast<const Object*>(obj);
            return o ? o->Life() : nullptr;
        } else {
            return nullptr;
        }
    }

    Entry* Find(const ListenerKey& key) const {
        for (const auto& e : entries_) {
            if (!e->removed && e->key == key) return e.get();
        }
        return nullptr;
    }

    void AddEntry(ListenerKey key, std::shared_ptr<ObjectLife> owner, Callback fn, bool once) {
        if (Find(key)) return;
        auto e = std::make_unique<Entry>();
        e->key = key;
        e->owner = std::move(owner);
        e->fn = std::move(fn);
        e->once = once;
        entries_.push_back(std::move(e));
    }

    void RemoveKey(const ListenerKey& key) {
        if (Entry* e = Find(key)) {
            e->removed = true;
            dirty_ = true;
            if (depth_ == 0) Compact();
        }
    }

    void Compact() {
        std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->removed; });
        dirty_ = false;
    }

    std::vector<std::unique_ptr<Entry>> entries_;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
