/*
 * Lends a line's material to the inherited scrolling and names the line as the tween's target, so
 * the scroll is filed and killed by the same line.
 */
#include "Scripts/Utils/Helper/LineRendererScrollingMaterial.h"

#include "engine/content/Fields.h"
#include "engine/tween/Tweens.h"

engine::Material* LineRendererScrollingMaterial::GetMaterial() {
    return lineRenderer ? lineRenderer->GetMaterial() : nullptr;
}

const void* LineRendererScrollingMaterial::GetTweenTarget() { return engine::TargetKey(lineRenderer.Get()); }

// Reached from the base's OnDisable; without a line there is nothing to kill by.
void LineRendererScrollingMaterial::KillAllTargetTween() {
    if (lineRenderer) engine::Tweens::Kill(lineRenderer.Get());
}

void LineRendererScrollingMaterial::Describe(engine::Fields<LineRendererScrollingMaterial>& f) {
    f.Inherit<ScrollingMaterialBase>();
    f("lineRenderer", &LineRendererScrollingMaterial::lineRenderer);
}

ENGINE_REGISTER(LineRendererScrollingMaterial);
