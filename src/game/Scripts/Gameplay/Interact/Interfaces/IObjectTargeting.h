#pragma once
#include "engine/scene/Transform.h"

// A carried item that aims (the HUD shows the aiming crosshair).
class IObjectTargeting {
public:
    virtual ~IObjectTargeting() = default;
    virtual void Throw(engine::Transform* forwardTrans) = 0;
};
