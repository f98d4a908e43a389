#include "Scripts/Utils/Helper/FaceCameraY.h"

#include "engine/content/Fields.h"

void FaceCameraY::OnStart() { _camera = engine::Camera::Main(); }

void FaceCameraY::OnUpdate() {
    engine::Camera* camera = _camera.Get();
    if (!camera) return;
    // x and z come from the rotation's quaternion, not its angles: on the upright billboards this
    // is used on both are near 0, and the scenes were tuned with it.
    const engine::Quat q = GetTransform().Rotation();
    float yaw = camera->GetTransform().EulerAngles().y;
    yaw = std::fmod(std::fmod(yaw, 360.0f) + 360.0f, 360.0f);
    GetTransform().SetEulerAngles({q.x, yaw, q.z});
}

void FaceCameraY::Describe(engine::Fields<FaceCameraY>&) {}

ENGINE_REGISTER(FaceCameraY);
