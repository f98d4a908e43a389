/*
 * Declares a channel asset and the scene component that listens to it, apart from the BaseEvent
 * template because a raise here has no value to pass. The listener's enable and disable calls keep
 * the channel's list of plain pointers current.
 */
#pragma once
#include <algorithm>
#include <vector>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/content/Asset.h"
#include "engine/content/SceneEvent.h"

class VoidEventListener;

// A channel asset without a payload.
class VoidEvent : public engine::Asset {
public:
    void Register(VoidEventListener* listener);
    void Unregister(VoidEventListener* listener);
    void RaiseEvent();
    const std::vector<VoidEventListener*>& Listeners() const { return _listeners; }

    static void Describe(engine::Fields<VoidEvent>& f);

private:
    std::vector<VoidEventListener*> _listeners;
};

class VoidEventListener : public QLMonoBehaviour {
public:
    // May stay null: the listener then registers nowhere and never hears a raise.
    VoidEvent* eventChannel = nullptr;
    engine::SceneEvent<> onEventRaised;

    void OnEnable() override;
    void OnDisable() override;
    void OnEventRaised() { onEventRaised.Invoke(); }

    static void Describe(engine::Fields<VoidEventListener>& f);
};
