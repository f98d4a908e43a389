#include "engine/render/MeshFilter.h"

#include "engine/content/Fields.h"
#include "engine/render/Model.h"

namespace engine {

std::shared_ptr<const Mesh> MeshFilter::SharedMesh() const {
    if (mesh_) return mesh_;
    if (!mesh.empty()) {
        if (loadedName_ != mesh) {
            loaded_ = Model::FindMesh(mesh);
            loadedName_ = mesh;
        }
        if (loaded_) return loaded_;
    }
    return Mesh::Primitive(primitive);
}

void MeshFilter::Describe(Fields<MeshFilter>& f) { f("primitive", &MeshFilter::primitive)("mesh", &MeshFilter::mesh); }

ENGINE_REGISTER(MeshFilter);

}  // namespace engine
