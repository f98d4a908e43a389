/*
 * Turns the centre and extents of a renderer's local bounds into two corners for the shader, once
 * at creation and then on each update if dynamicUpdate is set.
 */
#include "Scripts/Utils/Helper/ModelLocalBoundsHelper.h"

#include "engine/content/Fields.h"

void ModelLocalBoundsHelper::OnUpdate() {
    if (dynamicUpdate) Write();
}

void ModelLocalBoundsHelper::Write() {
    engine::Renderer* r = mainRenderer.Get();
    if (!r) return;
    const engine::Bounds b = r->LocalBounds();
    // Centre 1 with extent 2 on an axis gives -1 as the minimum and 3 as the maximum.
    r->SetValue(LocalBoundsMin, engine::Vec4(b.center - b.extents, 0));
    r->SetValue(LocalBoundsMax, engine::Vec4(b.center + b.extents, 0));
}

void ModelLocalBoundsHelper::Describe(engine::Fields<ModelLocalBoundsHelper>& f) {
    f("mainRenderer", &ModelLocalBoundsHelper::mainRenderer)("dynamicUpdate", &ModelLocalBoundsHelper::dynamicUpdate);
}

ENGINE_REGISTER(ModelLocalBoundsHelper);
