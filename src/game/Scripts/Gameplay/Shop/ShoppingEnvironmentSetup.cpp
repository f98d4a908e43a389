/*
 * Fills, delivers and takes back the single parcel, and finds the spot an item belongs on. The
 * parcel starts hidden; a send starts a routine that announces the delivery, waits, then shows the
 * parcel at the delivery point. Lines can be added without sending, so several orders may share
 * one delivery. The routine's handle is the state that ties a send to the one before it.
 */
#include "Scripts/Gameplay/Shop/ShoppingEnvironmentSetup.h"

#include "Scripts/Audio/AudioAssistant.h"
#include "Scripts/Gameplay/Interact/Interfaces/IInteractableLoadable.h"
#include "Scripts/Gameplay/Shop/InteractableItemPackage.h"
#include "Scripts/Gameplay/Shop/ShoppingController.h"
#include "Scripts/UI/Panels/PopupNotification.h"
#include "Scripts/Utils/Yielders.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"

void ShoppingEnvironmentSetup::OnCreate() { HideInteractableItemPackage(); }

void ShoppingEnvironmentSetup::AddItemsToPackage(const std::vector<ShopCartInteractableItem>& cart) {
    if (InteractableItemPackage* package = interactableItemPackage.Get()) package->AddItems(cart);
}

void ShoppingEnvironmentSetup::SendInteractablePackage() {
    // Stopping the old routine keeps a single delivery alive. With the 10 second wait, a second
    // send at second 4 moves the arrival from second 10 to second 14, and the notice and the relay
    // are raised again.
    engine::StopRoutine(_deliveryCrt);
    _deliveryCrt = engine::StartRoutine(this, DeliveryPackage());
}

engine::Routine ShoppingEnvironmentSetup::DeliveryPackage() {
    PopupNotification::Show(goodDeliveringLs.Get(), kNoticeSeconds);
    engine::Log::Info("shop: parcel on its way");
    // Listeners get the same constant the routine waits for below, so a countdown started from it
    // matches the arrival.
    if (ShoppingController* shop = ShoppingController::Instance()) shop->OnGoodsDelivery.Invoke(kDeliverySeconds);
    co_await Yielders::Get(kDeliverySeconds);
    ShowInteractableItemPackage();
    AudioAssistant::Shot(TypeSound::GoodsDelivered);
    engine::Log::Info("shop: parcel delivered");
}

void ShoppingEnvironmentSetup::ShowInteractableItemPackage() {
    InteractableItemPackage* package = interactableItemPackage.Get();
    if (!package) return;
    package->Object().SetActive(true);
    package->GetDelivered();
    engine::Transform& t = package->GetTransform();
    t.SetParent(&GetTransform(), true);
    // The point's world pose is applied after the reparenting. With no point set, the parcel is
    // still shown and delivered, only not moved there.
    if (engine::SceneObject* point = deliveryPoint.Get()) {
        t.SetPositionAndRotation(point->GetTransform().Position(), point->GetTransform().Rotation());
    }
}

void ShoppingEnvironmentSetup::HideInteractableItemPackage() {
    if (InteractableItemPackage* package = interactableItemPackage.Get()) package->Object().SetActive(false);
}

void ShoppingEnvironmentSetup::ReturnInteractablePackage() {
    InteractableItemPackage* package = interactableItemPackage.Get();
    if (!package) return;
    package->ClearItems();
    package->GetTransform().SetParent(&GetTransform(), true);
    HideInteractableItemPackage();
}

IInteractableLoadable* ShoppingEnvironmentSetup::GetInteractableLoadable(InteractableItemConfig* item) {
    // A null item must stop here, otherwise it would match a spot that has no target item.
    if (!item) return nullptr;
    for (auto& spot : loadables) {
        IInteractableLoadable* s = spot.Get();
        // Compares config pointers, not contents; when two spots take the same item, the earlier
        // one in the list wins.
        if (s && s->TargetItemConfig() == item) return s;
    }
    return nullptr;
}

void ShoppingEnvironmentSetup::Describe(engine::Fields<ShoppingEnvironmentSetup>& f) {
    using C = ShoppingEnvironmentSetup;
    f("deliveryPoint", &C::deliveryPoint)("interactableItemPackage", &C::interactableItemPackage);
    f("goodDeliveringLs", &C::goodDeliveringLs)("loadables", &C::loadables);
    f.Method("SendInteractablePackage", &C::SendInteractablePackage);
    f.Method("ReturnInteractablePackage", &C::ReturnInteractablePackage);
}

ENGINE_REGISTER(ShoppingEnvironmentSetup);
