/*
 * Sells shop entries through shelves matched to them by index. Both OnAppear() forms lead to
 * Open(), which resets the state of the last opening and labels the shelves; a click then fills
 * the ShoppingController's cart, and confirming checks it out. Every close passes through Close(),
 * which abandons an unconfirmed cart, while the caller's callback waits for OnDisappear(). The
 * quest step is marked done on opening and reset on closing.
 */
#include "Scripts/UI/Panels/PopupOnlineShopping.h"

#include <utility>

#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Config/GameConfig.h"
#include "Scripts/Config/InteractableItemConfig.h"
#include "Scripts/Config/ShopConfigGroup.h"
#include "Scripts/Gameplay/Shop/ShoppingController.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/content/Fields.h"

void PopupOnlineShopping::Shelf::Describe(engine::Fields<Shelf>& f) {
    f("buttonSelect", &Shelf::buttonSelect)("textPrice", &Shelf::textPrice);
}

void PopupOnlineShopping::OnAppear() {
    UIPanel::OnAppear();
    Open(nullptr);
}

void PopupOnlineShopping::OnAppear(std::function<void()> onClose) {
    UIPanel::OnAppear();
    Open(std::move(onClose));
}

// Gives null for a missing config, an index out of range, an entry without an item or one marked
// unavailable, so callers need a single test. The pointer leads into the config's own list.
const ShopInteractableItemConfig* PopupOnlineShopping::Entry(int shelfIndex) {
    ConfigManager* cfg = Cfg();
    ShopConfigGroup* shop = cfg && cfg->gameCfg ? cfg->gameCfg->shopConfigGroup : nullptr;
    if (!shop || shelfIndex < 0) return nullptr;
    const auto& items = shop->InteractableGroupConfig.Items;
    if (static_cast<size_t>(shelfIndex) >= items.size()) return nullptr;
    const ShopInteractableItemConfig& entry = items[static_cast<size_t>(shelfIndex)];
    return entry.ItemConfig && !entry.NotAvailable ? &entry : nullptr;
}

void PopupOnlineShopping::Open(std::function<void()> onClose) {
    _onClose = std::move(onClose);
    _confirmed = false;
    // One flag per shelf, all cleared, so an item sold in the last opening can be chosen again.
    _sold.assign(shelves.size(), false);
    for (size_t i = 0; i < shelves.size(); ++i) {
        const ShopInteractableItemConfig* entry = Entry(static_cast<int>(i));
        if (engine::UiButton* b = shelves[i].buttonSelect.Get()) b->SetInteractable(entry != nullptr);
        if (engine::UiText* t = shelves[i].textPrice.Get()) {
            t->SetText(entry ? entry->ItemConfig->itemId + "  $" + std::to_string(entry->Price) : kComingSoon);
        }
    }
    if (openShopStep) openShopStep->Done();
}

void PopupOnlineShopping::HandleSelectClicked(int shelfIndex) {
    const ShopInteractableItemConfig* entry = Entry(shelfIndex);
    // Entry() checks the index against the shop's list, which may be longer than the shelves: with
    // 5 items and 3 shelves, index 4 has an entry but no flag.
    if (!entry || static_cast<size_t>(shelfIndex) >= _sold.size() || _sold[static_cast<size_t>(shelfIndex)]) return;
    ShoppingController* shop = ShoppingController::Instance();
    // The shelf counts as sold only once the cart has taken the item; after a refusal its button
    // stays usable.
    if (!shop || !shop->AddInteractableToCart(entry->ItemConfig, entry->Price)) return;
    _sold[static_cast<size_t>(shelfIndex)] = true;
    if (engine::UiButton* b = shelves[static_cast<size_t>(shelfIndex)].buttonSelect.Get()) b->SetInteractable(false);
}

void PopupOnlineShopping::HandleConfirmClicked() {
    if (ShoppingController* shop = ShoppingController::Instance()) shop->TryCheckoutCart();
    // Must be set before Close(), which would otherwise abandon the cart.
    _confirmed = true;
    Close();
}

void PopupOnlineShopping::Close() {
    // A repeated close stops here, so it neither abandons a cart nor resets the step again.
    if (!IsOpen()) return;
    // What was put in the cart and not confirmed is dropped with the cart view.
    if (!_confirmed) {
        if (ShoppingController* shop = ShoppingController::Instance()) shop->AbandonCart();
    }
    UIPanel::Close();
    if (openShopStep) openShopStep->ResetStep();
}

void PopupOnlineShopping::OnDisappear() {
    UIPanel::OnDisappear();
    // The member is emptied before the call, so the callback runs once and may reopen the shop
    // with a new callback that is not wiped afterwards.
    std::function<void()> closed = std::exchange(_onClose, {});
    if (closed) closed();
}

std::vector<const QuestStepConfig*> PopupOnlineShopping::StepsItCompletes() const {
    std::vector<const QuestStepConfig*> steps;
    for (const QuestStepConfig* step : {openShopStep}) {
        if (step) steps.push_back(step);
    }
    return steps;
}

void PopupOnlineShopping::Describe(engine::Fields<PopupOnlineShopping>& f) {
    f.Inherit<UIPanel>();
    f("openShopStep", &PopupOnlineShopping::openShopStep)("shelves", &PopupOnlineShopping::shelves);
    f.Method("HandleSelectClicked", &PopupOnlineShopping::HandleSelectClicked);
    f.Method("HandleConfirmClicked", &PopupOnlineShopping::HandleConfirmClicked);
}

ENGINE_REGISTER(PopupOnlineShopping);
