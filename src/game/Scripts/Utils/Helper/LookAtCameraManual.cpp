/*
 * Keeps the main camera between calls and looks it up again only when the reference is empty.
 */
#include "Scripts/Utils/Helper/LookAtCameraManual.h"

#include "engine/content/Fields.h"

void LookAtCameraManual::FaceCamera() {
    // With no main camera the object keeps its rotation.
    if (!_camera) _camera = engine::Camera::Main();
    if (engine::Camera* camera = _camera.Get()) GetTransform().SetRotation(camera->GetTransform().Rotation());
}

void LookAtCameraManual::Describe(engine::Fields<LookAtCameraManual>& f) {
    f.Method("FaceCamera", &LookAtCameraManual::FaceCamera);
}

ENGINE_REGISTER(LookAtCameraManual);
