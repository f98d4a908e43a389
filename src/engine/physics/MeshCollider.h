#pragma once
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// A triangle mesh in the object's frame (offset by the collider's centre). Triangles are index
// triples wound counter-clockwise seen from their front, so walkable floors face up. Meant for
// static geometry: it collides with boxes, spheres and capsules, not with other meshes.
class MeshCollider : public Collider {
public:
    std::vector<Vec3> vertices;
    std::vector<int> triangles;

    // Replaces the mesh at run time (content sets the fields directly).
    void SetMesh(std::vector<Vec3> newVertices, std::vector<int> newTriangles);

    ColliderShape Shape() const override;
    static void Describe(Fields<MeshCollider>& f);

private:
    uint64_t version_ = 0;
};

}  // namespace engine
