/*
 * Runs a quest to buy randomly chosen shop items and place them in the house. HandleQuestStart
 * draws the items, the cart and purchase handlers complete their steps as the list is covered and
 * then bought, and HandleStepPurchaseComplete arms the spots that HandleLoadItem fills one by one.
 * _itemsToPurchase keeps the whole draw, while _remainingItems shrinks with each purchase and
 * _remainingLoadables with each placement. Most handlers do nothing unless _isActive is set, so
 * shopping outside the quest leaves its steps alone.
 */
#include "Scripts/Gameplay/Shop/PurchaseInteractableQuestController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Config/GameConfig.h"
#include "Scripts/Config/InteractableItemConfig.h"
#include "Scripts/Config/ShopConfigGroup.h"
#include "Scripts/Gameplay/Interact/Interfaces/IInteractableLoadable.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "Scripts/Gameplay/Shop/ShoppingController.h"
#include "Scripts/Gameplay/Shop/ShoppingEnvironmentSetup.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "Scripts/Utils/Yielders.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"

namespace {

ShoppingEnvironmentSetup* EnvironmentSetup() {
    ShoppingController* shop = ShoppingController::Instance();
    return shop ? shop->EnvSetup.Get() : nullptr;
}

bool InCart(InteractableItemConfig* item, const std::vector<ShopCartInteractableItem>& cart) {
    return std::any_of(cart.begin(), cart.end(), [item](const ShopCartInteractableItem& l) { return l.itemConfig == item; });
}

}  // namespace

// Draws between one and maxCount different items that are available and have a spot, and returns
// them in shelf order. An empty hasSpot accepts every item, and the result is empty when nothing
// qualifies.
std::vector<InteractableItemConfig*> PurchaseInteractableQuestController::ChooseItems(
    const std::vector<ShopInteractableItemConfig>& shelf, int maxCount,
    const std::function<bool(InteractableItemConfig*)>& hasSpot, engine::Random& random) {
    std::vector<InteractableItemConfig*> candidates;
    for (const ShopInteractableItemConfig& entry : shelf) {
        InteractableItemConfig* item = entry.ItemConfig;
        if (!item || entry.NotAvailable || (hasSpot && !hasSpot(item))) continue;
        // An item listed twice on the shelf is kept once, or it would be drawn more often and
        // could be chosen twice.
        if (std::find(candidates.begin(), candidates.end(), item) == candidates.end()) candidates.push_back(item);
    }
    const std::vector<InteractableItemConfig*> shelfOrder = candidates;
    // The upper bound is exclusive, so a maxCount of 3 gives Range(1, 4), that is 1 to 3. Zero or
    // less is treated as 1.
    const int n = random.Range(1, std::max(1, maxCount) + 1);
    std::vector<InteractableItemConfig*> chosen;
    for (int i = 0; i < n && !candidates.empty(); ++i) {
        const int at = random.Range(0, static_cast<int>(candidates.size()));
        chosen.push_back(candidates[static_cast<size_t>(at)]);
        // Removing the drawn item prevents repeats; the loop also ends early when fewer than n
        // candidates exist.
        candidates.erase(candidates.begin() + at);
    }
    auto position = [&shelfOrder](InteractableItemConfig* item) {
        return std::find(shelfOrder.begin(), shelfOrder.end(), item) - shelfOrder.begin();
    };
    // The draw order is random, so it is put back into shelf order: from A, B, C, D, drawing D and
    // then B returns B, D. The first one becomes the first focus.
    std::sort(chosen.begin(), chosen.end(),
              [&position](InteractableItemConfig* a, InteractableItemConfig* b) { return position(a) < position(b); });
    return chosen;
}

void PurchaseInteractableQuestController::HandleQuestStart() {
    // A second start would draw again and append to the lists of the running quest.
    if (_isActive) return;
    ConfigManager* cfg = Cfg();
    GameConfig* game = cfg ? cfg->gameCfg : nullptr;
    ShopConfigGroup* shop = game ? game->shopConfigGroup : nullptr;
    ShoppingEnvironmentSetup* env = EnvironmentSetup();
    std::vector<InteractableItemConfig*> chosen;
    if (shop) {
        // Without an environment no item has a spot, so nothing is chosen and the warning below is
        // reached.
        chosen = ChooseItems(
            shop->InteractableGroupConfig.Items, maxPurchaseItemCount,
            [env](InteractableItemConfig* item) { return env && env->GetInteractableLoadable(item) != nullptr; },
            engine::Random::Global());
    }
    _isActive = true;
    for (InteractableItemConfig* item : chosen) {
        _itemsToPurchase.push_back(item);
        _remainingItems.TryAdd(item, true);
        engine::Log::Info("purchase quest: buy " + item->itemId);
    }
    if (chosen.empty()) {
        // Nothing on the shelf can be bought and placed: orders keep arriving as outside a quest.
        engine::Log::Warning("Purchase quest: no shop item can be bought and placed");
        return;
    }
    _currentFocusItem = chosen.front();
    IsFinishPurchase = false;
}

// Clears all quest state at once, so late cart or placement events find the quest inactive while
// the clean-up waits for the end of the frame.
void PurchaseInteractableQuestController::HandleQuestComplete() {
    _isActive = false;
    _itemsToPurchase.clear();
    _remainingItems.Clear();
    _remainingLoadables.clear();
    _currentFocusItem = nullptr;
    IsFinishPurchase = true;
    engine::StartRoutine(this, CleanUpAfterFrame());
}

engine::Routine PurchaseInteractableQuestController::CleanUpAfterFrame() {
    co_await Yielders::EndOffFrame;
    if (Player::HasInstance()) {
        // The hands let go before the parcel is sent back, in case it is what they hold.
        if (PlayerInteract* hands = Player::Instance()->Interact.Get()) hands->ForceReleaseOnHandItem(false);
    }
    if (ShoppingEnvironmentSetup* env = EnvironmentSetup()) env->ReturnInteractablePackage();
}

void PurchaseInteractableQuestController::HandleItemAddToCart(InteractableItemConfig* item,
                                                              const std::vector<ShopCartInteractableItem>& cart) {
    if (!_isActive || _remainingItems.Empty()) return;
    // The focus moves only when the focused item itself is added. With A, B and C left and A in
    // focus, adding B changes nothing, and adding A then moves it to C. The cart must already
    // contain the new line, or the item would still look missing.
    if (item == _currentFocusItem) {
        for (const auto& [remaining, unused] : _remainingItems) {
            if (!InCart(remaining, cart)) {
                _currentFocusItem = remaining;
                break;
            }
        }
    }
    // One missing item is enough to keep the step open; extra things in the cart do not matter.
    for (const auto& [remaining, unused] : _remainingItems) {
        if (!InCart(remaining, cart)) return;
    }
    _currentFocusItem = nullptr;
    IsFinishPurchase = true;
    if (addToCartStep) addToCartStep->Done();
}

void PurchaseInteractableQuestController::HandleItemPurchased(const ShopCartInteractableItem& line) {
    // Once the list is empty this returns early, so later purchases do not complete the step
    // again.
    if (!_isActive || _remainingItems.Empty()) return;
    _remainingItems.Remove(line.itemConfig);
    if (_remainingItems.Empty() && purchaseStep) purchaseStep->Done();
}

void PurchaseInteractableQuestController::HandleCartCleared() {
    if (!_isActive || _remainingItems.Empty()) return;
    // Items already bought are no longer in the map, so the focus starts over at the first one
    // still needed. After a full purchase the check above returns first and the cart step stays
    // done.
    _currentFocusItem = _remainingItems.begin()->first;
    IsFinishPurchase = false;
    if (addToCartStep && addToCartStep->IsDone()) addToCartStep->ResetStep();
}

void PurchaseInteractableQuestController::HandleStepPurchaseComplete() {
    if (!_isActive) return;
    ShoppingEnvironmentSetup* env = EnvironmentSetup();
    if (!env) return;
    // Goes through the full draw, because _remainingItems has been emptied by the purchases by
    // now.
    for (InteractableItemConfig* item : _itemsToPurchase) {
        IInteractableLoadable* spot = env->GetInteractableLoadable(item);
        if (!spot) continue;
        // The callback holds a reference and not the plain pointer, so a spot destroyed before it
        // is used is ignored.
        engine::Ref<IInteractableLoadable> armed = spot;
        spot->GetUnload([this, armed] {
            if (IInteractableLoadable* s = armed.Get()) HandleLoadItem(s);
        });
        _remainingLoadables.push_back(armed);
    }
}

void PurchaseInteractableQuestController::HandleStepPlaceStart() {
    // Filled spots have left this list, so starting the step again highlights just the ones still
    // open.
    for (auto& spot : _remainingLoadables) {
        if (IInteractableLoadable* s = spot.Get()) s->GetFocus(placeStep);
    }
}

void PurchaseInteractableQuestController::HandleStepPlaceReset() {
    for (auto& spot : _remainingLoadables) {
        if (IInteractableLoadable* s = spot.Get()) s->GetUnfocus();
    }
}

void PurchaseInteractableQuestController::HandleLoadItem(IInteractableLoadable* spot) {
    if (!_isActive || !spot) return;
    auto it = std::find_if(_remainingLoadables.begin(), _remainingLoadables.end(),
                           [spot](const engine::Ref<IInteractableLoadable>& s) { return s.Get() == spot; });
    // A spot that is not part of the quest, or was filled already, is ignored and cannot complete
    // the step.
    if (it == _remainingLoadables.end()) return;
    spot->GetLoad();
    // Must happen before the erase: HandleStepPlaceReset walks the list and could not reach this
    // spot afterwards.
    spot->GetUnfocus();
    _remainingLoadables.erase(it);
    if (_remainingLoadables.empty() && placeStep) placeStep->Done();
}

bool PurchaseInteractableQuestController::CheckCurrentFocusItem(InteractableItemConfig*& out) const {
    // Null, and so false, outside a quest and once everything needed is in the cart.
    out = _currentFocusItem;
    return out != nullptr;
}

bool PurchaseInteractableQuestController::CheckIsItemToPurchase(InteractableItemConfig* item) const {
    // Turns false for an item as soon as it is bought, even while the quest goes on.
    return _isActive && _remainingItems.ContainsKey(item);
}

std::vector<const QuestStepConfig*> PurchaseInteractableQuestController::StepsItCompletes() const {
    std::vector<const QuestStepConfig*> steps;
    for (const QuestStepConfig* step : {addToCartStep, purchaseStep, placeStep}) {
        if (step) steps.push_back(step);
    }
    return steps;
}

void PurchaseInteractableQuestController::Describe(engine::Fields<PurchaseInteractableQuestController>& f) {
    using C = PurchaseInteractableQuestController;
    f("maxPurchaseItemCount", &C::maxPurchaseItemCount)("addToCartStep", &C::addToCartStep);
    f("purchaseStep", &C::purchaseStep)("placeStep", &C::placeStep);
    f.Method("HandleQuestStart", &C::HandleQuestStart);
    f.Method("HandleQuestComplete", &C::HandleQuestComplete);
    f.Method("HandleStepPurchaseComplete", &C::HandleStepPurchaseComplete);
    f.Method("HandleStepPlaceStart", &C::HandleStepPlaceStart);
    f.Method("HandleStepPlaceReset", &C::HandleStepPlaceReset);
}

ENGINE_REGISTER(PurchaseInteractableQuestController);
