#include "engine/render/MeshView.h"

#include "engine/content/Fields.h"
#include "engine/render/DrawItem.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Bounds MeshView::LocalBounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const auto mesh = filter ? filter->SharedMesh() : nullptr;
    return mesh ? mesh->GetBounds() : Bounds();
}

bool MeshView::FillDrawItem(DrawItem& item) const {
    // Without a filter there is no mesh, and the item is dropped.
    const MeshFilter* filter = GetComponent<MeshFilter>();
    item.mesh = filter ? filter->SharedMesh() : nullptr;
    return true;
}

void MeshView::Describe(Fields<MeshView>& f) { f.Inherit<Renderer>(); }

ENGINE_REGISTER(MeshView);

}  // namespace engine
