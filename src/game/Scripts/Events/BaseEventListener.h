#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Events/BaseEvent.h"
#include "engine/content/SceneEvent.h"

// A scene component that forwards each raise of its channel to the response set up on it.
template <class T>
class BaseEventListener : public QLMonoBehaviour {
public:
    BaseEvent<T>* eventChannel = nullptr;
    engine::SceneEvent<T> onEventRaised;

    void OnEnable() override {
        if (eventChannel) eventChannel->Register(this);
    }
    void OnDisable() override {
        if (eventChannel) eventChannel->Unregister(this);
    }
    void OnEventRaised(T value) { onEventRaised.Invoke(value); }

    template <class Self>
    static void DescribeListener(engine::Fields<Self>& f) {
        f("eventChannel", &Self::eventChannel)("onEventRaised", &Self::onEventRaised);
    }
};
