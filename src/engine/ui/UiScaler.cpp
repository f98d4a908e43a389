/*
 * Works out how many screen pixels one canvas unit covers, either from a fixed factor or from the
 * ratio of the screen to the reference resolution.
 */
#include "engine/ui/UiScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"

namespace engine {

ENGINE_REGISTER(UiScaler);

void UiScaler::Describe(Fields<UiScaler>& f) {
    f("uiScaleMode", &UiScaler::uiScaleMode)("scaleFactor", &UiScaler::scaleFactor);
    f("referenceResolution", &UiScaler::referenceResolution)("screenMatchMode", &UiScaler::screenMatchMode);
    f("matchWidthOrHeight", &UiScaler::matchWidthOrHeight);
}

float UiScaler::ScaleFor(Vec2 screen) const {
    if (uiScaleMode == UiScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    // A zero or negative size would break the divisions or the logarithms below, so the scale
    // falls back to 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    const float wide = screen.x / referenceResolution.x;
    const float high = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(wide, high);
        case ScreenMatchMode::Shrink:
            return std::max(wide, high);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms lets opposite ratios cancel: 2 and 0.5 at match 0.5 give 1, where a
    // plain average gives 1.25.
    const float logScale = std::log2(wide) + (std::log2(high) - std::log2(wide)) * match;
    return std::exp2(logScale);
}

}  // namespace engine
