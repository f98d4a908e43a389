#pragma once
#include <memory>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/scene/Component.h"

namespace engine {

// The mesh an object's MeshView draws: a primitive from content, or one built at run time.
class MeshFilter : public Component {
public:
    PrimitiveType primitive = PrimitiveType::None;
    // A model's mesh by content name ("models/a.glb#mesh/0/0"); used over the primitive.
    std::string mesh;

    // The mesh in use: the one set at run time, else the primitive's (null for none).
    std::shared_ptr<const Mesh> SharedMesh() const;
    // Uses a mesh built at run time (null: back to the named mesh or the primitive). Copies of
    // the object keep only the named mesh and the primitive.
    void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

    static void Describe(Fields<MeshFilter>& f);

private:
    std::shared_ptr<const Mesh> mesh_;
    MeshByName named_;
};

}  // namespace engine
