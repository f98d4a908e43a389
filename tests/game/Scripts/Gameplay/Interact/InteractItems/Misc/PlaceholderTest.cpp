/*
 * Exercises the spots where a delivered parcel's items are put down, with a parcel double that
 * answers which kinds it holds and logs each unload with its game time. A spot asked through
 * GetUnload hides its loadable items until they are placed. Interact, made while the parcel is
 * carried, brings them back, reports the loadable ones to the parcel and fires the callback given
 * to GetUnload. A single spot, a group of loadable items and a group of plain objects go through
 * that same order of calls. The last test stands apart and covers InteractableTemplate, whose
 * answers come from its listeners.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Scripts/Config/InteractableItemConfig.h"
#include "Scripts/Gameplay/Interact/InteractItems/Misc/InteractableGroupPlaceholder.h"
#include "Scripts/Gameplay/Interact/InteractItems/Misc/InteractablePlaceholder.h"
#include "Scripts/Gameplay/Interact/InteractItems/Misc/InteractableTemplate.h"
#include "Scripts/Gameplay/Interact/InteractItems/Misc/ItemPreview.h"
#include "Scripts/Gameplay/Interact/Interfaces/IInteractableContainer.h"
#include "engine/core/Time.h"
#include "support/PlayerHands.h"
#include "support/TestWorld.h"

using engine::Vec3;

namespace {

// The delivered parcel: it holds some kinds of item, and keeps when it was asked to unload which.
class TestParcel : public BasicPickableItem, public IInteractableContainer {
public:
    std::set<InteractableItemConfig*> holds;
    struct Unloaded {
        IInteractableLoadableItem* item;
        double at;
    };
    // Kept in call order, so an index here can be matched with the order in which a spot brings
    // its items out.
    std::vector<Unloaded> unloads;

    bool CheckContains(InteractableItemConfig* itemConfig) override { return holds.count(itemConfig) > 0; }
    // Nothing is taken out of holds, so the parcel still passes CheckContains after an unload. The
    // replay in the group test depends on that.
    void Unload(IInteractableLoadableItem* item) override { unloads.push_back({item, engine::Time::GameTime()}); }
};

class PlaceholderTest : public ::testing::Test {
protected:
    PlaceholderTest() {
        parcel = hands.MakeItem<TestParcel>("Parcel", &parcelKind);
        // The spots of this fixture's tests all ask for lamps, so the parcel suits them by
        // default. A test that needs a refusal swaps the set.
        parcel->holds = {&lamps};
    }
    engine::SceneObject* Preview(engine::SceneObject& spot) {
        auto* p = engine::CreateObject("Preview", &spot.GetTransform());
        p->AddComponent<ItemPreview>();
        return p;
    }
    void Carry(IPickable* item) { hands.data.SetCarryingItem(item, true); }

    test::TestWorld world;
    test::PlayerHands hands;
    PickableItemConfig parcelKind, lampKind;
    // The parcel tells kinds apart by address, so two default-constructed configs are enough to be
    // different kinds.
    InteractableItemConfig lamps, sofas;
    TestParcel* parcel;
};

TEST_F(PlaceholderTest, ASpotShowsItsPreviewWhileOwedAndTakesTheItemFromTheParcel) {
    auto* spotObject = engine::CreateObject("Lamp spot");
    // The object stays inactive until itemConfig, target and preview are set, so that its
    // activation finds the spot fully wired.
    spotObject->SetActive(false);
    auto* spot = spotObject->AddComponent<InteractablePlaceholder>();
    spot->itemConfig = &lamps;
    auto* lamp = hands.MakeItem("Lamp", &lampKind, {5, 0, 5});
    spot->target = static_cast<IInteractable*>(lamp);
    engine::SceneObject* preview = Preview(*spotObject);
    spot->preview = preview->GetComponent<ItemPreview>();
    spotObject->SetActive(true);
    world.Step();
    EXPECT_TRUE(lamp->Object().ActiveSelf());  // full until a quest asks for the item
    EXPECT_FALSE(preview->ActiveSelf());

    int placed = 0;
    spot->GetUnload([&] { ++placed; });
    EXPECT_FALSE(lamp->Object().ActiveSelf());
    EXPECT_TRUE(preview->ActiveSelf());

    // Nothing in the hands, or a parcel without the item: not usable.
    EXPECT_FALSE(spot->CanInteract(&hands.data));
    // The parcel is in the hands but answers false for lamps, which alone must refuse the use.
    // Changing the set back without carrying anew shows that the spot asks the parcel at each
    // CanInteract.
    parcel->holds = {&sofas};
    Carry(parcel);
    EXPECT_FALSE(spot->CanInteract(&hands.data));
    parcel->holds = {&lamps};
    ASSERT_TRUE(spot->CanInteract(&hands.data));

    spot->Interact(&hands.data);
    EXPECT_TRUE(lamp->Object().ActiveSelf());
    EXPECT_FALSE(preview->ActiveSelf());
    ASSERT_EQ(parcel->unloads.size(), 1u);
    // The cast picks the item's loadable interface, the pointer type the parcel logged, so both
    // sides compare as the same type.
    EXPECT_EQ(parcel->unloads[0].item, static_cast<IInteractableLoadableItem*>(lamp));
    EXPECT_EQ(placed, 1);
}

TEST_F(PlaceholderTest, AGroupSpotBringsLoadableItemsOutAFifthOfASecondApartThenCallsBackOnce) {
    auto* spotObject = engine::CreateObject("Cups spot");
    spotObject->SetActive(false);
    auto* spot = spotObject->AddComponent<InteractableGroupPlaceholder>();
    spot->itemConfig = &lamps;
    std::vector<BasicPickableItem*> items;
    for (int i = 0; i < 3; ++i) {
        auto* item = hands.MakeItem("Cup " + std::to_string(i), &lampKind, {float(i), 0, 4});
        auto* root = engine::CreateObject("Point " + std::to_string(i), &spotObject->GetTransform());
        // Each entry pairs an item's object with the point it belongs to, and the order of entries
        // is the order of unloading checked below.
        spot->itemPointList.push_back({&item->Object(), root});
        items.push_back(item);
    }
    engine::SceneObject* preview = Preview(*spotObject);
    spot->preview = preview->GetComponent<ItemPreview>();
    spotObject->SetActive(true);
    world.Step();
    ASSERT_TRUE(spot->ValidateTargets());

    int placed = 0;
    spot->GetUnload([&] { ++placed; });
    for (auto* item : items) EXPECT_FALSE(item->Object().ActiveSelf());
    Carry(parcel);
    spot->Interact(&hands.data);
    EXPECT_FALSE(preview->ActiveSelf());
    ASSERT_EQ(parcel->unloads.size(), 1u);  // the first at once
    EXPECT_TRUE(items[0]->Object().ActiveSelf());
    EXPECT_FALSE(items[1]->Object().ActiveSelf());
    // With 0.2 s between items the three fall due at 0, 0.2 and 0.4 s, so 0.7 s leaves room for
    // the last one and the callback.
    world.StepSeconds(0.7);
    ASSERT_EQ(parcel->unloads.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(parcel->unloads[i].item, static_cast<IInteractableLoadableItem*>(items[i]));
        if (i > 0) {
            // Game time advances in steps, so a gap can miss 0.2 s by part of one; gaps from 0.179
            // to 0.221 s pass.
            EXPECT_NEAR(parcel->unloads[i].at - parcel->unloads[i - 1].at, 0.2, 0.021);
        }
    }
    EXPECT_EQ(placed, 1);

    // Used again while the parcel is still carried: the placement replays; a cleared callback stays quiet.
    spot->GetLoad();
    // Three more unloads join the first three, giving 6, while placed stays at 1 because GetLoad
    // dropped the callback.
    spot->Interact(&hands.data);
    world.StepSeconds(0.7);
    EXPECT_EQ(parcel->unloads.size(), 6u);
    EXPECT_EQ(placed, 1);
}

TEST_F(PlaceholderTest, AGroupSpotOfPlainObjectsSnapsThemAllInTheSameFrame) {
    auto* spotObject = engine::CreateObject("Plates spot");
    spotObject->GetTransform().SetPosition({3, 0, 3});
    auto* spot = spotObject->AddComponent<InteractableGroupPlaceholder>();
    spot->itemConfig = &lamps;
    std::vector<engine::SceneObject*> plates;
    for (int i = 0; i < 3; ++i) {
        auto* plate = engine::CreateObject("Plate " + std::to_string(i));
        auto* root = engine::CreateObject("Point " + std::to_string(i), &spotObject->GetTransform());
        // The points are offset from the spot at (3, 0, 3), so the plate with i = 2 must end at
        // (3.6, 0.8, 3) in the world.
        root->GetTransform().SetLocalPosition({0.3f * float(i), 0.8f, 0});
        spot->itemPointList.push_back({plate, root});
        plates.push_back(plate);
    }
    int placed = 0;
    spot->GetUnload([&] { ++placed; });
    Carry(parcel);
    spot->Interact(&hands.data);
    // No time is stepped between Interact and these checks, so a delayed placement would fail
    // here.
    EXPECT_EQ(placed, 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(plates[i]->ActiveSelf());
        test::ExpectNear(plates[i]->GetTransform().Position(), {3 + 0.3f * float(i), 0.8f, 3});
    }
    // Plain objects have no loadable item to hand over, so the parcel hears nothing even though it
    // was carried.
    EXPECT_TRUE(parcel->unloads.empty());
}

TEST(InteractableTemplateTest, UsableWithoutCheckListenersAndAsTheLastAnswerSays) {
    test::TestWorld world;
    auto* t = engine::CreateObject("Wired")->AddComponent<InteractableTemplate>();
    EXPECT_TRUE(t->CanInteract(nullptr));
    int focus = 0, uses = 0;
    t->onFocus.AddListener(&focus, [&] { ++focus; });
    t->onInteract.AddListener(&uses, [&] { ++uses; });
    // Any non-null address serves, since the test only checks that Highlight sets the pointer to
    // null. It must not be dereferenced, as no Outline lives there.
    engine::Outline* effect = reinterpret_cast<engine::Outline*>(&focus);
    t->Highlight(true, effect);
    EXPECT_EQ(effect, nullptr);
    EXPECT_EQ(focus, 1);
    t->Interact(nullptr);
    EXPECT_EQ(uses, 1);

    int a = 0, b = 0;
    // The addresses of a and b are just keys that identify the listeners, so that RemoveListener
    // can find one; their values are not read.
    t->onCheckInteractable.AddListener(&a, [](const std::function<void(bool)>& answer) { answer(false); });
    EXPECT_FALSE(t->CanInteract(nullptr));
    t->onCheckInteractable.AddListener(&b, [](const std::function<void(bool)>& answer) { answer(true); });
    EXPECT_TRUE(t->CanInteract(nullptr));  // the last to answer decides
    t->onCheckInteractable.RemoveListener(&b);
    // With b silent, the false from the first listener is the last answer given, so the result
    // goes back to false.
    t->onCheckInteractable.AddListener(&b, [](const std::function<void(bool)>&) {});  // silent: no say
    EXPECT_FALSE(t->CanInteract(nullptr));
}

}  // namespace
