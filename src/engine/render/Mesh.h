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
    // Vertex colours in linear light (glTF's COLOR_0: baked occlusion), multiplying the base
    // colour; empty for none (white).
    std::vector<Vec4> colors;
    std::vector<uint32_t> triangles;
    // Skinning: up to four joints a vertex and their weights (summing to 1), the inverse bind
    // matrix of each joint, and the box round each joint's vertices in that joint's bind space.
    std::vector<glm::u16vec4> joints;
    std::vector<Vec4> weights;
    std::vector<Mat4> bindposes;
    std::vector<Bounds> jointBounds;

    bool Skinned() const { return !joints.empty() && joints.size() == vertices.size() && !bindposes.empty(); }
    // Fills jointBounds from the vertices, weights and bind poses.
    void RecalculateJointBounds();

    const Bounds& GetBounds() const { return bounds_; }
    void RecalculateBounds();

    // The shared mesh of a primitive (null for None): a unit box, a sphere of diameter 1, a
    // capsule and a cylinder 1 wide and 2 tall, a 10 x 10 plane facing up, a 1 x 1 quad facing -Z.
    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);

private:
    Bounds bounds_;
};

}  // namespace engine
