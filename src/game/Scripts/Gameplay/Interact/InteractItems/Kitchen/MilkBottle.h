#pragma once
#include "Scripts/Gameplay/Interact/BasePickableItem.h"
#include "Scripts/Quests/IQuestStepCompleter.h"
#include "engine/content/LocalizedString.h"

class IMilkFeed;
class QuestStepConfig;

// The baby's milk bottle: washed, filled with water and given powder, in that order, before the
// baby drinks from it; empty and dirty again after. The kitchen stations that wash, fill and
// powder it come with the kitchen; until then the first level's spots set its state.
class MilkBottle : public BasePickableItem, public IQuestStepCompleter {
public:
    QuestStepConfig* giveToBabyStep = nullptr;
    // Shown when it is given before it is ready.
    engine::LocalizedString addMilkNotiLs;
    bool IsClean = false;
    bool HasWater = false;
    bool HasPowder = false;

    bool IsCanThrow() override { return true; }
    bool CanUseToDrink() const { return HasPowder && HasWater; }
    // The milk type the baby is given: the bottle's skin.
    void SetBottleIndex(int index) { _currentSkinIndex = index; }
    int BottleIndex() const { return _currentSkinIndex; }
    void SetIsClean(bool value) { IsClean = value; }
    void SetHasWater(bool value) { HasWater = value; }
    void SetHasPowder(bool value) { HasPowder = value; }

    // Ready: the baby drinks (the milk type is the skin index), the step is done, the bottle is
    // empty and dirty, and the hands let go of it and it goes home. Not ready: the hint shows for
    // 2 s and the player turns to what is missing (the tap, the water, the powder).
    void OnHandInteract(IMilkFeed* baby, InteractData* interactData);

    std::vector<const QuestStepConfig*> StepsItCompletes() const override { return {giveToBabyStep}; }
    static void Describe(engine::Fields<MilkBottle>& f);

private:
    int _currentSkinIndex = 0;
};
