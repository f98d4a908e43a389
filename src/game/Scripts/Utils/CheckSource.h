#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Relay.h"

// An open list of conditions that several components contribute to one decision: it holds only
// when every condition holds. CheckSource<> takes no argument, CheckSource<T> one, and so on.
template <class... Args>
class CheckSource {
public:
    using Condition = std::function<bool(Args...)>;

    // A member function of an object; the same one is kept once.
    template <class T>
    void Add(T* obj, bool (T::*method)(Args...)) {
        AddEntry(engine::ListenerKey::Of(obj, method), [obj, method](Args... a) { return (obj->*method)(a...); });
    }
    template <class T>
    void Add(const T* obj, bool (T::*method)(Args...) const) {
        AddEntry(engine::ListenerKey::Of(obj, method), [obj, method](Args... a) { return (obj->*method)(a...); });
    }
    template <class T>
    void Remove(T* obj, bool (T::*method)(Args...)) {
        RemoveKey(engine::ListenerKey::Of(obj, method));
    }
    template <class T>
    void Remove(const T* obj, bool (T::*method)(Args...) const) {
        RemoveKey(engine::ListenerKey::Of(obj, method));
    }
    void Add(bool (*fn)(Args...)) { AddEntry(engine::ListenerKey::Of(nullptr, fn), fn); }
    void Remove(bool (*fn)(Args...)) { RemoveKey(engine::ListenerKey::Of(nullptr, fn)); }
    // A callable under a key of the caller's choosing; remove it with the same key.
    void Add(const void* key, Condition condition) {
        AddEntry(engine::ListenerKey::Explicit(key), std::move(condition));
    }
    void Remove(const void* key) { RemoveKey(engine::ListenerKey::Explicit(key)); }

    // True when every condition holds (and for none); stops at the first that does not.
    bool Check(Args... args) const {
        const auto checks = _checks;  // a condition may add or remove others
        for (const auto& entry : checks) {
            if (!entry.condition(args...)) return false;
        }
        return true;
    }
    int Count() const { return static_cast<int>(_checks.size()); }

private:
    struct Entry {
        engine::ListenerKey key;
        Condition condition;
    };

    void AddEntry(engine::ListenerKey key, Condition condition) {
        for (const auto& e : _checks) {
            if (e.key == key) return;
        }
        _checks.push_back({key, std::move(condition)});
    }
    void RemoveKey(const engine::ListenerKey& key) {
        std::erase_if(_checks, [&key](const Entry& e) { return e.key == key; });
    }

    std::vector<Entry> _checks;
};
