#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Connection.h"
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
// twice keeps one; a pass calls the listeners present when it began and not removed since, so
// callbacks may add or remove listeners (one added during a pass is first called by the next);
// a listener whose owner object was destroyed is dropped and never called. Connect returns a
// Connection that removes its listener when destroyed, for listeners whose lifetime an object holds.
template <class... Args>
class Relay {
public:
    using Callback = std::function<void(Args...)>;

    Relay() = default;
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;
    ~Relay() {
        if (anchor_) anchor_->relay = nullptr;
    }

    template <class T>
    void Add(T* obj, void (T::*method)(Args...)) {
        AddEntry(
            ListenerKey::Of(obj, method), OwnerLife(obj), [obj, method](Args... a) { (obj->*method)(a...); }, false);
    }
    template <class T>
    void AddOnce(T* obj, void (T::*method)(Args...)) {
        AddEntry(
            ListenerKey::Of(obj, method), OwnerLife(obj), [obj, method](Args... a) { (obj->*method)(a...); }, true);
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

    // Adds like Add and returns the listener's connection; a callback already present stays as it
    // was and the connection returned is empty (it does not own the other listener).
    template <class T>
    [[nodiscard]] Connection Connect(T* obj, void (T::*method)(Args...)) {
        return ConnectionTo(AddEntry(
            ListenerKey::Of(obj, method), OwnerLife(obj), [obj, method](Args... a) { (obj->*method)(a...); }, false));
    }
    [[nodiscard]] Connection Connect(void (*fn)(Args...)) {
        return ConnectionTo(AddEntry(ListenerKey::Of(nullptr, fn), nullptr, fn, false));
    }
    [[nodiscard]] Connection Connect(const void* key, Callback fn, const Object* owner = nullptr) {
        return ConnectionTo(
            AddEntry(ListenerKey::Explicit(key), owner ? owner->Life() : nullptr, std::move(fn), false));
    }
    // Adds like AddOnce and returns the listener's connection, which ends when the listener has
    // run (or is ended first, by the connection or otherwise); empty for a callback already present.
    template <class T>
    [[nodiscard]] Connection ConnectOnce(T* obj, void (T::*method)(Args...)) {
        return ConnectionTo(AddEntry(
            ListenerKey::Of(obj, method), OwnerLife(obj), [obj, method](Args... a) { (obj->*method)(a...); }, true));
    }
    [[nodiscard]] Connection ConnectOnce(const void* key, Callback fn, const Object* owner = nullptr) {
        return ConnectionTo(AddEntry(ListenerKey::Explicit(key), owner ? owner->Life() : nullptr, std::move(fn), true));
    }
    // Shared with every connection of this relay; `relay` turns null when the relay is destroyed.
    const std::shared_ptr<RelayAnchor>& Anchor() {
        if (!anchor_) anchor_ = std::make_shared<RelayAnchor>(RelayAnchor{this, &DropSerial, &HoldsSerial});
        return anchor_;
    }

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
        uint64_t serial = 0;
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

    // The new entry, or null when the key is already listening.
    Entry* AddEntry(ListenerKey key, std::shared_ptr<ObjectLife> owner, Callback fn, bool once) {
        if (Find(key)) return nullptr;
        auto e = std::make_unique<Entry>();
        e->key = key;
        e->owner = std::move(owner);
        e->fn = std::move(fn);
        e->serial = ++lastSerial_;
        e->once = once;
        entries_.push_back(std::move(e));
        return entries_.back().get();
    }

    Connection ConnectionTo(const Entry* e) { return e ? Connection(Anchor(), e->serial) : Connection(); }

    Entry* FindSerial(uint64_t serial) const {
        for (const auto& e : entries_) {
            if (!e->removed && e->serial == serial) return e.get();
        }
        return nullptr;
    }
    static void DropSerial(void* relay, uint64_t serial) {
        auto* self = static_cast<Relay*>(relay);
        if (Entry* e = self->FindSerial(serial)) {
            e->removed = true;
            self->dirty_ = true;
            if (self->depth_ == 0) self->Compact();
        }
    }
    static bool HoldsSerial(const void* relay, uint64_t serial) {
        const Entry* e = static_cast<const Relay*>(relay)->FindSerial(serial);
        return e && (!e->owner || e->owner->object);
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
    std::shared_ptr<RelayAnchor> anchor_;
    uint64_t lastSerial_ = 0;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
