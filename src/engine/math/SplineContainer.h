#pragma once
#include "engine/math/Spline.h"
#include "engine/scene/Component.h"

namespace engine {

// A spline placed in the scene: its knots are in the object's local space.
class SplineContainer : public Component {
public:
    Spline spline;

    Vec3 EvaluatePosition(float t) const;
    Vec3 EvaluateTangent(float t) const;
    // The t of the point of the spline nearest to a world position, and that point.
    float Nearest(const Vec3& worldPoint, Vec3* nearest = nullptr) const;
    // The length in world units (the object's scale included).
    float Length() const;

    // A copy of the spline with its knots in world space.
    Spline WorldSpline() const;

    static void Describe(Fields<SplineContainer>& f);
};

}  // namespace engine
