#include "engine/scene/Component.h"

#include "engine/scene/SceneHost.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Transform& Component::GetTransform() const { return object_->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!object_ || !created_ || !object_->ActiveInHierarchy() || object_->IsDestroying()) return;
    if (enabled) {
        Enable();
    } else {
        Disable();
    }
}

void Component::Enable() {
    if (registered_) return;
    registered_ = true;
    SceneHost::Current().RegisterEnabled(this);
    OnEnable();
}

void Component::Disable() {
    if (!registered_) return;
    registered_ = false;
    SceneHost::Current().UnregisterEnabled(this);
    OnDisable();
}

}  // namespace engine

namespace engine {
void Component::Describe(Fields<Component>&) {}
}  // namespace engine
