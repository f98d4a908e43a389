#pragma once
#include <functional>

#include "engine/tween/Tweens.h"
#include "engine/ui/UiImage.h"

// The steps of a full-screen black cover: after `delay` it fades in over `fadeIn`, calls
// `atBlack`, holds, calls `beforeClear`, fades out over `fadeOut` and calls `atEnd`. Times are
// seconds of game time.
struct CoverFadeSteps {
    float delay = 0;
    float fadeIn = 1;
    float hold = 0;
    float fadeOut = 1;
    std::function<void()> atBlack;
    std::function<void()> beforeClear;
    std::function<void()> atEnd;
};

// Plays the steps on `cover` (clear at the start) as one sequence under `id`, replacing a running
// one of that id, whose steps are then dropped. Without a cover the steps keep their timing.
engine::Sequence PlayCoverFade(engine::UiImage* cover, const char* id, CoverFadeSteps steps);
