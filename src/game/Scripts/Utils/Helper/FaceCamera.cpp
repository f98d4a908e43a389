/*
 * Takes the main camera once at start; while that reference is empty the object keeps the rotation
 * it has.
 */
#include "Scripts/Utils/Helper/FaceCamera.h"

#include "engine/content/Fields.h"

void FaceCamera::OnStart() { _camera = engine::Camera::Main(); }

void FaceCamera::OnUpdate() {
    if (engine::Camera* camera = _camera.Get()) GetTransform().SetRotation(camera->GetTransform().Rotation());
}

void FaceCamera::Describe(engine::Fields<FaceCamera>&) {}

ENGINE_REGISTER(FaceCamera);
