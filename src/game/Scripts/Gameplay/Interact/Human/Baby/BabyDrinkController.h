#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

// The milk bottle and the pacifier in the baby's mouth. For now they stay until stopped; the
// drinking and sucking times, the bottle and pacifier models and their effects come with the
// drink episode.
class BabyDrinkController : public QLMonoBehaviour {
public:
    bool IsDrinkingMilk() const { return _isDrinkingMilk; }
    bool IsSuckingPacifier() const { return _isSuckingPacifier; }
    // The skin index of the last bottle given.
    int MilkIndex() const { return _milkIndex; }

    void StartDrinking(int index);
    void StartSuckPacifier() { _isSuckingPacifier = true; }
    void StopDrinking();

    static void Describe(engine::Fields<BabyDrinkController>& f);

private:
    bool _isDrinkingMilk = false;
    bool _isSuckingPacifier = false;
    int _milkIndex = 0;
};
