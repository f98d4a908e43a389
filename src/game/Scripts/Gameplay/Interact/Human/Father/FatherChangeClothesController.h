#pragma once
#include "Scripts/Gameplay/Interact/Human/Father/FatherInteractController.h"
#include "Scripts/Quests/IQuestStepCompleter.h"
#include "engine/content/SceneEvent.h"

class InteractData;
class QuestStepConfig;

// The father stands in his room to have his clothes changed: the player uses him, the view moves
// to the room's wardrobe camera and the clothes popup opens; confirming or closing it brings the
// player's view, hands and interaction back and ends the activity.
class FatherChangeClothesController : public FatherInteractController, public IQuestStepCompleter {
public:
    QuestStepConfig* getToHusbandChangeClothesStep = nullptr;
    engine::SceneEvent<> onCompleteChangeClothes;

    std::string InteractName() const override { return "FatherChangeClothes"; }
    NpcActionPoint* InteractPoint() override;
    // Cancels what he does and stands him at the changing point at once (no walk).
    void OnStartAction() override;
    void StandForChangeClothes();

    // The player uses him: the wardrobe view, hands and interaction off, the clothes popup.
    void TriggerChangeClothes(InteractData* interactData);
    // The popup confirmed or closed: the player's view, hands and interaction back, the end.
    void EndChangeClothes();
    bool IsChanging() const { return _interactData != nullptr; }

    std::vector<const QuestStepConfig*> StepsItCompletes() const override;
    static void Describe(engine::Fields<FatherChangeClothesController>& f);

protected:
    FatherAction Action() const override { return FatherAction::ChangeClothes; }
    // Standing at the point with his interactable up.
    void SetUp() override;

private:
    InteractData* _interactData = nullptr;
};
