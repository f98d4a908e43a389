#pragma once
#include <vector>

#include "Scripts/Gameplay/Interact/BasePickableItem.h"
#include "Scripts/Gameplay/Interact/Interfaces/IInteractableContainer.h"
#include "Scripts/Gameplay/Shop/ShopCartItem.h"
#include "Scripts/Quests/IQuestStepCompleter.h"
#include "Scripts/Utils/OrderedDictionary.h"

class QuestStepConfig;

// The one parcel of the house, reused for every delivery: it holds what the orders since it was
// last put away brought, and makes each item jump out of it onto its spot.
class InteractableItemPackage : public BasePickableItem, public IInteractableContainer, public IQuestStepCompleter {
public:
    static constexpr float kUnloadSeconds = 0.5f;
    static constexpr float kUnloadJumpHeight = 0.5f;

    struct ItemData {
        int count = 0;
        int price = 0;
    };

    QuestStepConfig* pickupStep = nullptr;
    QuestStepConfig* deliveredStep = nullptr;

    CarryType GetCarryType() override { return CarryType::TwoHand; }
    bool IsCanThrow() override { return true; }
    void Pick(engine::Transform* parent) override;
    void Unpick() override;

    // One entry per item; an item ordered again counts once more and keeps its first price.
    void AddItems(const std::vector<ShopCartInteractableItem>& cart);
    bool CheckContains(InteractableItemConfig* itemConfig) override;
    // The item leaves the parcel for its spot: from the parcel, a 0.5 s jump onto its load parent.
    void Unload(IInteractableLoadableItem* item) override;
    void ClearItems() { _itemMap.Clear(); }
    void GetDelivered();

    const OrderedDictionary<InteractableItemConfig*, ItemData>& Items() const { return _itemMap; }

    std::vector<const QuestStepConfig*> StepsItCompletes() const override;
    static void Describe(engine::Fields<InteractableItemPackage>& f);

private:
    OrderedDictionary<InteractableItemConfig*, ItemData> _itemMap;
};
