#pragma once
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

// Turns about its up axis to the main camera's yaw every frame.
class FaceCameraY : public engine::Component {
public:
    void OnStart() override;
    void OnUpdate() override;
    static void Describe(engine::Fields<FaceCameraY>& f);

private:
    engine::Ref<engine::Camera> _camera;
};
