/*
 * Holds the cart lines from the moment an item is added until they are checked out or dropped.
 * Adding, checking out and abandoning each change the cart first and tell the purchase quest
 * afterwards. The parcel itself is handled by the environment setup, and both partners are
 * optional.
 */
#include "Scripts/Gameplay/Shop/ShoppingController.h"

#include "Scripts/Gameplay/Shop/PurchaseInteractableQuestController.h"
#include "Scripts/Gameplay/Shop/ShoppingEnvironmentSetup.h"
#include "engine/content/Fields.h"

void ShoppingController::OnCreate() { _instance = this; }

void ShoppingController::OnDestroy() {
    // Only the registered controller clears the entry; if another one has registered since, it
    // stays reachable.
    if (_instance.Get() == this) _instance = nullptr;
}

bool ShoppingController::AddInteractableToCart(InteractableItemConfig* item, int price) {
    ShopCartInteractableItem line;
    line.itemConfig = item;
    line.price = price;
    _cartInteractableItems.push_back(line);
    // The line is already in the cart here, so the quest sees the new item included. Adding the
    // same item twice gives two lines.
    if (auto* quest = PurchaseInteractableQuestController.Get()) quest->HandleItemAddToCart(item, _cartInteractableItems);
    return true;
}

void ShoppingController::TryCheckoutCart() {
    // Taken first: what the quest does on hearing the lines cannot touch the cart being checked out.
    std::vector<ShopCartInteractableItem> lines = std::move(_cartInteractableItems);
    _cartInteractableItems.clear();
    if (lines.empty()) return;
    auto* quest = PurchaseInteractableQuestController.Get();
    if (ShoppingEnvironmentSetup* env = EnvSetup.Get()) {
        env->AddItemsToPackage(lines);
        // The flag is read before the quest hears of this order. While the quest still waits, the
        // lines stay in the parcel unsent and go out with a later order.
        if (!quest || quest->IsFinishPurchase) env->SendInteractablePackage();
    }
    if (quest) {
        for (const ShopCartInteractableItem& line : lines) quest->HandleItemPurchased(line);
    }
}

void ShoppingController::AbandonCart() {
    ClearCart();
    if (auto* quest = PurchaseInteractableQuestController.Get()) quest->HandleCartCleared();
}

void ShoppingController::Describe(engine::Fields<ShoppingController>& f) {
    f("EnvSetup", &ShoppingController::EnvSetup);
    f("PurchaseInteractableQuestController", &ShoppingController::PurchaseInteractableQuestController);
    f.Method("TryCheckoutCart", &ShoppingController::TryCheckoutCart);
    f.Method("ClearCart", &ShoppingController::ClearCart);
}

ENGINE_REGISTER(ShoppingController);
