#pragma once
#include "engine/scene/Component.h"

// The logo scene: starts loading the splash scene and sets the frame rate.
class LogoSceneController : public engine::Component {
public:
    static constexpr int kTargetFrameRate = 50;

    void OnStart() override;
};
