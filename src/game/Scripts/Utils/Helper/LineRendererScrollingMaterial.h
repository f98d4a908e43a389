/*
 * Plugs a line view into the scrolling base through overrides that give the material, the tween's
 * target and the way to kill it.
 */
#pragma once
#include "Scripts/Utils/Helper/ScrollingMaterialBase.h"
#include "engine/render/LineView.h"

// Scrolls a line's own material.
class LineRendererScrollingMaterial : public ScrollingMaterialBase {
public:
    engine::Ref<engine::LineView> lineRenderer;

    engine::Material* GetMaterial() override;
    const void* GetTweenTarget() override;
    void KillAllTargetTween() override;
    static void Describe(engine::Fields<LineRendererScrollingMaterial>& f);
};
