/*
 * Keeps a line's points and turns them into a ribbon for unlit drawing. Points are stored as
 * given, and useWorldSpace decides how they are read: bounds and drawing convert them only when
 * the space asked for differs from the stored one.
 */
#include "engine/render/LineView.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/render/UnlitGeometry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void LineView::SetPositionCount(int count) {
    // A negative count empties the line.
    count = std::max(0, count);
    // Copied out first, since resize may move the points: growing two points to four repeats the
    // second twice.
    const Vec3 fill = positions.empty() ? Vec3(0) : positions.back();
    positions.resize(static_cast<size_t>(count), fill);
}

void LineView::SetPosition(int index, const Vec3& p) {
    if (index >= 0 && index < PositionCount()) positions[index] = p;
}

Vec3 LineView::GetPosition(int index) const {
    return (index >= 0 && index < PositionCount()) ? positions[index] : Vec3(0);
}

Vec3 LineView::WorldPosition(int index) const {
    const Vec3 p = GetPosition(index);
    return useWorldSpace ? p : GetTransform().TransformPoint(p);
}

Bounds LineView::LocalBounds() const {
    if (!useWorldSpace) return Bounds::Of(positions);
    std::vector<Vec3> local;
    // Each point is converted before the box is built, so the box fits the points in the object's
    // own axes.
    for (const Vec3& p : positions) local.push_back(GetTransform().InverseTransformPoint(p));
    return Bounds::Of(local);
}

Bounds LineView::WorldBounds() const {
    if (useWorldSpace) return Bounds::Of(positions);
    return Renderer::WorldBounds();
}

void LineView::AddUnlitGeometry(const Camera& camera, UnlitGeometry& out) const {
    std::vector<Vec3> points;
    points.reserve(positions.size() + 1);
    for (int i = 0; i < PositionCount(); ++i) points.push_back(WorldPosition(i));
    // Repeating the first point closes the loop; two points or fewer stay open.
    if (loop && points.size() > 2) points.push_back(points.front());
    const Vec4 tint = Tint();
    out.AddTaperedRibbon(points, startWidth, endWidth,
                         Vec4(startColor.r, startColor.g, startColor.b, startColor.a) * tint,
                         Vec4(endColor.r, endColor.g, endColor.b, endColor.a) * tint, camera);
}

void LineView::Describe(Fields<LineView>& f) {
    f.Inherit<Renderer>();
    f("positions", &LineView::positions)("useWorldSpace", &LineView::useWorldSpace)("loop", &LineView::loop);
    f("startWidth", &LineView::startWidth)("endWidth", &LineView::endWidth);
    f("startColor", &LineView::startColor)("endColor", &LineView::endColor);
}

ENGINE_REGISTER(LineView);

}  // namespace engine
