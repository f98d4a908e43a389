#pragma once
#include <algorithm>
#include <vector>

#include "engine/content/Asset.h"

template <class T>
class BaseEventListener;

// A channel asset: listener components register while enabled, and a raise calls each of them
// in the order they were enabled.
template <class T>
class BaseEvent : public engine::Asset {
public:
    void Register(BaseEventListener<T>* listener) {
        if (std::find(_listeners.begin(), _listeners.end(), listener) == _listeners.end()) {
            _listeners.push_back(listener);
        }
    }
    void Unregister(BaseEventListener<T>* listener) { std::erase(_listeners, listener); }

    void RaiseEvent(T value) {
        // A response that enables or disables listeners of this channel changes the next raise,
        // not this one.
        const auto listeners = _listeners;
        for (auto* listener : listeners) {
            if (std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end()) {
                listener->OnEventRaised(value);
            }
        }
    }
    const std::vector<BaseEventListener<T>*>& Listeners() const { return _listeners; }

private:
    std::vector<BaseEventListener<T>*> _listeners;
};
