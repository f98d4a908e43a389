#pragma once
#include <vector>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Gameplay/Shop/ShopCartItem.h"
#include "engine/content/LocalizedString.h"
#include "engine/routine/Routine.h"

class IInteractableLoadable;
class InteractableItemPackage;
class InteractableItemConfig;

// The house's side of the shop: the one parcel, where it is left, the delivery notice and the
// spots the bought items belong on.
class ShoppingEnvironmentSetup : public QLMonoBehaviour {
public:
    static constexpr float kDeliverySeconds = 10;
    static constexpr float kNoticeSeconds = 2;

    engine::Ref<engine::SceneObject> deliveryPoint;
    engine::Ref<InteractableItemPackage> interactableItemPackage;
    engine::LocalizedString goodDeliveringLs;
    // Every delivery spot of the house.
    std::vector<engine::Ref<IInteractableLoadable>> loadables;

    void AddItemsToPackage(const std::vector<ShopCartInteractableItem>& cart);
    // Starts the delivery; one already on its way starts over.
    void SendInteractablePackage();
    // The parcel stands at the delivery point, delivered.
    void ShowInteractableItemPackage();
    void HideInteractableItemPackage();
    // The parcel is emptied, taken back under this object and hidden.
    void ReturnInteractablePackage();
    // The first spot that takes the item, or null.
    IInteractableLoadable* GetInteractableLoadable(InteractableItemConfig* item);
    bool IsDelivering() const { return engine::IsRoutineRunning(_deliveryCrt); }

    void OnCreate() override;
    static void Describe(engine::Fields<ShoppingEnvironmentSetup>& f);

private:
    engine::Routine DeliveryPackage();

    engine::RoutineHandle _deliveryCrt;
};
