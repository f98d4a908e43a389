/*
 * Picks the mesh to draw and, when every joint has a bone, works out matrices that deform it.
 * CanSkin decides between the deformed and the rigid path for both WorldBounds and FillDrawItem.
 * JointMatrices gives world matrices, which FillDrawItem turns into the renderer's own space
 * before handing them on. Blend shape weights are kept apart from this and change neither bounds
 * nor matrices here.
 */
#include "engine/render/SkinnedMeshView.h"

#include "engine/content/Fields.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Model.h"
#include "engine/scene/SceneObject.h"

namespace engine {

std::shared_ptr<const Mesh> SkinnedMeshView::SharedMesh() const {
    // A mesh set at run time wins over the named one, and the primitive is the last resort.
    if (runtime_) return runtime_;
    if (auto named = named_.Find(mesh)) return named;
    return Mesh::Primitive(primitive);
}

bool SkinnedMeshView::CanSkin() const {
    const auto m = SharedMesh();
    // Spare bones beyond the bind poses are allowed; too few, or one that is null, makes the whole
    // mesh rigid.
    if (!m || !m->Skinned() || bones.size() < m->bindposes.size()) return false;
    for (size_t i = 0; i < m->bindposes.size(); ++i) {
        if (!bones[i]) return false;
    }
    return true;
}

void SkinnedMeshView::JointMatrices(std::vector<Mat4>& out) const {
    const auto m = SharedMesh();
    out.resize(m ? m->bindposes.size() : 0);
    for (size_t i = 0; i < out.size(); ++i) {
        const SceneObject* bone = i < bones.size() ? bones[i].Get() : nullptr;
        // A joint without a bone gets this renderer's own matrix with no bind pose, which leaves
        // its vertices where the rigid mesh has them.
        out[i] = bone ? bone->GetTransform().LocalToWorld() * m->bindposes[i] : GetTransform().LocalToWorld();
    }
}

int SkinnedMeshView::BlendShapeIndex(std::string_view shapeName) const {
    for (size_t i = 0; i < blendShapes.size(); ++i) {
        if (blendShapes[i] == shapeName) return static_cast<int>(i);
    }
    return -1;
}

void SkinnedMeshView::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= BlendShapeCount()) return;
    // Weights are allocated on the first set, so until then GetBlendShapeWeight finds an empty
    // vector and returns 0.
    if (static_cast<int>(weights_.size()) < BlendShapeCount()) weights_.resize(blendShapes.size(), 0.0f);
    weights_[index] = weight;
}

float SkinnedMeshView::GetBlendShapeWeight(int index) const {
    return (index >= 0 && index < static_cast<int>(weights_.size())) ? weights_[index] : 0.0f;
}

Bounds SkinnedMeshView::LocalBounds() const {
    if (localBounds.extents != Vec3(0)) return localBounds;
    const auto m = SharedMesh();
    return m ? m->GetBounds() : localBounds;
}

Bounds SkinnedMeshView::WorldBounds() const {
    // Bounds given in localBounds take precedence over the bones. Past this line CanSkin has
    // vouched for a mesh and for a bone at each bind pose.
    if (localBounds.extents != Vec3(0) || !CanSkin()) return Renderer::WorldBounds();
    const auto m = SharedMesh();
    bool any = false;
    Bounds out;
    for (size_t j = 0; j < m->jointBounds.size(); ++j) {
        const Bounds& b = m->jointBounds[j];
        // A zero box at the origin is skipped, since its single point would stretch the result for
        // nothing.
        if (b.extents == Vec3(0) && b.center == Vec3(0)) continue;
        const Mat4 world = bones[j]->GetTransform().LocalToWorld();
        for (int c = 0; c < 8; ++c) {
            // The three bits of c choose the corner: c = 5 gives (1, -1, 1).
            const Vec3 sign((c & 1) ? 1 : -1, (c & 2) ? 1 : -1, (c & 4) ? 1 : -1);
            const Vec3 p = Vec3(world * Vec4(b.center + b.extents * sign, 1));
            if (!any) {
                out = Bounds(p, Vec3(0));
                any = true;
            } else {
                out.Encapsulate(p);
            }
        }
    }
    return any ? out : Renderer::WorldBounds();
}

bool SkinnedMeshView::FillDrawItem(DrawItem& item) const {
    item.mesh = SharedMesh();
    if (!CanSkin()) return true;  // drawn rigid, as its mesh or primitive stands
    JointMatrices(world_);
    // The item's world matrix is divided out here, so item.world * palette_[i] gives world_[i]
    // again.
    const Mat4 toLocal = glm::inverse(item.world);
    palette_.resize(world_.size());
    for (size_t i = 0; i < world_.size(); ++i) palette_[i] = toLocal * world_[i];
    item.joints = palette_;
    return true;
}

void SkinnedMeshView::Describe(Fields<SkinnedMeshView>& f) {
    f.Inherit<Renderer>();
    f("primitive", &SkinnedMeshView::primitive)("mesh", &SkinnedMeshView::mesh)("bones", &SkinnedMeshView::bones);
    f("localBounds", &SkinnedMeshView::localBounds)("blendShapes", &SkinnedMeshView::blendShapes);
}

ENGINE_REGISTER(SkinnedMeshView);

}  // namespace engine
