#pragma once
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/BaseNeighborPrankInteractable.h"

class BasicToggleable;

// The koi pond's water tap: the player turns it off and the neighbour comes to see why the pond
// runs dry. The tap runs again from the start and after each prank.
class KoiPondInteract : public BaseNeighborPrankInteractable {
public:
    static constexpr float kCutsceneDelay = 1.5f;

    engine::Ref<BasicToggleable> waterTap;

    Cutscene GetCutscene() const override { return Cutscene::KoiPond; }
    void OnEndCutScene() override;

    static void Describe(engine::Fields<KoiPondInteract>& f);

protected:
    void StartUp() override;
    void Interact() override;

private:
    engine::Routine TurnOffRoutine();
    engine::Routine TurnOnAtStart();
};
