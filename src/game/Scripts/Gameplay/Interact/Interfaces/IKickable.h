#pragma once
#include "Scripts/Gameplay/Interact/Interfaces/IInteractable.h"
#include "engine/core/Math.h"

// A ball the player kicks by walking into it.
class IKickable : public virtual IInteractable {
public:
    virtual void GetKickedFrom(const engine::Vec3& sourcePosition, float strength) = 0;
    virtual void GetKickedTo(const engine::Vec3& targetPosition, float strength) = 0;
    virtual void GetKickedAlong(const engine::Vec3& direction, float strength) = 0;
};
