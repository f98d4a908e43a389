#pragma once
#include "Scripts/Gameplay/Interact/BasicPickableItem.h"
#include "Scripts/Gameplay/Interact/Interfaces/IToggleable.h"

// The carried garden sprayer: its jet is switched on and off. The water it sprays comes with the
// hose.
class WaterSprayerDynamic : public BasicPickableItem, public IToggleable {
public:
    // The jet's object, shown while it sprays.
    engine::Ref<engine::SceneObject> jet;

    bool IsActive() override { return _isActive; }
    void SetIsActive(bool value) override;
    void Toggle() override { SetIsActive(!_isActive); }

    static void Describe(engine::Fields<WaterSprayerDynamic>& f);

private:
    bool _isActive = false;
};
