#pragma once
#include "Scripts/Gameplay/Situation/SituationTargets.h"
#include "engine/scene/Component.h"

// The flower situation's view of the garden and the sister: the garden's ripe plants, and the
// sister of this scene's level characters, free while she does nothing.
class FamilyFlowerWish : public engine::Component, public ISituationFlowerWish {
public:
    bool HasGrownPlant(PlantType type) const override;
    // Free while she does no activity; a level without her (or after she left) has no free sister.
    bool IsSisterFree() const override;
    // Her flower wish for that plant; nothing without her.
    void WantFlower(PlantType type) override;

    static void Describe(engine::Fields<FamilyFlowerWish>& f);
};
