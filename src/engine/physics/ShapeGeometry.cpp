/*
 * Turns a collider shape and a transform into a shape in world space, then answers questions about
 * it: nearest point, bounds, volume and surface triangles. Place comes first, since it works the
 * object's scale into the sizes, and the other functions take its result without needing the
 * transform again. Most of them switch on the kind; spheres and capsules share the rounded
 * helpers, and world positions of mesh vertices come from MeshVertex.
 */
#include "engine/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Transform.h"

namespace engine::shape_geometry {

namespace {
constexpr float kPi = 3.14159265358979f;

// `axis` must be 0, 1 or 2 (x, y, z), as it indexes the vector directly.
Vec3 AxisVector(int axis) {
    Vec3 v(0);
    v[axis] = 1;
    return v;
}

// The capsule's two sphere centres.
void Segment(const WorldShape& s, Vec3& a, Vec3& b) {
    // The ends lie one radius short of the capsule's tips. With halfHeight 0 both fall on the
    // position, and the capsule acts as a sphere.
    const Vec3 axis = s.rotation * AxisVector(s.axis);
    a = s.position - axis * s.halfHeight;
    b = s.position + axis * s.halfHeight;
}

Vec3 ClosestOnSegment(const Vec3& p, const Vec3& a, const Vec3& b) {
    const Vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // Ends less than about 1e-6 apart count as one point, which keeps the division below away from
    // zero.
    if (len2 <= 1e-12f) return a;
    // How far along the segment p projects, as a fraction; clamping sends points beyond an end to
    // that end. With a = (0,0,0), b = (4,0,0) and p = (1,3,0), t is 4/16 = 0.25 and the result is
    // (1,0,0).
    const float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Pulls p straight towards `core` until it is `radius` away: core (0,0,0), p (10,0,0) and radius 2
// give (2,0,0). A point already within the radius comes back unchanged, so the shape counts as
// solid.
Vec3 TowardsShell(const Vec3& p, const Vec3& core, float radius) {
    const Vec3 d = p - core;
    const float len = glm::length(d);
    if (len <= radius) return p;
    return core + d * (radius / len);
}

// A sphere (or, with halfHeight along the axis, a capsule) as rings of points around the axis.
void AppendRounded(const WorldShape& s, float halfHeight, std::vector<Vec3>& verts, std::vector<int>& tris) {
    // Six rings of 12 points and two poles make 74 vertices; the caps and the five bands between
    // rings make 12 + 120 + 12 = 144 triangles.
    constexpr int kSegments = 12;
    constexpr int kRingsPerHalf = 3;
    // Place sets no axis for a sphere, so y serves.
    const int axis = s.kind == ShapeKind::Capsule ? s.axis : 1;
    // Local frame: `up` along the axis, u and w across it.
    const Vec3 up = AxisVector(axis), u = AxisVector((axis + 1) % 3), w = AxisVector((axis + 2) % 3);
    // `verts` may already hold other shapes, so the indices below start from here.
    const int base = static_cast<int>(verts.size());
    auto put = [&](const Vec3& local) { verts.push_back(s.position + s.rotation * local); };
    put(-up * (s.radius + halfHeight));
    // Rings from the bottom pole to the top pole; the two hemispheres are split at the segment ends.
    std::vector<std::pair<float, float>> rings;  // (axial offset, ring radius)
    // Angles of -60, -30 and 0 degrees. The pole at -90 is left out because it is already there as
    // a single vertex.
    for (int i = 1; i <= kRingsPerHalf; ++i) {
        const float a = -kPi / 2 + kPi / 2 * i / kRingsPerHalf;
        rings.emplace_back(-halfHeight + s.radius * std::sin(a), s.radius * std::cos(a));
    }
    // Angles of 0, 30 and 60 degrees. The equator comes a second time, at the other end of the
    // segment, and the band between the two equators is the capsule's straight side. For a sphere
    // they coincide, so that band has practically no area.
    for (int i = 0; i < kRingsPerHalf; ++i) {
        const float a = kPi / 2 * i / kRingsPerHalf;
        rings.emplace_back(halfHeight + s.radius * std::sin(a), s.radius * std::cos(a));
    }
    for (const auto& [y, r] : rings) {
        for (int k = 0; k < kSegments; ++k) {
            const float t = 2 * kPi * k / kSegments;
            put(up * y + u * (r * std::cos(t)) + w * (r * std::sin(t)));
        }
    }
    put(up * (s.radius + halfHeight));
    const int ringCount = static_cast<int>(rings.size());
    const int top = base + 1 + ringCount * kSegments;
    // k wraps round, so a ring's last segment joins its first point again.
    auto ring = [&](int r, int k) { return base + 1 + r * kSegments + (k % kSegments); };
    // u × w = up, so (k, k+1) runs counter-clockwise seen from +up.
    for (int k = 0; k < kSegments; ++k) tris.insert(tris.end(), {base, ring(0, k + 1), ring(0, k)});
    for (int r = 0; r + 1 < ringCount; ++r) {
        for (int k = 0; k < kSegments; ++k) {
            tris.insert(tris.end(), {ring(r, k), ring(r, k + 1), ring(r + 1, k + 1)});
            tris.insert(tris.end(), {ring(r, k), ring(r + 1, k + 1), ring(r + 1, k)});
        }
    }
    // The order of k is the reverse of the bottom cap's, so that both caps face outwards.
    for (int k = 0; k < kSegments; ++k)
        tris.insert(tris.end(), {top, ring(ringCount - 1, k), ring(ringCount - 1, k + 1)});
}
}  // namespace

WorldShape Place(const ColliderShape& shape, const Vec3& center, const Transform& transform) {
    WorldShape s;
    s.kind = shape.kind;
    s.position = transform.TransformPoint(center);
    s.rotation = transform.Rotation();
    // Absolute, so a mirrored object does not give a box, sphere or capsule a negative size.
    const Vec3 scale = glm::abs(transform.LossyScale());
    switch (shape.kind) {
        case ShapeKind::Box:
            s.halfExtents = glm::abs(shape.size) * 0.5f * scale;
            break;
        case ShapeKind::Sphere:
            s.radius = std::abs(shape.radius) * std::max({scale.x, scale.y, scale.z});
            break;
        case ShapeKind::Capsule: {
            s.axis = shape.direction;
            // Only the two axes across the capsule widen it; the one along it stretches the
            // height.
            const float across = std::max(scale[(s.axis + 1) % 3], scale[(s.axis + 2) % 3]);
            s.radius = std::abs(shape.radius) * across;
            // The height runs from tip to tip and is held to at least one diameter, so halfHeight
            // cannot go negative. At scale 1 and radius 0.5, a height of 2 gives 1 - 0.5 = 0.5,
            // while 0.6 is raised to 1 and gives 0.
            const float length = std::max(std::abs(shape.height) * scale[s.axis], 2 * s.radius);
            s.halfHeight = length * 0.5f - s.radius;
            break;
        }
        case ShapeKind::Mesh:
            // Mesh vertices stay in their own frame; MeshVertex applies this scale at each read.
            s.scale = scale;
            s.vertices = shape.vertices;
            s.triangles = shape.triangles;
            break;
    }
    return s;
}

// Tests corners and edges before the face. The order matters, since later steps rely on the
// earlier regions having been ruled out.
Vec3 ClosestPointOnTriangle(const Vec3& p, const Vec3& a, const Vec3& b, const Vec3& c) {
    // Voronoi regions of the triangle, after Ericson's "Real-Time Collision Detection".
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    // vc, and vb and va below, are the unscaled weights of c, b and a. One that is not positive
    // puts p on or beyond the edge opposite that corner.
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // p projects inside the triangle; dividing by the sum makes the weights add up to 1. For a =
    // (0,0,0), b = (4,0,0), c = (0,4,0) and p = (1,1,5), va, vb and vc are 128, 64 and 64, giving
    // (1,1,0).
    const float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

// Scales, then rotates, then moves. Nothing is checked here: the caller makes sure that there are
// vertices and that the index is among them.
Vec3 MeshVertex(const WorldShape& s, int index) {
    return s.position + s.rotation * ((*s.vertices)[static_cast<size_t>(index)] * s.scale);
}

Vec3 ClosestPoint(const WorldShape& s, const Vec3& p) {
    switch (s.kind) {
        case ShapeKind::Box: {
            // In the box's own frame the nearest point is a clamp on each axis: half extents
            // (1,1,1) turn (3,0.5,-2) into (1,0.5,-1). A point inside stays where it is.
            const Vec3 local = glm::inverse(s.rotation) * (p - s.position);
            return s.position + s.rotation * glm::clamp(local, -s.halfExtents, s.halfExtents);
        }
        case ShapeKind::Sphere:
            return TowardsShell(p, s.position, s.radius);
        case ShapeKind::Capsule: {
            Vec3 a, b;
            Segment(s, a, b);
            return TowardsShell(p, ClosestOnSegment(p, a, b), s.radius);
        }
        case ShapeKind::Mesh: {
            if (!s.vertices || !s.triangles || s.vertices->empty()) return s.position;
            const auto& tris = *s.triangles;
            const int count = static_cast<int>(s.vertices->size());
            // The starting answer, which stands if no triangle can be used. Unlike the other kinds
            // a mesh is hollow here: a point inside it is moved to the surface.
            Vec3 best = MeshVertex(s, 0);
            float bestD = glm::dot(best - p, best - p);
            // The sum `i + 2` leaves out an incomplete last triple and, unlike `size() - 2`,
            // cannot wrap round on an empty list.
            for (size_t i = 0; i + 2 < tris.size(); i += 3) {
                if (tris[i] < 0 || tris[i + 1] < 0 || tris[i + 2] < 0) continue;
                if (tris[i] >= count || tris[i + 1] >= count || tris[i + 2] >= count) continue;
                const Vec3 q = ClosestPointOnTriangle(p, MeshVertex(s, tris[i]), MeshVertex(s, tris[i + 1]),
                                                      MeshVertex(s, tris[i + 2]));
                const float d = glm::dot(q - p, q - p);
                if (d < bestD) {
                    bestD = d;
                    best = q;
                }
            }
            return best;
        }
    }
    return s.position;
}

Bounds GetBounds(const WorldShape& s) {
    switch (s.kind) {
        case ShapeKind::Box: {
            const glm::mat3 r = glm::mat3_cast(s.rotation);
            Vec3 e(0);
            // Column i of r is the box's own axis i in the world, and the absolute parts add up to
            // its reach. A cube of side 2 turned 45 degrees about y reaches 1.41 along x and z,
            // and 1 along y.
            for (int i = 0; i < 3; ++i) e += glm::abs(r[i]) * s.halfExtents[i];
            return Bounds(s.position, e * 2.0f);
        }
        case ShapeKind::Sphere:
            return Bounds(s.position, Vec3(s.radius * 2));
        case ShapeKind::Capsule: {
            Vec3 a, b;
            Segment(s, a, b);
            return Bounds::FromMinMax(glm::min(a, b) - Vec3(s.radius), glm::max(a, b) + Vec3(s.radius));
        }
        case ShapeKind::Mesh: {
            if (!s.vertices || s.vertices->empty()) return Bounds(s.position, Vec3(0));
            // Starts inside out, so the first vertex sets both corners.
            Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
            for (int i = 0; i < static_cast<int>(s.vertices->size()); ++i) {
                const Vec3 v = MeshVertex(s, i);
                lo = glm::min(lo, v);
                hi = glm::max(hi, v);
            }
            return Bounds::FromMinMax(lo, hi);
        }
    }
    return Bounds(s.position, Vec3(0));
}

float Volume(const WorldShape& s) {
    switch (s.kind) {
        case ShapeKind::Box:
            return 8 * s.halfExtents.x * s.halfExtents.y * s.halfExtents.z;
        case ShapeKind::Sphere:
            return 4.0f / 3.0f * kPi * s.radius * s.radius * s.radius;
        case ShapeKind::Capsule:
            // A cylinder of length 2 * halfHeight, plus the two end halves as one full sphere.
            return kPi * s.radius * s.radius * (2 * s.halfHeight + 4.0f / 3.0f * s.radius);
        case ShapeKind::Mesh: {
            // A mesh counts as its world-aligned bounding box, so the result is an upper estimate
            // that changes as the object turns.
            const Vec3 size = GetBounds(s).Size();
            return size.x * size.y * size.z;
        }
    }
    return 0;
}

void AppendTriangles(const WorldShape& s, std::vector<Vec3>& verts, std::vector<int>& tris) {
    switch (s.kind) {
        case ShapeKind::Box: {
            const int base = static_cast<int>(verts.size());
            for (int i = 0; i < 8; ++i) {
                // Bits 0, 1 and 2 of i choose the side on x, y and z: corner 5 (binary 101) is
                // (1,-1,1). The face table depends on this numbering.
                const Vec3 corner((i & 1) ? 1 : -1, (i & 2) ? 1 : -1, (i & 4) ? 1 : -1);
                verts.push_back(s.position + s.rotation * (corner * s.halfExtents));
            }
            // Each face as a quad of corner indices, counter-clockwise seen from outside.
            static const int kFaces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                             {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
            for (const auto& f : kFaces) {
                tris.insert(tris.end(), {base + f[0], base + f[1], base + f[2], base + f[0], base + f[2], base + f[3]});
            }
            break;
        }
        case ShapeKind::Sphere:
            AppendRounded(s, 0, verts, tris);
            break;
        case ShapeKind::Capsule:
            AppendRounded(s, s.halfHeight, verts, tris);
            break;
        case ShapeKind::Mesh: {
            if (!s.vertices || !s.triangles) break;
            const int base = static_cast<int>(verts.size());
            const int count = static_cast<int>(s.vertices->size());
            // Vertices that no triangle uses go in too, so the mesh's own indices only need `base`
            // added.
            for (int i = 0; i < count; ++i) verts.push_back(MeshVertex(s, i));
            const auto& t = *s.triangles;
            for (size_t i = 0; i + 2 < t.size(); i += 3) {
                if (std::min({t[i], t[i + 1], t[i + 2]}) < 0 || std::max({t[i], t[i + 1], t[i + 2]}) >= count) continue;
                tris.insert(tris.end(), {base + t[i], base + t[i + 1], base + t[i + 2]});
            }
            break;
        }
    }
}

}  // namespace engine::shape_geometry
