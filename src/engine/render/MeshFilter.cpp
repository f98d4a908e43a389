#include "engine/render/MeshFilter.h"

#include "engine/content/Fields.h"

namespace engine {

std::shared_ptr<const Mesh> MeshFilter::SharedMesh() const { return mesh_ ? mesh_ : Mesh::Primitive(primitive); }

void MeshFilter::Describe(Fields<MeshFilter>& f) { f("primitive", &MeshFilter::primitive); }

ENGINE_REGISTER(MeshFilter);

}  // namespace engine
