/*
 * Picks the mesh an object draws, a run-time mesh before a named one and that before the
 * primitive, and describes the component's content fields.
 */
#include "engine/render/MeshFilter.h"

#include "engine/content/Fields.h"
#include "engine/render/Model.h"

namespace engine {

std::shared_ptr<const Mesh> MeshFilter::SharedMesh() const {
    if (mesh_) return mesh_;
    if (auto named = named_.Find(mesh)) return named;
    return Mesh::Primitive(primitive);
}

void MeshFilter::Describe(Fields<MeshFilter>& f) { f("primitive", &MeshFilter::primitive)("mesh", &MeshFilter::mesh); }

ENGINE_REGISTER(MeshFilter);

}  // namespace engine
