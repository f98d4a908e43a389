#pragma once
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/physics/Collider.h"

namespace engine {

class Transform;

// Geometry of collider shapes that needs no simulation: placing them in the world, nearest
// points, bounds, volumes, and triangles for building the navigation mesh.
namespace shape_geometry {

// The shape put in the world by the transform, its centre offset by `center` in the object's frame.
WorldShape Place(const ColliderShape& shape, const Vec3& center, const Transform& transform);
Vec3 ClosestPoint(const WorldShape& shape, const Vec3& point);
Vec3 ClosestPointOnTriangle(const Vec3& p, const Vec3& a, const Vec3& b, const Vec3& c);
Bounds GetBounds(const WorldShape& shape);
float Volume(const WorldShape& shape);
// The mesh vertex `index` in world space.
Vec3 MeshVertex(const WorldShape& shape, int index);
// Appends the shape's surface as world-space triangles wound counter-clockwise from outside.
void AppendTriangles(const WorldShape& shape, std::vector<Vec3>& vertices, std::vector<int>& triangles);

}  // namespace shape_geometry
}  // namespace engine
