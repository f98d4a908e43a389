#pragma once
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

ENGINE_ENUM(UiScaleMode, int, ConstantPixelSize, ScaleWithScreenSize)
// How a scaler that follows the screen weighs its width against its height.
ENGINE_ENUM(ScreenMatchMode, int, MatchWidthOrHeight, Expand, Shrink)

// Sets the scale of the root canvas on its object: fixed, or following the screen's size against
// a reference resolution, so a layout made for one screen fits others.
class UiScaler : public Component {
public:
    UiScaleMode uiScaleMode = UiScaleMode::ConstantPixelSize;
    // The scale in constant pixel size mode.
    float scaleFactor = 1;
    Vec2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 follows the width, 1 the height, between blends them on a log scale.
    float matchWidthOrHeight = 0;

    // Canvas units are this many screen pixels on a screen of this size.
    float ScaleFor(Vec2 screen) const;

    static void Describe(Fields<UiScaler>& f);
};

}  // namespace engine
