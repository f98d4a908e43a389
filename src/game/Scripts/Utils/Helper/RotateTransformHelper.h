#pragma once
#include <vector>

#include "engine/content/Curve.h"
#include "engine/scene/Component.h"

// Spins objects endlessly by a local rotation per loop (the seesaw) and stops them again.
class RotateTransformHelper : public engine::Component {
public:
    engine::Vec3 loopAngles{0, 0, 0};
    float loopDuration = 1;
    engine::Curve loopCurve = engine::Curve::Linear(0, 0, 1, 1);

    // Starts the endless rotation unless the target already spins.
    void RotateLoop(engine::SceneObject* obj);
    // Stops it and puts the target's local rotation back to identity.
    void ResetRotation(engine::SceneObject* obj);
    bool IsRotating(const engine::SceneObject* obj) const;

    static void Describe(engine::Fields<RotateTransformHelper>& f);

private:
    std::vector<engine::Ref<engine::SceneObject>> _rotatingTargets;
};
