#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

namespace engine {

// The standard easing functions by name; the numbers are the ones content and game enums use.
ENGINE_ENUM(Ease, uint8_t, Linear = 1, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
            InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
            InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce,
            OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash)

// The shape parameters of the eases that have them; each family reads only its own.
struct EaseParams {
    // Back: how far the value swings past its ends.
    float overshoot = 1.70158f;
    // Elastic: the swing's height (values below 1 count as 1) and its period in units of the whole
    // time; a period of 0 means 0.3, or 0.45 for InOutElastic.
    float amplitude = 1.0f;
    float period = 0.0f;
    // Flash family: how many times the value goes between its ends. An odd count ends on the end
    // value, an even one back on the start.
    int flashes = 3;
};

// The eased progress for progress t in [0, 1] (clamped). Every ease is exactly 0 at 0 and exactly 1
// at 1, except a flash with an even count, which ends at 0.
float EaseValue(Ease ease, float t, const EaseParams& params = {});

}  // namespace engine
