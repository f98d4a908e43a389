/*
 * Adds up water and plays the particles when the sum passes the threshold.
 */
#include "Scripts/Utils/Helper/ElectricFx.h"

#include "engine/content/Fields.h"

void ElectricFx::GetWater(float amount) {
    _currentWater += amount;
    // The sum must exceed the threshold: at 10, two pours of 5 do nothing and a further 1 sets it
    // off. The excess is not carried over.
    if (_currentWater <= waterThreshold) return;
    if (engine::Particles* p = fx.Get()) p->Play();
    _currentWater = 0;
}

void ElectricFx::Describe(engine::Fields<ElectricFx>& f) {
    f("fx", &ElectricFx::fx)("waterThreshold", &ElectricFx::waterThreshold);
    f.Method("GetWater", &ElectricFx::GetWater);
}

ENGINE_REGISTER(ElectricFx);
