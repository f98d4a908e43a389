#pragma once
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

// Copies the main camera's rotation every frame (a billboard).
class FaceCamera : public engine::Component {
public:
    void OnStart() override;
    void OnUpdate() override;
    static void Describe(engine::Fields<FaceCamera>& f);

protected:
    engine::Ref<engine::Camera> _camera;
};
