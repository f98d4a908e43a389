/*
 * Checks that quest spots, pick listeners and HUD markers follow the quest's progress. The fixture
 * builds one spot for step A and one for step D, whose interaction events finish their steps, and
 * then adds the quest that orders them. Tests act through the player's hands or finish a step
 * directly, then look at what became usable, done or marked. Since D waits for A, finishing A is
 * what opens everything tied to D.
 */
#include <gtest/gtest.h>

#include "Scripts/Gameplay/Interact/PickItemListener.h"
#include "Scripts/Gameplay/Interact/QuestItem.h"
#include "Scripts/UI/Indicators/Indicator.h"
#include "Scripts/UI/Indicators/IndicatorTarget.h"
#include "Scripts/UI/Indicators/TargetIndicatorManager.h"
#include "engine/physics/BoxCollider.h"
#include "game/Scripts/Quests/QuestFixture.h"
#include "support/PlayerHands.h"

using namespace engine;

namespace {

// Quest P waits on step A, then D. A spot for A asks for a bottle and takes it; a spot for D asks
// for nothing.
class QuestItemTest : public quest_test::QuestFixture {
protected:
    QuestItemTest() {
        hands = std::make_unique<test::PlayerHands>();
        bottleKind.itemId = "milk_bottle";
        toyKind.itemId = "toy_car";
        a = MakeSpot("Baby", Step("A"));
        // The spot keeps a pointer to the fixture's own config, so the config has to live as long
        // as the spot uses it.
        a->requiredItem = &bottleKind;
        a->takeCarriedItem = true;
        d = MakeSpot("Tap", Step("D"));
        // MakeSpot puts every spot at the same place, so this one is moved aside to leave A's spot
        // alone in front of the player.
        d->GetTransform().SetPosition({1.5f, 1, 2});
        manager->AddQuest(Quest("P"), true);
    }
    QuestItem* MakeSpot(const std::string& name, QuestStepConfig* step) {
        SceneObject* obj = CreateObject(name);
        // Kept inactive until the step and the listener are set, so the spot does not come up half
        // configured.
        obj->SetActive(false);
        obj->layer = 9;
        obj->GetTransform().SetPosition({0, 1, 2});
        obj->AddComponent<BoxCollider>()->size = {0.4f, 0.4f, 0.4f};
        auto* spot = obj->AddComponent<QuestItem>();
        spot->step = step;
        spot->onInteract.AddListener(this, [step] { step->Done(); });
        obj->SetActive(true);
        return spot;
    }

    std::unique_ptr<test::PlayerHands> hands;
    PickableItemConfig bottleKind, toyKind;
    QuestItem* a = nullptr;
    QuestItem* d = nullptr;
};

TEST_F(QuestItemTest, ASpotIsUsableOnlyWhileItsStepIsWantedAndTheAskedItemIsCarried) {
    InteractData& data = hands->data;
    EXPECT_FALSE(a->CanInteract(&data));  // empty hands
    EXPECT_FALSE(d->CanInteract(&data));  // D waits for A
    auto* toy = hands->MakeItem("Toy", &toyKind, {0, 1, 6});
    toy->Pick(hands->Container(CarryType::RightHandLoose));
    data.SetCarryingItem(toy, true);
    EXPECT_FALSE(a->CanInteract(&data));  // the wrong kind
    // The toy has to leave the hand before the bottle can be the carried item.
    hands->hands->ForceReleaseOnHandItem(false);

    auto* bottle = hands->MakeItem("Bottle", &bottleKind, {0, 1, 6});
    // Taken while the bottle exists, because the spot consumes it and a raw pointer could not tell
    // afterwards whether it is still alive.
    const Ref<BasePickableItem> bottleRef(bottle);
    hands->hands->ForceHoldItem(bottle, true);
    EXPECT_TRUE(a->CanInteract(&data));
    world->Step();
    // The step lets the focus settle on A's spot; without that focus, TryInteract would not act on
    // it.
    ASSERT_EQ(data.FocusingItem(), a);
    hands->hands->TryInteract();

    EXPECT_TRUE(Step("A")->IsDone());
    EXPECT_EQ(data.CarryingItem(), nullptr);
    world->Step();
    // The hand is empty right after the interaction, but the bottle's end is checked only after
    // another step.
    EXPECT_FALSE(IsAlive(bottleRef));
    EXPECT_FALSE(a->CanInteract(&data));
    EXPECT_TRUE(d->CanInteract(&data));
}

TEST_F(QuestItemTest, APickListenerFinishesAPickStepOnlyWhileItIsWanted) {
    SceneObject* obj = CreateObject("Toy pick step");
    obj->SetActive(false);
    auto* pickStep = obj->AddComponent<QuestItem>();
    pickStep->step = Step("D");
    pickStep->onInteract.AddListener(this, [this] { Step("D")->Done(); });
    auto* listener = obj->AddComponent<PickItemListener>();
    listener->pickableItemConfig = &toyKind;
    // Goes through TryDone, not straight to Done, so a pick made while D is still waiting leaves
    // the step unfinished.
    listener->onPicked.AddListener(this, [pickStep] { pickStep->TryDone(); });
    obj->SetActive(true);

    auto* toy = hands->MakeItem("Toy", &toyKind, {0, 1, 6});
    toy->Interact(&hands->data);
    hands->hands->TryPickCurrentCarryingItem();
    EXPECT_FALSE(Step("D")->IsDone());  // the quest waits on A first

    // Dropped so that the same toy can be picked a second time, now with D wanted.
    hands->hands->TryDropItem(true);
    Step("A")->Done();
    toy->Interact(&hands->data);
    hands->hands->TryPickCurrentCarryingItem();
    EXPECT_TRUE(Step("D")->IsDone());
}

TEST_F(QuestItemTest, ASpotPointsTheHudAtItselfExactlyWhileItsStepIsWanted) {
    world->Build(std::string(R"({"name": "WorldIndicators", "components": [{"type": "UiRect"}, {"type": "UiCanvas"},
        {"type": "UiGroup"}, {"type": "TargetIndicatorManager"}]})"));
    SceneObject* proto = CreateObject("Marker");
    // The marker object only serves as a template, so it is kept inactive.
    proto->SetActive(false);
    proto->AddComponent<UiRect>();
    auto* marker = d->Object().AddComponent<IndicatorTarget>();
    marker->indicatorTemplate = proto->AddComponent<Indicator>();
    d->indicator = marker;

    world->Step();
    EXPECT_EQ(marker->CurrentIndicator(), nullptr);  // D waits for A
    Step("A")->Done();
    world->Step();
    ASSERT_NE(marker->CurrentIndicator(), nullptr);
    EXPECT_EQ(marker->stepConfig, Step("D"));
    Step("D")->Done();
    world->Step();
    EXPECT_EQ(marker->CurrentIndicator(), nullptr);
    // The marker has to let go of the step as well as its indicator once the step is done.
    EXPECT_EQ(marker->stepConfig, nullptr);
}

}  // namespace
