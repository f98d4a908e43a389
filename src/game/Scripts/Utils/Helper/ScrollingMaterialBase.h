#pragma once
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

// Scrolls a material's texture endlessly while enabled (a flowing hose, a conveyor line).
class ScrollingMaterialBase : public engine::Component {
public:
    engine::Vec2 direction{1, 0};
    // UV units per second.
    float speed = 1;

    virtual engine::Material* GetMaterial() = 0;
    // What the scrolling tween is filed under.
    virtual const void* GetTweenTarget() = 0;
    virtual void KillAllTargetTween() = 0;

    void OnEnable() override;
    void OnDisable() override { KillAllTargetTween(); }
    static void Describe(engine::Fields<ScrollingMaterialBase>& f);

private:
    engine::Vec2 _offset{0, 0};
};
