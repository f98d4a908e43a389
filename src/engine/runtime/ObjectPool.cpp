/*
 * Reuses scene objects instead of cloning one each time: Spawn takes the oldest parked copy that
 * is still alive and clones the prototype only when none is left, while Park switches a copy off
 * and queues it.
 */
#include "engine/runtime/ObjectPool.h"

#include "engine/runtime/World.h"

namespace engine {

SceneObject* ObjectPool::Spawn(const Vec3& position, const Quat& rotation, bool active) {
    SceneObject* copy = nullptr;
    while (!copy && !parked_.empty()) {
        copy = parked_.front().Get();
        parked_.pop_front();
    }
    if (!copy) {
        if (!prototype_) return nullptr;
        copy = Instantiate(prototype_.Get(), position, rotation);
        if (!copy) return nullptr;
        // Runs before the copy is placed and switched on below; reused copies skip it.
        if (onCreated) onCreated(*copy);
    }
    copy->GetTransform().SetPositionAndRotation(position, rotation);
    copy->SetActive(active);
    return copy;
}

void ObjectPool::Park(SceneObject* copy) {
    if (!copy) return;
    if (copy->ActiveSelf()) copy->SetActive(false);
    parked_.emplace_back(copy);
}

void ObjectPool::DestroyParked() {
    for (auto& ref : parked_) {
        if (ref) Destroy(ref.Get());
    }
    parked_.clear();
}

}  // namespace engine
