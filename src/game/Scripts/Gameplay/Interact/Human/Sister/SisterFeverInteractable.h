#pragma once
#include "Scripts/Gameplay/Interact/BasicInteractable.h"
#include "Scripts/Quests/IQuestStepCompleter.h"

class QuestStepConfig;
class SisterFeverController;

// The ill sister in her bed: the thermometer measures her; once measured she takes the medicine
// box and a cup with water, each once, in either order. A quest moves on from the last step done,
// so the quest's last step is `caredForStep`, done once she has both: the medicine and the water
// are then free to come in either order without the quest ending between them.
class SisterFeverInteractable : public BasicInteractable, public IQuestStepCompleter {
public:
    engine::Ref<SisterFeverController> sisterFeverController;
    QuestStepConfig* checkThermalStep = nullptr;
    QuestStepConfig* giveMedicineStep = nullptr;
    QuestStepConfig* giveWaterStep = nullptr;
    QuestStepConfig* caredForStep = nullptr;

    bool CanInteract(InteractData*) override { return true; }
    void Interact(InteractData* interactData) override;

    std::vector<const QuestStepConfig*> StepsItCompletes() const override;
    static void Describe(engine::Fields<SisterFeverInteractable>& f);
};
