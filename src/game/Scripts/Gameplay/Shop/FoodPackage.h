#pragma once
#include "Scripts/Gameplay/Interact/BasePickableItem.h"
#include "Scripts/Gameplay/Interact/Interfaces/IFoodContainer.h"
#include "Scripts/Quests/IQuestStepCompleter.h"

class QuestStepConfig;

// A delivered box of groceries: carried in both arms and put away in the fridge, where it is gone.
class FoodPackage : public BasePickableItem, public IFoodContainer, public IQuestStepCompleter {
public:
    QuestStepConfig* pickUpFoodPackageStep = nullptr;

    CarryType GetCarryType() override { return CarryType::TwoHand; }
    bool IsCanThrow() override { return true; }
    void Pick(engine::Transform* parent) override;
    // The hands let go of it, and the parcel is destroyed.
    void StorageFood(InteractData* interactData) override;

    std::vector<const QuestStepConfig*> StepsItCompletes() const override;
    static void Describe(engine::Fields<FoodPackage>& f);
};
