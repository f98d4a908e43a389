/*
 * Holds whether the cup has water and shows or hides the water surface to match.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Kitchen/WaterCup.h"

#include "engine/content/Fields.h"

void WaterCup::SetHasWater(bool value) {
    _hasWater = value;
    if (engine::SceneObject* surface = waterSurface.Get()) surface->SetActive(value);
}

void WaterCup::OnCreate() {
    BasicPickableItem::OnCreate();
    // Applies the flag loaded from content, which did not pass the setter.
    SetHasWater(_hasWater);
}

void WaterCup::Describe(engine::Fields<WaterCup>& f) {
    f.Inherit<BasicPickableItem>();
    f("waterSurface", &WaterCup::waterSurface)("hasWater", &WaterCup::_hasWater);
    f.Method("ClearWater", &WaterCup::ClearWater);
}

ENGINE_REGISTER(WaterCup);
