#pragma once
#include <functional>
#include <vector>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Quests/IQuestStepCompleter.h"
#include "Scripts/Gameplay/Shop/ShopCartItem.h"
#include "Scripts/Utils/OrderedDictionary.h"
#include "engine/routine/Routine.h"

class IInteractableLoadable;
class InteractableItemConfig;
class QuestStepConfig;
struct ShopInteractableItemConfig;
namespace engine {
class Random;
}

// The buy-items quest: chooses a few shop items when the quest starts, follows the cart to point
// the shop at the next item to buy, completes the add-to-cart, purchase and place steps, arms the
// spots of the ordered items and puts the parcel away when the quest ends. The quest's and steps'
// events reach the Handle... methods through scene events.
class PurchaseInteractableQuestController : public QLMonoBehaviour, public IQuestStepCompleter {
public:
    int maxPurchaseItemCount = 1;
    QuestStepConfig* addToCartStep = nullptr;
    QuestStepConfig* purchaseStep = nullptr;
    QuestStepConfig* placeStep = nullptr;
    // Read by the checkout: true while no quest waits for items to reach the cart.
    bool IsFinishPurchase = true;

    // From 1 to `maxCount` distinct items of the shelf, in shelf order. Only what can be bought and
    // put somewhere is taken: an entry marked not available, or whose item has no spot (`hasSpot`
    // false), is never chosen.
    static std::vector<InteractableItemConfig*> ChooseItems(const std::vector<ShopInteractableItemConfig>& shelf,
                                                           int maxCount,
                                                           const std::function<bool(InteractableItemConfig*)>& hasSpot,
                                                           engine::Random& random);

    void HandleQuestStart();
    void HandleQuestComplete();
    void HandleItemAddToCart(InteractableItemConfig* item, const std::vector<ShopCartInteractableItem>& cart);
    void HandleItemPurchased(const ShopCartInteractableItem& line);
    // The cart was dropped without a checkout: the items not yet ordered are owed again.
    void HandleCartCleared();
    void HandleStepPurchaseComplete();
    void HandleStepPlaceStart();
    void HandleStepPlaceReset();
    void HandleLoadItem(IInteractableLoadable* spot);
    bool CheckCurrentFocusItem(InteractableItemConfig*& out) const;
    bool CheckIsItemToPurchase(InteractableItemConfig* item) const;

    bool IsActive() const { return _isActive; }
    const std::vector<InteractableItemConfig*>& ItemsToPurchase() const { return _itemsToPurchase; }
    size_t RemainingLoadableCount() const { return _remainingLoadables.size(); }

    std::vector<const QuestStepConfig*> StepsItCompletes() const override;
    static void Describe(engine::Fields<PurchaseInteractableQuestController>& f);

private:
    engine::Routine CleanUpAfterFrame();

    bool _isActive = false;
    std::vector<InteractableItemConfig*> _itemsToPurchase;
    // The chosen items not yet ordered, in the order they were added (the value is unused).
    OrderedDictionary<InteractableItemConfig*, bool> _remainingItems;
    std::vector<engine::Ref<IInteractableLoadable>> _remainingLoadables;
    InteractableItemConfig* _currentFocusItem = nullptr;
};
