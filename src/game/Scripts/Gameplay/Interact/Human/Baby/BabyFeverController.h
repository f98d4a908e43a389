#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

class BabyMedicineBottle;
class InteractData;

// The baby's fever: first measured with the thermometer, then the medicine. Only the state the
// baby asks about is here; the medicine's drinking time and the recovery come with the fever
// episode.
class BabyFeverController : public QLMonoBehaviour {
public:
    bool IsFever = false;
    // A fever starts with a thermometer check still to do.
    bool NeedCheckThermal = false;
    bool NeedMedicine = false;

    bool IsDrinkingMedicine() const { return _isDrinkingMedicine; }
    // A fever, the check and the medicine still to come.
    void GetFever();
    // The medicine taken: the bottle leaves the hands and goes home.
    void GetMedicineBottle(BabyMedicineBottle* bottle, InteractData* interactData);
    void ForceStopDrink() { _isDrinkingMedicine = false; }

    static void Describe(engine::Fields<BabyFeverController>& f);

private:
    bool _isDrinkingMedicine = false;
};
