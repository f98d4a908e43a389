#pragma once
#include "engine/core/Math.h"

// Takes water at a point.
class IWateringHandler {
public:
    virtual ~IWateringHandler() = default;
    virtual void GetWatered(const engine::Vec3& point) = 0;
};
