#pragma once
#include "Scripts/Gameplay/Interact/BasicInteractable.h"
#include "Scripts/Quests/IQuestStepCompleter.h"

class FatherCoffeeController;
class QuestStepConfig;

// Where the father takes a cup of coffee: only a full cup; the cup goes home empty.
class FatherCoffeeInteractable : public BasicInteractable, public IQuestStepCompleter {
public:
    engine::Ref<FatherCoffeeController> coffeeController;
    QuestStepConfig* giveCoffeeForFatherStep = nullptr;

    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;
    std::vector<const QuestStepConfig*> StepsItCompletes() const override;

    static void Describe(engine::Fields<FatherCoffeeInteractable>& f);
};
