#pragma once
#include "Scripts/Gameplay/Interact/Human/Baby/BabyPlace.h"
#include "engine/routine/Routine.h"

// The changing table: the baby lies here for a diaper change. The first time it is taken off,
// the table rests for a while so the player does not put it straight back.
class ChangingTable : public BabyPlace {
public:
    // Seconds the table stays off after the baby's first exit.
    static constexpr float FirstExitRest = 10;

    engine::Ref<engine::Collider> interactCol;

    void OnBabyGetIn() override;
    void OnBabyGetOut() override;

    static void Describe(engine::Fields<ChangingTable>& f);

private:
    void SetTableColliderEnabled(bool enabled);
    engine::RoutineHandle _rest;
};
