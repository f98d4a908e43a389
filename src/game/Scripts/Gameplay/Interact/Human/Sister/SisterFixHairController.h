#pragma once
#include "Scripts/Gameplay/Interact/Human/Sister/SisterInteractController.h"
#include "Scripts/Quests/IQuestStepCompleter.h"
#include "engine/content/SceneEvent.h"

class InteractData;
class QuestStepConfig;

// The sister gets up beside her bed and stands at her mirror until the player changes her clothes
// and hair through the clothes popup. Confirming or closing the popup brings the player's view,
// hands and interaction back; she stays at the mirror until something else takes her.
class SisterFixHairController : public SisterInteractController, public IQuestStepCompleter {
public:
    QuestStepConfig* getToSisterPlaceStep = nullptr;
    QuestStepConfig* waitSisterToMirrorPointStep = nullptr;
    engine::SceneEvent<> onCompleteChangeClothes;

    std::string InteractName() const override { return "SisterFixHair"; }
    NpcActionPoint* InteractPoint() override;
    // At the mirror already, set up again there; otherwise up beside her bed and off to it.
    void OnStartAction() override;

    // The player uses the mirror: its camera, hands and interaction off, the clothes popup.
    void TriggerChangeClothes(InteractData* interactData);
    // The popup confirmed or closed: the player's view, hands and interaction back.
    void EndChangeClothes();
    bool IsChanging() const { return _interactData != nullptr; }

    std::vector<const QuestStepConfig*> StepsItCompletes() const override;
    static void Describe(engine::Fields<SisterFixHairController>& f);

protected:
    SisterAction Action() const override { return SisterAction::FixHair; }
    // At the mirror with the interactable up; the step that waits for her there done.
    void SetUp() override;

private:
    InteractData* _interactData = nullptr;
};
