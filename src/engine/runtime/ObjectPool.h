#pragma once
#include <deque>
#include <functional>

#include "engine/scene/SceneObject.h"

namespace engine {

// Copies of one template, parked inactive in first-in-first-out order and handed out again.
// Copies destroyed while parked are skipped.
class ObjectPool {
public:
    explicit ObjectPool(const SceneObject* prototype) : prototype_(const_cast<SceneObject*>(prototype)) {}

    // A parked copy (or a new one) placed and activated (or not) as asked; null when the
    // template is gone.
    SceneObject* Spawn(const Vec3& position, const Quat& rotation, bool active);
    // Deactivates a copy and parks it at the back of the queue.
    void Park(SceneObject* copy);
    // Destroys every parked copy.
    void DestroyParked();
    // The number of parked entries, live or not.
    int ParkedCount() const { return static_cast<int>(parked_.size()); }
    const SceneObject* Prototype() const { return prototype_.Get(); }

    // Called for each new copy this pool makes.
    std::function<void(SceneObject&)> onCreated;

private:
    Ref<SceneObject> prototype_;
    std::deque<Ref<SceneObject>> parked_;
};

}  // namespace engine
