#pragma once
#include "Scripts/Gameplay/Interact/BasicPickableItem.h"
#include "Scripts/Quests/IQuestStepCompleter.h"
#include "engine/content/LocalizedString.h"

class ISuckPacifier;
class QuestStepConfig;

// The baby's pacifier: washed before the baby takes it, dirty after.
class Pacifier : public BasicPickableItem, public IQuestStepCompleter {
public:
    QuestStepConfig* giveBabyStep = nullptr;
    // Shown when it is given dirty.
    engine::LocalizedString washNotiLs;
    bool IsClean = false;

    // Clean: the baby takes it, the step is done, it is dirty again, and the hands let go of it
    // and it goes home. Dirty: the player turns to the kitchen tap and the wash hint shows.
    void OnHandInteract(ISuckPacifier* suckPacifier, InteractData* interactData);
    void SetIsClean(bool value) { IsClean = value; }

    std::vector<const QuestStepConfig*> StepsItCompletes() const override { return {giveBabyStep}; }
    static void Describe(engine::Fields<Pacifier>& f);
};
