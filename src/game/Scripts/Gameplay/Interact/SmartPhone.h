#pragma once
#include "Scripts/Gameplay/Interact/BasePickableItem.h"
#include "Scripts/Quests/IQuestStepCompleter.h"
#include "engine/core/Relay.h"

class AutoComeBackRoot;
class DeliveryIndicatorTarget;
class QuestStepConfig;

// The mother's phone: picking it up opens the online shop, and when the shop closes it leaves the
// hands for its home spot. While a parcel is on its way its indicator counts the wait down.
class SmartPhone : public BasePickableItem, public IQuestStepCompleter {
public:
    engine::Ref<AutoComeBackRoot> autoComeBackRoot;
    QuestStepConfig* pickUpPhoneStep = nullptr;
    engine::Ref<DeliveryIndicatorTarget> indicatorTarget;

    bool IsCanThrow() override { return true; }
    void Interact(InteractData* interactData) override;
    void Pick(engine::Transform* parent) override;
    void Unpick() override;
    // The secondary use opens the online shop (`PlayerInteract::TryUsePhone`), whatever else the
    // phone can do; other uses as any item.
    bool TryUse(InteractUse use, InteractData* interactData) override;
    // The shop closed: at the end of the frame the hands let the phone go and it returns home.
    void HandleCloseShop();
    // A parcel arrives in `seconds`: the indicator shows the countdown and goes off at the end.
    void DisplayDelivery(float seconds);

    void OnStart() override;
    void OnDestroy() override;
    std::vector<const QuestStepConfig*> StepsItCompletes() const override;
    static void Describe(engine::Fields<SmartPhone>& f);

private:
    engine::Routine PutBackAfterFrame();
    engine::Routine HideIndicatorAfter(float seconds);

    InteractData* _interactData = nullptr;
    engine::RoutineHandle _hideIndicator;
    engine::Connection _deliveryListener;
};
