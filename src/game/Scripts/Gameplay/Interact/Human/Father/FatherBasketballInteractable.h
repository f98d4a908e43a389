#pragma once
#include "Scripts/Gameplay/Interact/BasicInteractable.h"
#include "Scripts/Quests/IQuestStepCompleter.h"

class FatherBasketballController;
class QuestStepConfig;

// Where the father takes the basketball: from the hands, or when it is thrown into his zone (its
// trigger, live only while this object is shown).
class FatherBasketballInteractable : public BasicInteractable, public IQuestStepCompleter {
public:
    engine::Ref<FatherBasketballController> basketballController;
    QuestStepConfig* throwBallToFatherStep = nullptr;

    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;
    void OnTriggerEnter(engine::Collider& other) override;
    std::vector<const QuestStepConfig*> StepsItCompletes() const override;

    static void Describe(engine::Fields<FatherBasketballInteractable>& f);
};
