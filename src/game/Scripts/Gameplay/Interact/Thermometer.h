#pragma once
#include "Scripts/Gameplay/Interact/BasicPickableItem.h"
#include "Scripts/Gameplay/Interact/Interfaces/IThermalCheckable.h"

// The thermometer the mother carries and measures with through the hands' secondary use. Only the
// measuring the hands need is here: the reading shown on a display comes with the household items.
class Thermometer : public BasicPickableItem {
public:
    // The secondary use measures the focused object when it is an `IThermalCheckable`, and
    // otherwise shows the hands' `nothingToCheckLs` for 2 s; other uses as any item.
    bool TryUse(InteractUse use, InteractData* interactData) override;
    // Measures `thermalCheckable` unless it was the last one measured: remembers its reading and
    // plays the player's use-thermometer gesture.
    void OnHandInteract(IThermalCheckable* thermalCheckable, InteractData* interactData);
    // The last reading, or none before the first.
    bool HasReading() const { return _hasReading; }
    ThermalStatus LastReading() const { return _lastReading; }

    static void Describe(engine::Fields<Thermometer>& f);

private:
    engine::Ref<IThermalCheckable> _lastMeasured;
    bool _hasReading = false;
    ThermalStatus _lastReading = ThermalStatus::NormalItem;
};
