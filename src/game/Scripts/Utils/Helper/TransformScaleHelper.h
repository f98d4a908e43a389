#pragma once
#include "engine/content/Curve.h"
#include "engine/scene/Component.h"

// Tweens an object's scale from a scene event.
class TransformScaleHelper : public engine::Component {
public:
    // Jump to tweenStart before tweening.
    bool tweenFromStart = false;
    engine::Vec3 tweenStart{0, 0, 0};
    engine::Vec3 tweenEnd{1, 1, 1};
    float tweenDuration = 0.3f;
    bool useTweenCurve = false;
    engine::Curve tweenCurve = engine::Curve::Linear(0, 0, 1, 1);

    void TweenScale(engine::SceneObject* target);
    static void Describe(engine::Fields<TransformScaleHelper>& f);
};
