#pragma once
#include "engine/content/Curve.h"
#include "engine/core/Enum.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

// The eases the UI animations are authored with: the tween library's own under the same numbers,
// plus Custom, which eases by the curve authored next to it.
ENGINE_ENUM(EasingType, int, Linear = 1, InSine = 2, OutSine = 3, InOutSine = 4, InQuad = 5, OutQuad = 6, InOutQuad = 7,
            InCubic = 8, OutCubic = 9, InOutCubic = 10, InQuart = 11, OutQuart = 12, InOutQuart = 13, InQuint = 14,
            OutQuint = 15, InOutQuint = 16, InExpo = 17, OutExpo = 18, InOutExpo = 19, InCirc = 20, OutCirc = 21,
            InOutCirc = 22, InElastic = 23, OutElastic = 24, InOutElastic = 25, InBack = 26, OutBack = 27,
            InOutBack = 28, InBounce = 29, OutBounce = 30, InOutBounce = 31, Flash = 32, InFlash = 33, OutFlash = 34,
            InOutFlash = 35, Custom = 36)

// The ease-in-out curve from (0, 0) to (1, 1) every authored curve starts as.
inline engine::Curve DefaultEaseCurve() { return engine::Curve::EaseInOut(0, 0, 1, 1); }

// Eases the tween by the curve when the type is Custom, otherwise by the type.
template <class T>
T& ApplyEasing(T& tween, EasingType type, const engine::Curve& curve) {
    const int v = static_cast<int>(type);
    if (type == EasingType::Custom) {
        tween.SetEase(curve);
    } else if (v >= 1 && v <= 35) {
        tween.SetEase(static_cast<engine::Ease>(v));
    }
    return tween;
}
