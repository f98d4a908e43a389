#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// One flap of a parcel's lid, turned open or closed.
class RotatePackageCover : public engine::Component {
public:
    // Euler degrees.
    engine::Vec3 closeEuler{0, 0, 0};
    engine::Vec3 openEuler{0, 0, 0};
    float tweenDuration = 0.3f;

    // Instant: the world rotation is set at once; otherwise the local rotation turns there.
    void GetOpened(bool instant);
    void GetClosed(bool instant);

    static void Describe(engine::Fields<RotatePackageCover>& f);

private:
    void TurnTo(const engine::Vec3& euler, bool instant);
};
