#include "engine/physics/MeshCollider.h"

#include "engine/content/Fields.h"

namespace engine {

void MeshCollider::SetMesh(std::vector<Vec3> newVertices, std::vector<int> newTriangles) {
    vertices = std::move(newVertices);
    triangles = std::move(newTriangles);
    ++version_;
    ++FieldEdits::count;
}

ColliderShape MeshCollider::Shape() const {
    ColliderShape s;
    s.kind = ShapeKind::Mesh;
    s.vertices = &vertices;
    s.triangles = &triangles;
    // Sizes take part so that content or code growing the lists is noticed without SetMesh.
    s.meshVersion = version_ * 1000003u + vertices.size() * 31u + triangles.size();
    return s;
}

void MeshCollider::Describe(Fields<MeshCollider>& f) {
    f.Inherit<Collider>();
    f("vertices", &MeshCollider::vertices)("triangles", &MeshCollider::triangles);
}

ENGINE_REGISTER(MeshCollider);

}  // namespace engine
