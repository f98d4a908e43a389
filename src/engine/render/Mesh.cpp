/*
 * Builds the built-in shapes and works out the boxes that bound a mesh and its joints. AddGrid
 * samples a surface function into vertices and joins them into triangles, and AddDisc adds the
 * cylinder's caps. Both go through AddTriangle, which reads positions and normals to settle the
 * winding, so vertices must be in the mesh before a triangle uses them. Primitive builds the whole
 * set on its first call and then hands out the same read-only meshes. The stored boxes do not
 * follow later edits: the Recalculate methods must run again after their input changes.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

namespace engine {

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = {};
        return;
    }
    Vec3 lo = vertices[0], hi = vertices[0];
    for (const Vec3& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

namespace {

// Adds a triangle, turned so that it faces along the average normal of its corners.
void AddTriangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c) {
    // The sum needs no division by three, as only the sign of the dot product below counts.
    const Vec3 n = m.normals[a] + m.normals[b] + m.normals[c];
    const Vec3 face = glm::cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
    if (glm::dot(face, n) < 0) std::swap(b, c);
    m.triangles.insert(m.triangles.end(), {a, b, c});
}

uint32_t AddVertex(Mesh& m, const Vec3& p, const Vec3& n, const Vec2& uv) {
    m.vertices.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    return static_cast<uint32_t>(m.vertices.size() - 1);
}

// A (columns + 1) x (rows + 1) grid of vertices from a surface function, joined into quads.
void AddGrid(Mesh& m, int columns, int rows, const std::function<void(float u, float v, Vec3& p, Vec3& n)>& at) {
    // Indices start after the vertices already there, so MakeBox can append six grids to one mesh.
    const uint32_t base = static_cast<uint32_t>(m.vertices.size());
    for (int j = 0; j <= rows; ++j) {
        for (int i = 0; i <= columns; ++i) {
            const float u = static_cast<float>(i) / columns, v = static_cast<float>(j) / rows;
            Vec3 p, n;
            at(u, v, p, n);
            AddVertex(m, p, n, {u, v});
        }
    }
    const uint32_t stride = static_cast<uint32_t>(columns + 1);
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            // a and b are neighbours in one row; c and d are the same columns one row on. With 24
            // columns the stride is 25, so j = 1, i = 2 gives base + 27, 28, 52 and 53.
            const uint32_t a = base + j * stride + i, b = a + 1, c = a + stride, d = c + 1;
            // Quads squeezed to a point at a pole would give empty triangles; skip those.
            if (glm::length(glm::cross(m.vertices[b] - m.vertices[a], m.vertices[d] - m.vertices[a])) > 1e-9f) {
                AddTriangle(m, a, b, d);
            }
            if (glm::length(glm::cross(m.vertices[d] - m.vertices[a], m.vertices[c] - m.vertices[a])) > 1e-9f) {
                AddTriangle(m, a, d, c);
            }
        }
    }
}

void AddDisc(Mesh& m, float y, float radius, const Vec3& normal, int segments) {
    const uint32_t centre = AddVertex(m, {0, y, 0}, normal, {0.5f, 0.5f});
    const uint32_t first = static_cast<uint32_t>(m.vertices.size());
    // One more rim vertex than segments: the last repeats the first position, so the fan below can
    // use first + i + 1 without wrapping round.
    for (int i = 0; i <= segments; ++i) {
        const float a = glm::two_pi<float>() * i / segments;
        const Vec3 p(radius * std::cos(a), y, radius * std::sin(a));
        AddVertex(m, p, normal, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (int i = 0; i < segments; ++i) AddTriangle(m, centre, first + i, first + i + 1);
}

Mesh MakeBox() {
    Mesh m;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            Vec3 n(0);
            n[axis] = side;
            // The two axes that span the face: for axis 1 (Y) they are 2 (Z) and 0 (X). Each face
            // has four vertices of its own, which keeps its normals flat up to the edge.
            const int ua = (axis + 1) % 3, va = (axis + 2) % 3;
            AddGrid(m, 1, 1, [&](float u, float v, Vec3& p, Vec3& nn) {
                p = n * 0.5f;
                p[ua] = u - 0.5f;
                p[va] = v - 0.5f;
                nn = n;
            });
        }
    }
    return m;
}

Mesh MakeSphere() {
    Mesh m;
    AddGrid(m, 24, 16, [](float u, float v, Vec3& p, Vec3& n) {
        // Latitude runs from 0 at the bottom pole to pi at the top, so v = 0 gives y = -0.5 and v
        // = 1 gives y = 0.5.
        const float lon = glm::two_pi<float>() * u, lat = glm::pi<float>() * v;
        n = Vec3(std::sin(lat) * std::cos(lon), -std::cos(lat), std::sin(lat) * std::sin(lon));
        p = n * 0.5f;
    });
    return m;
}

Mesh MakeCylinder() {
    Mesh m;
    AddGrid(m, 24, 1, [](float u, float v, Vec3& p, Vec3& n) {
        const float a = glm::two_pi<float>() * u;
        n = Vec3(std::cos(a), 0, std::sin(a));
        p = Vec3(0.5f * n.x, v * 2 - 1, 0.5f * n.z);
    });
    // The caps need rim vertices of their own: the same points carry sideways normals on the wall
    // and upright ones here.
    AddDisc(m, 1, 0.5f, kUp, 24);
    AddDisc(m, -1, 0.5f, -kUp, 24);
    return m;
}

Mesh MakeCapsule() {
    Mesh m;
    // One surface from the bottom pole to the top: rows 0-8 are the lower half sphere, rows 9-17
    // the upper one, and the band between rows 8 and 9 is the straight middle.
    AddGrid(m, 24, 17, [](float u, float v, Vec3& p, Vec3& n) {
        // v is j / 17 in floating point, so it is rounded, not cut off, to get the row back. Rows
        // 8 and 9 both come out at a latitude of half pi, one at y = -0.5 and one at y = 0.5.
        const long row = std::lround(v * 17);
        const float lon = glm::two_pi<float>() * u;
        const float lat = glm::half_pi<float>() * (row <= 8 ? row / 8.0f : 1 + (row - 9) / 8.0f);
        n = Vec3(std::sin(lat) * std::cos(lon), -std::cos(lat), std::sin(lat) * std::sin(lon));
        p = n * 0.5f + Vec3(0, row <= 8 ? -0.5f : 0.5f, 0);
    });
    return m;
}

Mesh MakePlane() {
    Mesh m;
    AddGrid(m, 10, 10, [](float u, float v, Vec3& p, Vec3& n) {
        p = Vec3(u * 10 - 5, 0, v * 10 - 5);
        n = kUp;
    });
    return m;
}

Mesh MakeQuad() {
    Mesh m;
    AddGrid(m, 1, 1, [](float u, float v, Vec3& p, Vec3& n) {
        p = Vec3(u - 0.5f, v - 0.5f, 0);
        n = -kForward;
    });
    return m;
}

}  // namespace

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    static const auto make = [](const char* name, Mesh (*build)()) {
        auto mesh = std::make_shared<Mesh>(build());
        mesh->name = name;
        mesh->RecalculateBounds();
        return std::shared_ptr<const Mesh>(mesh);
    };
    // In PrimitiveType order.
    static const std::shared_ptr<const Mesh> meshes[] = {
        nullptr,
        make("Box", MakeBox),
        make("Sphere", MakeSphere),
        make("Capsule", MakeCapsule),
        make("Cylinder", MakeCylinder),
        make("Plane", MakePlane),
        make("Quad", MakeQuad),
    };
    const int i = static_cast<int>(type);
    return (i >= 0 && i < static_cast<int>(std::size(meshes))) ? meshes[i] : nullptr;
}

// Needs vertices, joints, weights and bindposes filled first. A joint that moves no vertex keeps a
// default box.
void Mesh::RecalculateJointBounds() {
    jointBounds.assign(bindposes.size(), Bounds());
    std::vector<bool> seen(bindposes.size(), false);
    for (size_t v = 0; v < vertices.size() && v < joints.size() && v < weights.size(); ++v) {
        for (int k = 0; k < 4; ++k) {
            const size_t j = joints[v][k];
            if (weights[v][k] <= 0 || j >= bindposes.size()) continue;
            const Vec3 p = Vec3(bindposes[j] * Vec4(vertices[v], 1));
            // The first point starts the box at zero size; growing the default box instead would
            // also take in wherever that box lies.
            if (!seen[j]) {
                jointBounds[j] = Bounds(p, Vec3(0));
                seen[j] = true;
            } else {
                jointBounds[j].Encapsulate(p);
            }
        }
    }
}

}  // namespace engine
