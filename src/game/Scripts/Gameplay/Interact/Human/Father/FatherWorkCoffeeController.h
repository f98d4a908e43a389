#pragma once
#include "Scripts/Gameplay/Interact/Human/Father/FatherCoffeeController.h"

// The father wants a cup of coffee at his desk: as at the table, but he waits working, never
// pays, and after the cup goes back to work for a while.
class FatherWorkCoffeeController : public FatherCoffeeController {
public:
    std::string InteractName() const override { return "FatherWorkCoffee"; }
    NpcActionPoint* InteractPoint() override;
    static void Describe(engine::Fields<FatherWorkCoffeeController>& f);

protected:
    FatherAction Action() const override { return FatherAction::WorkCoffee; }
    void WaitingPose() override;
    bool PaysReward() const override { return false; }
    engine::Routine Drinking() override;
    void ClearActivity() override;
};
