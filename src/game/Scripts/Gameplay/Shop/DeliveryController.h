#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Quests/IQuestStepCompleter.h"
#include "engine/routine/Routine.h"

class FoodPackage;
class QuestStepConfig;

// Brings an ordered box of groceries to its delivery point a few seconds after the order.
class DeliveryController : public QLMonoBehaviour, public IQuestStepCompleter {
public:
    static constexpr float kFoodDeliverySeconds = 5;

    engine::Ref<FoodPackage> foodPackage;
    engine::Ref<engine::SceneObject> foodDeliveryPoint;
    QuestStepConfig* waitingDeliveryFoodStep = nullptr;

    // The food order is complete: the box arrives after five seconds.
    void OnCompleteOrderFood();

    std::vector<const QuestStepConfig*> StepsItCompletes() const override;
    static void Describe(engine::Fields<DeliveryController>& f);

private:
    engine::Routine DeliverFood();
};
