/*
 * Turns a component on and off, and connects or disconnects its relays in step. SetEnabled stores
 * the wish and acts on it only when the object is active; SceneObject calls the same Enable and
 * Disable when the object's activity changes. The registered_ flag makes a repeated call do
 * nothing.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneHost.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Transform& Component::GetTransform() const { return object_->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Until the object is active, only the flag is stored; SceneObject::PropagateActive reads it
    // on activation.
    if (!object_ || !created_ || !object_->ActiveInHierarchy() || object_->IsDestroying()) return;
    if (enabled) {
        Enable();
    } else {
        Disable();
    }
}

void Component::Enable() {
    if (registered_) return;
    // Set before the hook runs, so an OnEnable that calls SetEnabled(false) gets through Disable.
    registered_ = true;
    SceneHost::Current().RegisterEnabled(this);
    ConnectListenings();
    OnEnable();
}

void Component::Disable() {
    if (!registered_) return;
    registered_ = false;
    SceneHost::Current().UnregisterEnabled(this);
    DisconnectListenings();
    OnDisable();
}

void Component::Listen(Listening listening) {
    for (Listening& l : listenings_) {
        if (l.anchor == listening.anchor && l.key == listening.key) return;
    }
    listenings_.push_back(std::move(listening));
    Listening& added = listenings_.back();
    // While disabled the entry is only recorded, and the next Enable connects it.
    if (registered_) added.connection = added.connect();
}

void Component::ConnectListenings() {
    // A relay that died (a hub that went with its scene) is forgotten rather than reached.
    std::erase_if(listenings_, [](const Listening& l) { return !l.anchor->relay; });
    for (Listening& l : listenings_) {
        if (!l.connection.Connected()) l.connection = l.connect();
    }
}

void Component::DisconnectListenings() {
    for (Listening& l : listenings_) l.connection.Disconnect();
}

}  // namespace engine

namespace engine {
void Component::Describe(Fields<Component>&) {}
}  // namespace engine
