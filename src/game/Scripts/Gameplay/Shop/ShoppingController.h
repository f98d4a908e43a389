#pragma once
#include <vector>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Gameplay/Shop/ShopCartItem.h"
#include "engine/core/Relay.h"

class InteractableItemConfig;
class PurchaseInteractableQuestController;
class ShoppingEnvironmentSetup;

// The online shop's cart and checkout, one on the house scene. The shop popup adds lines and
// confirms; a confirmed order goes into the delivery parcel, which is sent when no purchase quest
// still waits for items. No money changes hands: prices are only carried with the order.
class ShoppingController : public QLMonoBehaviour {
public:
    engine::Ref<ShoppingEnvironmentSetup> EnvSetup;
    engine::Ref<::PurchaseInteractableQuestController> PurchaseInteractableQuestController;
    // Raised when a parcel is on its way, with the seconds until it arrives.
    engine::Relay<float> OnGoodsDelivery;

    // The controller of the scene, or null.
    static ShoppingController* Instance() { return _instance.Get(); }

    // Appends a line and lets the purchase quest follow the cart; always true.
    bool AddInteractableToCart(InteractableItemConfig* item, int price);
    // Puts the cart's lines into the parcel, sends it unless a purchase quest still waits for items
    // and reports every line to the quest; the cart is empty afterwards in any case.
    void TryCheckoutCart();
    void ClearCart() { _cartInteractableItems.clear(); }
    // The shop closed without a checkout: the lines are dropped, and a running purchase quest
    // forgets that they were in the cart.
    void AbandonCart();

    const std::vector<ShopCartInteractableItem>& CartItems() const { return _cartInteractableItems; }

    void OnCreate() override;
    void OnDestroy() override;
    static void Describe(engine::Fields<ShoppingController>& f);

private:
    std::vector<ShopCartInteractableItem> _cartInteractableItems;
    static inline engine::Ref<ShoppingController> _instance;
};
