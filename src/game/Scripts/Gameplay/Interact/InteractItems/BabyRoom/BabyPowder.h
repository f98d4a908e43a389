#pragma once
#include "Scripts/Gameplay/Interact/BasicPickableItem.h"
#include "engine/routine/Routine.h"

class ICanChangeDiaper;

// The baby powder of a diaper change.
class BabyPowder : public BasicPickableItem {
public:
    // Seconds the powdering takes.
    float applyingDuration = 1.5f;

    // Powders `changeDiaperContext` unless a powdering runs: after applyingDuration the powder is
    // applied, and a frame later the hands let go of it and it goes home.
    void OnHandInteract(ICanChangeDiaper* changeDiaperContext, InteractData* interactData);
    bool IsApplying() const { return _isApplying; }

    static void Describe(engine::Fields<BabyPowder>& f);

private:
    engine::Routine Applying(ICanChangeDiaper* target, InteractData* interactData);
    bool _isApplying = false;
    engine::RoutineHandle _applying;
};
