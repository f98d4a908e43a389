/*
 * Switches between image and targeting and tints image from colorMap.
 */
#include "Scripts/UI/Hud/Crosshair.h"

#include "engine/content/Fields.h"

void Crosshair::Init(HighlightInteract highlightType, bool isTargeting) {
    if (image) image->Object().SetActive(!isTargeting);
    if (targeting) targeting->SetActive(isTargeting);
    // A highlight type missing from the map leaves the previous colour in place.
    if (const engine::Color* colour = colorMap.Find(highlightType); colour && image) image->color = *colour;
}

void Crosshair::Describe(engine::Fields<Crosshair>& f) {
    f("colorMap", &Crosshair::colorMap)("image", &Crosshair::image)("targeting", &Crosshair::targeting);
}

ENGINE_REGISTER(Crosshair);
