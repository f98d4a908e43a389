/*
 * Records where an object has been and turns the record into a ribbon. Sample keeps points_ in
 * order of age, dropping old points before it takes a new one. AddUnlitGeometry walks them
 * backwards from the object's present position and leaves the geometry to UnlitGeometry. OnEnable
 * and OnDisable enter the trail in the render system's list and take it out.
 */
#include "engine/render/TrailView.h"

#include "engine/content/Fields.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/UnlitGeometry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Vec3 TrailView::GetPosition(int index) const {
    return (index >= 0 && index < PositionCount()) ? points_[index].position : Vec3(0);
}

void TrailView::Sample(double now) {
    // Frame times are float sums; a point due to go at a frame must not stay a frame longer.
    std::erase_if(points_, [&](const Point& p) { return now - p.born + 1e-5 >= time; });
    // Expired points are gone by now, so a trail that stops emitting still shrinks away.
    if (!emitting) return;
    const Vec3 here = GetTransform().Position();
    // Measured from the last kept point, not the last frame, so slow movement adds up: at 0.04 a
    // frame and a minimum of 0.1, the third frame takes a point.
    if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance) {
        points_.push_back({here, now});
    }
}

Bounds TrailView::WorldBounds() const {
    std::vector<Vec3> all;
    for (const auto& p : points_) all.push_back(p.position);
    return Bounds::Of(all);
}

void TrailView::AddUnlitGeometry(const Camera& camera, UnlitGeometry& out) const {
    // Newest first: a trail's start is at the object.
    std::vector<Vec3> points{GetTransform().Position()};
    for (int i = PositionCount() - 1; i >= 0; --i) {
        const Vec3 p = GetPosition(i);
        // The newest point often lies at the object itself; a repeated position would give the
        // ribbon a piece with no direction.
        if (glm::distance(p, points.back()) > 1e-5f) points.push_back(p);
    }
    const Vec4 tint = Tint();
    out.AddTaperedRibbon(points, startWidth, endWidth,
                         Vec4(startColor.r, startColor.g, startColor.b, startColor.a) * tint,
                         Vec4(endColor.r, endColor.g, endColor.b, endColor.a) * tint, camera);
}

void TrailView::OnEnable() {
    Renderer::OnEnable();
    RenderSystem::Get().trails.Add(this);
}

void TrailView::OnDisable() {
    Renderer::OnDisable();
    // Find may give null where OnEnable's Get is used directly, so a trail can be disabled without
    // a render system.
    if (auto* sys = RenderSystem::Find()) sys->trails.Remove(this);
}

void TrailView::Describe(Fields<TrailView>& f) {
    f.Inherit<Renderer>();
    f("time", &TrailView::time)("minVertexDistance", &TrailView::minVertexDistance);
    f("startWidth", &TrailView::startWidth)("endWidth", &TrailView::endWidth);
    f("startColor", &TrailView::startColor)("endColor", &TrailView::endColor)("emitting", &TrailView::emitting);
}

ENGINE_REGISTER(TrailView);

}  // namespace engine
