/*
 * Checks the small building blocks that interaction is made of. Two compile-time assertions fix
 * the shape of the interfaces, so breaking one stops the build instead of failing a test. The
 * tests then follow a pointer or an event from one end to the other: from a scene object to the
 * interfaces its item implements, from an item's pick or drop through its shared config to a
 * listener, from a collider up the hierarchy to an interactable, and from a highlight or use call
 * to the scene events it raises. The world is the first local in each test, so it is destroyed
 * after the configs and hands declared below it.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "Scripts/Gameplay/Interact/BasicInteractable.h"
#include "Scripts/Gameplay/Interact/InteractableCollider.h"
#include "Scripts/Gameplay/Interact/Interfaces/IBaby.h"
#include "Scripts/Gameplay/Interact/Interfaces/IBabyPlacing.h"
#include "Scripts/Gameplay/Interact/Interfaces/IBreakable.h"
#include "Scripts/Gameplay/Interact/Interfaces/ICanBath.h"
#include "Scripts/Gameplay/Interact/Interfaces/ICanBeWater.h"
#include "Scripts/Gameplay/Interact/Interfaces/ICanChangeDiaper.h"
#include "Scripts/Gameplay/Interact/Interfaces/ICanDig.h"
#include "Scripts/Gameplay/Interact/Interfaces/ICanToast.h"
#include "Scripts/Gameplay/Interact/Interfaces/IChangeClothesContext.h"
#include "Scripts/Gameplay/Interact/Interfaces/ICleanable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IClothesContainer.h"
#include "Scripts/Gameplay/Interact/Interfaces/ICoffeeContainer.h"
#include "Scripts/Gameplay/Interact/Interfaces/IContactable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IContainable.h"
#include "Scripts/Gameplay/Interact/Interfaces/ICookable.h"
#include "Scripts/Gameplay/Interact/Interfaces/ICustomizableItemContext.h"
#include "Scripts/Gameplay/Interact/Interfaces/IDishContainer.h"
#include "Scripts/Gameplay/Interact/Interfaces/IDrinkWaterContainer.h"
#include "Scripts/Gameplay/Interact/Interfaces/IEatable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IEjectable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IElectricityDevice.h"
#include "Scripts/Gameplay/Interact/Interfaces/IExtinguishable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IFillable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IFoodContainer.h"
#include "Scripts/Gameplay/Interact/Interfaces/IGameObject.h"
#include "Scripts/Gameplay/Interact/Interfaces/IHarvestable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IHatchable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IHighlightOverrider.h"
#include "Scripts/Gameplay/Interact/Interfaces/IHittable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IIndicatable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IInteractable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IInteractableContainer.h"
#include "Scripts/Gameplay/Interact/Interfaces/IInteractableLoadable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IInteractableLoadableItem.h"
#include "Scripts/Gameplay/Interact/Interfaces/IKickable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IMicrowaveCookable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IMilkFeed.h"
#include "Scripts/Gameplay/Interact/Interfaces/IMilkPowderContainer.h"
#include "Scripts/Gameplay/Interact/Interfaces/IObjectTargeting.h"
#include "Scripts/Gameplay/Interact/Interfaces/IPetFeedable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IPickable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IPutOnGrill.h"
#include "Scripts/Gameplay/Interact/Interfaces/IPutOnWashingMachine.h"
#include "Scripts/Gameplay/Interact/Interfaces/IRaiseStopView.h"
#include "Scripts/Gameplay/Interact/Interfaces/IRemovable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IShootable.h"
#include "Scripts/Gameplay/Interact/Interfaces/ISlipperySlidable.h"
#include "Scripts/Gameplay/Interact/Interfaces/ISprayerCleanable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IStockable.h"
#include "Scripts/Gameplay/Interact/Interfaces/ISuckPacifier.h"
#include "Scripts/Gameplay/Interact/Interfaces/ISuckable.h"
#include "Scripts/Gameplay/Interact/Interfaces/ITablePlaceable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IThermalCheckable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IToggleable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IViewable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IWashWaterContainer.h"
#include "Scripts/Gameplay/Interact/Interfaces/IWashable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IWateringHandler.h"
#include "Scripts/Gameplay/Interact/PickItemListener.h"
#include "support/PlayerHands.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Every capability is an interface: nothing can be made of it, and an item that implements
// several of them is still one object behind each.
static_assert(std::is_abstract_v<IInteractable> && std::is_abstract_v<IPickable> && std::is_abstract_v<IToggleable> &&
              std::is_abstract_v<ISprayerCleanable> && std::is_abstract_v<IMicrowaveCookable> &&
              std::is_abstract_v<IRaiseStopView> && std::is_abstract_v<IHatchable> && std::is_abstract_v<IStockable>);
// is_base_of also holds for a private or ambiguous base, so this proves the inheritance itself and
// not that a pointer converts implicitly.
static_assert(std::is_base_of_v<IGameObject, IBaby> && std::is_base_of_v<ICleanable, ISprayerCleanable>);

// Looks the item up by interface type on its scene object. The lookups for removing, washing and
// thermal checks go through what the interface returns, which shows that the pointer found is
// usable and leads back to the same object.
TEST(InteractBlocksTest, OneItemAnswersForEveryInterfaceItImplements) {
    test::TestWorld world;
    PickableItemConfig config;
    test::PlayerHands hands;
    auto* toy = hands.MakeItem("Toy", &config);
    SceneObject& obj = toy->Object();
    // The cast matters: with several interface bases, the IPickable part may sit at another
    // address than the item itself, so both sides are compared as IPickable pointers.
    EXPECT_EQ(obj.GetComponent<IPickable>(), static_cast<IPickable*>(toy));
    EXPECT_EQ(obj.GetComponent<IRemovable>()->Context(), &obj);
    EXPECT_EQ(obj.GetComponent<IPutOnWashingMachine>()->Context(), &obj);
    EXPECT_EQ(obj.GetComponent<IThermalCheckable>()->GetThermalStatus(), ThermalStatus::NormalItem);
    // An interface the item does not implement gives null, so a caller has to test the result
    // before using it.
    EXPECT_EQ(obj.GetComponent<IToggleable>(), nullptr);
}

// Items share their config object, and the listener hears them through it: a and b use config, c
// uses other. What decides is which config object an item points to, not the item's name or the
// hand it goes to.
TEST(InteractBlocksTest, PickItemListenerHearsEveryItemOfItsKindWhileEnabled) {
    test::TestWorld world;
    PickableItemConfig config, other;
    test::PlayerHands hands;
    auto* a = hands.MakeItem("A", &config);
    auto* b = hands.MakeItem("B", &config);
    auto* c = hands.MakeItem("C", &other);
    auto* listener = CreateObject("Listener")->AddComponent<PickItemListener>();
    // The config is set while the listener is disabled, so the enabling that follows already finds
    // it in place. Set on a listener that is already enabled, it would come after the moment of
    // enabling.
    listener->SetEnabled(false);
    listener->pickableItemConfig = &config;
    listener->SetEnabled(true);
    int picks = 0, drops = 0;
    listener->onPicked.AddListener(&picks, [&] { ++picks; });
    listener->unUnpicked.AddListener(&drops, [&] { ++drops; });
    Transform* hand = hands.Container(CarryType::RightHandLoose);

    // Picking a makes picks 1, dropping it makes drops 1, picking b makes picks 2, and c adds
    // nothing because its config is another one. Picking c into the hand that b occupies raises no
    // drop for b either, so drops stays at 1.
    a->Pick(hand);
    a->Drop();
    b->Pick(hand);
    c->Pick(hand);
    EXPECT_EQ(picks, 2);
    EXPECT_EQ(drops, 1);
    // The drop of b would have counted a moment ago; with the listener disabled it leaves drops at
    // 1.
    listener->SetEnabled(false);
    b->Drop();
    EXPECT_EQ(drops, 1);
    // A count of zero shows that disabling took the subscription off the config, rather than
    // leaving it there to be ignored. The config is shared by its items and can outlive a
    // listener, so a leftover entry would matter.
    EXPECT_EQ(config.onItemUnpicked.Count(), 0);
}

// The search climbs more than one level: the collider sits on the hand, the arm between has no
// interactable, and the body's component is found two levels up.
TEST(InteractBlocksTest, AnInteractableColliderStandsForTheNearestInteractableAbove) {
    test::TestWorld world;
    SceneObject* baby = CreateObject("Baby");
    auto* body = baby->AddComponent<BasicInteractable>();
    SceneObject* arm = CreateObject("Arm", &baby->GetTransform());
    SceneObject* hand = CreateObject("Hand", &arm->GetTransform());
    auto* collider = hand->AddComponent<InteractableCollider>();
    // The parent is already known when AddComponent returns, with no world step between, so here
    // the hierarchy and the body's component are built before the collider is added.
    EXPECT_EQ(collider->ParentInteractable.Get(), static_cast<IInteractable*>(body));
    SceneObject* lonely = CreateObject("Lonely");
    // With no interactable above it, the collider keeps a null parent instead of failing, so code
    // that follows this reference must expect null.
    EXPECT_EQ(lonely->AddComponent<InteractableCollider>()->ParentInteractable.Get(), nullptr);
}

TEST(InteractBlocksTest, BasicInteractableRaisesItsSceneEvents) {
    test::TestWorld world;
    SceneObject* obj = CreateObject("Spot");
    auto* spot = obj->AddComponent<BasicInteractable>();
    auto* outline = obj->AddComponent<Outline>();
    spot->highlight = outline;
    InteractData data;
    std::vector<std::string> events;
    // The pointer is compared, so "use" is recorded when the very InteractData given to Interact
    // arrives, and "?" for another one.
    spot->onInteract.AddListener(&events, [&](InteractData* d) { events.push_back(d == &data ? "use" : "?"); });
    spot->onFocus.AddListener(&events, [&] { events.push_back("focus"); });
    spot->onLoseFocus.AddListener(&events, [&] { events.push_back("lose"); });

    // Highlight takes this pointer by reference and fills it in: it starts null and holds the
    // spot's own outline afterwards, even once the highlight is off again.
    Outline* effect = nullptr;
    spot->Highlight(true, effect);
    spot->Interact(&data);
    spot->Highlight(false, effect);
    EXPECT_EQ(events, (std::vector<std::string>{"focus", "use", "lose"}));
    EXPECT_EQ(effect, outline);
    // Losing the highlight disables the outline component but leaves it on the object, ready for
    // the next focus.
    EXPECT_FALSE(outline->Enabled());
    // The flag alone is enough to refuse: the data passed is the same that was used successfully
    // above.
    spot->canInteract = false;
    EXPECT_FALSE(spot->CanInteract(&data));
}

}  // namespace
