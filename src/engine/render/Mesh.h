#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/math/Bounds.h"

namespace engine {

ENGINE_ENUM(PrimitiveType, int, None, Box, Sphere, Capsule, Cylinder, Plane, Quad)

// Triangles with normals and texture coordinates. Front faces wind clockwise seen from the
// front in the game's left-handed space: (b - a) x (c - a) points along the outward normal.
class Mesh {
public:
    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> triangles;

    const Bounds& GetBounds() const { return bounds_; }
    void RecalculateBounds();

    // The shared mesh of a primitive (null for None): a unit box, a sphere of diameter 1, a
    // capsule and a cylinder 1 wide and 2 tall, a 10 x 10 plane facing up, a 1 x 1 quad facing -Z.
    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);

private:
    Bounds bounds_;
};

}  // namespace engine
