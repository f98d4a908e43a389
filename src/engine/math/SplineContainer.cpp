/*
 * Puts a local-space spline into the world. Single evaluations run on the local spline and
 * transform the result, while distance queries build a world-space copy first and measure on that.
 */
#include "engine/math/SplineContainer.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Vec3 SplineContainer::EvaluatePosition(float t) const { return GetTransform().TransformPoint(spline.Evaluate(t)); }

Vec3 SplineContainer::EvaluateTangent(float t) const {
    const Vec3 d = GetTransform().TransformVector(spline.EvaluateTangent(t));
    const float len = glm::length(d);
    return len > 1e-8f ? d / len : Vec3(0);
}

float SplineContainer::Nearest(const Vec3& worldPoint, Vec3* nearest) const {
    return WorldSpline().Nearest(worldPoint, nearest);
}

float SplineContainer::Length() const { return WorldSpline().Length(); }

// Each call copies the knots and returns a spline whose length table is not built yet, so repeated
// Length or Nearest calls redo that work.
Spline SplineContainer::WorldSpline() const {
    // Uneven scale bends distances, so searches and lengths work on world-space knots.
    const Transform& t = GetTransform();
    std::vector<SplineKnot> knots = spline.Knots();
    for (auto& k : knots) {
        k.position = t.TransformPoint(k.position);
        // Tangents are offsets, so they must not pick up the object's position.
        k.tangentIn = t.TransformVector(k.tangentIn);
        k.tangentOut = t.TransformVector(k.tangentOut);
    }
    return Spline(std::move(knots), spline.Type(), spline.Closed());
}

void SplineContainer::Describe(Fields<SplineContainer>& f) { f("spline", &SplineContainer::spline); }

ENGINE_REGISTER(SplineContainer);

}  // namespace engine
