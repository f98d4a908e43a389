#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Gameplay/Interact/Interfaces/IInteractable.h"
#include "Scripts/Quests/IQuestStepCompleter.h"

class QuestStepConfig;

// The kitchen's fridge, so far only where delivered groceries go: usable while the hands carry a
// food box, which it takes in.
class Fridge : public QLMonoBehaviour, public virtual IInteractable, public IQuestStepCompleter {
public:
    QuestStepConfig* storageFoodStep = nullptr;
    engine::Ref<engine::Outline> highlight;

    engine::SceneObject* Context() override { return &Object(); }
    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted, engine::Outline*& highlightEffect) override;

    std::vector<const QuestStepConfig*> StepsItCompletes() const override;
    static void Describe(engine::Fields<Fridge>& f);
};
