#pragma once
#include "Scripts/Gameplay/Interact/BasicPickableItem.h"
#include "Scripts/Quests/IQuestStepCompleter.h"

class ICanChangeDiaper;
class QuestStepConfig;

// A clean diaper for the last step of a change.
class NewDiaper : public BasicPickableItem, public IQuestStepCompleter {
public:
    QuestStepConfig* wearNewDiaperQuestStep = nullptr;

    // Puts it on `changeDiaperContext`; the step is done, the hands let go of it and it goes home.
    void OnHandInteract(ICanChangeDiaper* changeDiaperContext, InteractData* interactData);

    std::vector<const QuestStepConfig*> StepsItCompletes() const override { return {wearNewDiaperQuestStep}; }
    static void Describe(engine::Fields<NewDiaper>& f);
};
