#include "Scripts/Gameplay/House/HouseManager.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"

namespace {
bool InView(const engine::SceneObject& obj) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    const engine::Vec3 v = camera->WorldToViewportPoint(obj.GetTransform().Position());
    return v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}
}  // namespace

void HouseManager::TemporaryHideItem(engine::SceneObject* obj, float duration) {
    if (!obj) return;
    obj->SetActive(false);
    engine::StartRoutine(this, HideRoutine(obj, duration));
}

engine::Routine HouseManager::HideRoutine(engine::SceneObject* target, float duration) {
    const engine::Ref<engine::SceneObject> obj = target;
    co_await engine::Wait(duration);
    // A polling loop rather than WaitUntil: a temporary that owns something inside a co_await is
    // destroyed twice by the compiler we build with.
    while (obj && InView(*obj)) co_await engine::NextFrame{};
    if (engine::SceneObject* o = obj.Get()) o->SetActive(true);
}

void HouseManager::Describe(engine::Fields<HouseManager>&) {}

ENGINE_REGISTER(HouseManager);
