#pragma once
#include "Scripts/Gameplay/Interact/InteractItems/Pet/PetBowl.h"

// A bowl the player never fills: it fills itself again as soon as it has been cleared.
class AutomaticPetFeeder : public PetBowl {
public:
    bool IsAutomatic() const override { return true; }
    void GetCleared(std::function<void()> onComplete) override;

    static void Describe(engine::Fields<AutomaticPetFeeder>& f);
};
