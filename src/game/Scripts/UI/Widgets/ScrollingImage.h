#pragma once
#include <memory>

#include "Scripts/Utils/Helper/ScrollingMaterialBase.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTexture.h"

// A UI texture that scrolls endlessly (a moving backdrop): the shared scrolling of
// ScrollingMaterialBase on a material of the image's own, whose offset the image shows.
class ScrollingImage : public ScrollingMaterialBase {
public:
    engine::Ref<engine::UiTexture> image;

    engine::Material* GetMaterial() override { return _material.get(); }
    const void* GetTweenTarget() override { return engine::TargetKey(_material.get()); }
    void KillAllTargetTween() override;

    void OnCreate() override;
    void OnUpdate() override;
    static void Describe(engine::Fields<ScrollingImage>& f);

private:
    std::unique_ptr<engine::Material> _material;
};
