#pragma once
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

// Copies the main camera's rotation when asked (the planting indicators call it on their tick).
class LookAtCameraManual : public engine::Component {
public:
    void FaceCamera();
    static void Describe(engine::Fields<LookAtCameraManual>& f);

private:
    engine::Ref<engine::Camera> _camera;
};
