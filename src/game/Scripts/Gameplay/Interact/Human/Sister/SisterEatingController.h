#pragma once
#include "Scripts/Gameplay/Interact/Human/FamilyEatingController.h"
#include "Scripts/Gameplay/Interact/Human/Sister/SisterInteractController.h"

// The sister's meal at the table (the family's meal, FamilyEatingController), which a quest may
// also ask for, and two more dishes she may wish for.
class SisterEatingController : public FamilyEatingController<SisterInteractController> {
public:
    std::string InteractName() const override { return "SisterEating"; }
    NpcActionPoint* InteractPoint() override;
    // The meal's cancel, her bubble hidden too.
    void OnCancelAction() override;

    // A quest wants her at the table: seen, she walks there; unseen (or already there), she is
    // seated at once.
    void OnQuestStart();
    void SetBubblePudding() { _bubbleType = BubbleType::Pudding; }
    void SetBubbleSoup() { _bubbleType = BubbleType::Soup; }

    static void Describe(engine::Fields<SisterEatingController>& f);

protected:
    SisterAction Action() const override { return SisterAction::Eating; }
    CharacterId Diner() const override { return CharacterId::Sister; }
};
