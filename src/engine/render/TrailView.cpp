#include "engine/render/TrailView.h"

#include "engine/content/Fields.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Vec3 TrailView::GetPosition(int index) const {
    return (index >= 0 && index < PositionCount()) ? points_[index].position : Vec3(0);
}

void TrailView::Sample(double now) {
    // Frame times are float sums; a point due to go at a frame must not stay a frame longer.
    std::erase_if(points_, [&](const Point& p) { return now - p.born + 1e-5 >= time; });
    if (!emitting) return;
    const Vec3 here = GetTransform().Position();
    if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance) {
        points_.push_back({here, now});
    }
}

Bounds TrailView::WorldBounds() const {
    std::vector<Vec3> all;
    for (const auto& p : points_) all.push_back(p.position);
    return Bounds::Of(all);
}

void TrailView::OnEnable() { RenderSystem::Get().trails.Add(this); }

void TrailView::OnDisable() {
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
