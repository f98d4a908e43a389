/*
 * Keeps the sprayer's on/off flag and its jet object in step, whether set directly or through
 * Toggle.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Garden/WaterSprayerDynamic.h"

#include "engine/content/Fields.h"

void WaterSprayerDynamic::SetIsActive(bool value) {
    _isActive = value;
    // Without a jet, the flag still changes.
    if (engine::SceneObject* j = jet.Get()) j->SetActive(value);
}

void WaterSprayerDynamic::Describe(engine::Fields<WaterSprayerDynamic>& f) {
    f.Inherit<BasicPickableItem>();
    f("jet", &WaterSprayerDynamic::jet);
    f.Method("Toggle", &WaterSprayerDynamic::Toggle);
}

ENGINE_REGISTER(WaterSprayerDynamic);
