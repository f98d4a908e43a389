#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

ENGINE_ENUM(RotateAxis, int, X = 0, Y = 1, Z = 2)

// Spins about one local axis at a steady speed, keeping the other two local angles.
class AutoRotate : public QLMonoBehaviour {
public:
    RotateAxis axis = RotateAxis::Z;
    // Degrees per second.
    float speed = 0;

    void OnUpdate() override;
    static void Describe(engine::Fields<AutoRotate>& f);

private:
    float _newValue = 0;
    // The two angles it keeps, and the rotation it wrote last.
    engine::Vec3 _kept{0, 0, 0};
    engine::Quat _written{1, 0, 0, 0};
    bool _keptRead = false;
};
