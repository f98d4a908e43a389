/*
 * Fits the shared family meal to the father by overriding its hooks for name, place, action and
 * diner. It adds no state of its own, so changes to the meal's course belong in the base template.
 */
#pragma once
#include "Scripts/Gameplay/Interact/Human/FamilyEatingController.h"
#include "Scripts/Gameplay/Interact/Human/Father/FatherInteractController.h"

// The father's meal at the table (the family's meal, FamilyEatingController).
class FatherEatingController : public FamilyEatingController<FatherInteractController> {
public:
    std::string InteractName() const override { return "FatherEating"; }
    NpcActionPoint* InteractPoint() override;

    static void Describe(engine::Fields<FatherEatingController>& f);

protected:
    FatherAction Action() const override { return FatherAction::Eating; }
    CharacterId Diner() const override { return CharacterId::Father; }
};
