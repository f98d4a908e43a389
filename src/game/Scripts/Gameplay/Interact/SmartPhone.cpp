/*
 * Runs the phone through a round trip: Pick marks the quest step done and shows the shop, closing
 * the shop calls HandleCloseShop, and a routine then releases the phone, sends it home and resets
 * the step. Separately, the shop's delivery event starts DisplayDelivery, which lights an
 * indicator and schedules its switching off. The interact data stored by Interact is what the
 * later routine uses to find the player.
 */
#include "Scripts/Gameplay/Interact/SmartPhone.h"

#include "Scripts/Gameplay/Interact/AutoComeBackRoot.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "Scripts/Gameplay/Shop/ShoppingController.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "Scripts/UI/Indicators/DeliveryIndicatorTarget.h"
#include "Scripts/UI/Panels/PopupOnlineShopping.h"
#include "Scripts/Utils/Yielders.h"
#include "engine/content/Fields.h"

void SmartPhone::OnStart() {
    if (ShoppingController* shop = ShoppingController::Instance()) {
        _deliveryListener = shop->OnGoodsDelivery.Connect(this, &SmartPhone::DisplayDelivery);
    }
}

void SmartPhone::OnDestroy() {
    _deliveryListener = engine::Connection();
    BasePickableItem::OnDestroy();
}

void SmartPhone::Interact(InteractData* interactData) {
    // Kept because the put-back runs later and receives no interact data of its own.
    _interactData = interactData;
    BasePickableItem::Interact(interactData);
}

void SmartPhone::Pick(engine::Transform* parent) {
    BasePickableItem::Pick(parent);
    if (pickUpPhoneStep) pickUpPhoneStep->Done();
    // The shop may close after the phone is gone, so the callback holds a checked reference
    // instead of a bare pointer.
    engine::Ref<SmartPhone> self = this;
    PopupOnlineShopping::Show(std::function<void()>([self] {
        if (SmartPhone* phone = self.Get()) phone->HandleCloseShop();
    }));
}

void SmartPhone::Unpick() {
    BasePickableItem::Unpick();
    // Undoes the Done from Pick, so the step can be completed again by the next pick.
    if (pickUpPhoneStep) pickUpPhoneStep->ResetStep();
}

bool SmartPhone::TryUse(InteractUse use, InteractData* interactData) {
    if (use != InteractUse::UseSecondary) return BasePickableItem::TryUse(use, interactData);
    Player* player = interactData ? interactData->GetPlayer() : nullptr;
    if (PlayerInteract* hands = player ? player->Interact.Get() : nullptr) hands->TryUsePhone();
    // Counts as handled even when no hands were found, so the use does not go on to the base item.
    return true;
}

void SmartPhone::HandleCloseShop() { engine::StartRoutine(this, PutBackAfterFrame()); }

engine::Routine SmartPhone::PutBackAfterFrame() {
    // Waiting lets the closing callback return before the hands are changed.
    co_await Yielders::EndOffFrame;
    Player* player = _interactData ? _interactData->GetPlayer() : nullptr;
    // Without stored interact data, or when it names no player, the single player instance is
    // used.
    if (!player && Player::HasInstance()) player = Player::Instance();
    PlayerInteract* hands = player ? player->Interact.Get() : nullptr;
    // Only the phone leaves the hands: something else taken meanwhile stays.
    InteractData* data = hands ? hands->interactData : nullptr;
    if (data && data->CarryingItem() == static_cast<IPickable*>(this)) hands->ForceReleaseOnHandItem(false);
    // Going home and resetting the step do not depend on the release above: both happen even if
    // the hands hold something else.
    if (AutoComeBackRoot* home = autoComeBackRoot.Get()) home->ComeBackRoot();
    if (pickUpPhoneStep) pickUpPhoneStep->ResetStep();
}

void SmartPhone::DisplayDelivery(float seconds) {
    DeliveryIndicatorTarget* target = indicatorTarget.Get();
    if (!target) return;
    target->SetIndicator(true);
    target->InitTime(seconds);
    // A new delivery replaces the running countdown. If 10 seconds remain and one of 30 arrives,
    // the old routine would otherwise hide the indicator after 10.
    engine::StopRoutine(_hideIndicator);
    _hideIndicator = engine::StartRoutine(this, HideIndicatorAfter(seconds));
}

engine::Routine SmartPhone::HideIndicatorAfter(float seconds) {
    co_await Yielders::Get(seconds);
    if (DeliveryIndicatorTarget* target = indicatorTarget.Get()) target->SetIndicator(false);
}

std::vector<const QuestStepConfig*> SmartPhone::StepsItCompletes() const {
    std::vector<const QuestStepConfig*> steps;
    // An unset step is left out, so the result may be empty but holds no null.
    for (const QuestStepConfig* step : {pickUpPhoneStep}) {
        if (step) steps.push_back(step);
    }
    return steps;
}

void SmartPhone::Describe(engine::Fields<SmartPhone>& f) {
    f.Inherit<BasePickableItem>();
    f("autoComeBackRoot", &SmartPhone::autoComeBackRoot)("pickUpPhoneStep", &SmartPhone::pickUpPhoneStep);
    f("indicatorTarget", &SmartPhone::indicatorTarget);
    f.Method("HandleCloseShop", &SmartPhone::HandleCloseShop);
}

ENGINE_REGISTER(SmartPhone);
