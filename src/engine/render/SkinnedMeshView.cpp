#include "engine/render/SkinnedMeshView.h"

#include "engine/content/Fields.h"
#include "engine/render/DrawItem.h"

namespace engine {

int SkinnedMeshView::BlendShapeIndex(std::string_view shapeName) const {
    for (size_t i = 0; i < blendShapes.size(); ++i) {
        if (blendShapes[i] == shapeName) return static_cast<int>(i);
    }
    return -1;
}

void SkinnedMeshView::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= BlendShapeCount()) return;
    if (static_cast<int>(weights_.size()) < BlendShapeCount()) weights_.resize(blendShapes.size(), 0.0f);
    weights_[index] = weight;
}

float SkinnedMeshView::GetBlendShapeWeight(int index) const {
    return (index >= 0 && index < static_cast<int>(weights_.size())) ? weights_[index] : 0.0f;
}

Bounds SkinnedMeshView::LocalBounds() const {
    if (localBounds.extents != Vec3(0)) return localBounds;
    const auto mesh = Mesh::Primitive(primitive);
    return mesh ? mesh->GetBounds() : localBounds;
}

bool SkinnedMeshView::FillDrawItem(DrawItem& item) const {
    // Drawn unskinned, as its primitive, until it has a skeleton to fill item.joints from.
    item.mesh = Mesh::Primitive(primitive);
    return true;
}

void SkinnedMeshView::Describe(Fields<SkinnedMeshView>& f) {
    f.Inherit<Renderer>();
    f("primitive", &SkinnedMeshView::primitive)("localBounds", &SkinnedMeshView::localBounds);
    f("blendShapes", &SkinnedMeshView::blendShapes);
}

ENGINE_REGISTER(SkinnedMeshView);

}  // namespace engine
