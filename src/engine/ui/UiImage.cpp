/*
 * Holds an image's fill settings and turns the fill amount into the part shown: a strip of the
 * rect for linear fills, an angle for radial ones.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/ui/UiRect.h"

namespace engine {

ENGINE_REGISTER(UiImage);

void UiImage::Describe(Fields<UiImage>& f) {
    f.Inherit<UiGraphic>();
    f("sprite", &UiImage::sprite)("imageType", &UiImage::type)("fillMethod", &UiImage::fillMethod);
    f("fillOrigin", &UiImage::fillOrigin)("fillClockwise", &UiImage::fillClockwise);
    f("preserveAspect", &UiImage::preserveAspect);
    // Writing goes through the setter, so a described value is clamped like one set in code.
    f.Property<float>(
        "fillAmount", [](const UiImage& i) { return i.FillAmount(); }, [](UiImage& i, float v) { i.SetFillAmount(v); });
}

void UiImage::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

Rect UiImage::FilledRect() const {
    const UiRect* rect = OwnRect();
    Rect r = rect ? rect->GetRect() : Rect{};
    if (type != ImageType::Filled) return r;
    if (fillMethod == FillMethod::Horizontal) {
        const float w = r.width * fillAmount_;
        // The far edge stays put: at width 200 and amount 0.25 the strip is 50 wide and x moves by
        // 150.
        if (fillOrigin == 1) r.x += r.width - w;
        r.width = w;
    } else if (fillMethod == FillMethod::Vertical) {
        const float h = r.height * fillAmount_;
        if (fillOrigin == 1) r.y += r.height - h;
        r.height = h;
    }
    return r;
}

// Radial180 at amount 0.5 gives 90; linear fills and other image types report the full 360.
float UiImage::FilledDegrees() const {
    if (type != ImageType::Filled) return 360;
    switch (fillMethod) {
        case FillMethod::Radial90:
            return 90 * fillAmount_;
        case FillMethod::Radial180:
            return 180 * fillAmount_;
        case FillMethod::Radial360:
            return 360 * fillAmount_;
        default:
            return 360;
    }
}

}  // namespace engine
