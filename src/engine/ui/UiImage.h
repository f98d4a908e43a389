#pragma once
#include <string>

#include "engine/core/Enum.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

ENGINE_ENUM(ImageType, int, Simple, Sliced, Tiled, Filled)
ENGINE_ENUM(FillMethod, int, Horizontal, Vertical, Radial90, Radial180, Radial360)

// A sprite drawn over its rect, tinted by its colour. A filled image shows only part of itself:
// a strip from one edge (horizontal, vertical) or a sector (radial), by its fill amount.
class UiImage : public UiGraphic {
public:
    // The sprite's name in the game's sprite sheets.
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // Linear fills: 0 starts at the left or bottom, 1 at the right or top. Radial fills: the
    // corner or edge the sector starts from.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // In [0, 1].
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    // The part of the rect a filled image covers, in the rect's space: a strip for linear fills,
    // the whole rect otherwise.
    Rect FilledRect() const;
    // The sector a radial fill covers, in degrees.
    float FilledDegrees() const;

    static void Describe(Fields<UiImage>& f);

private:
    float fillAmount_ = 1;
};

}  // namespace engine
