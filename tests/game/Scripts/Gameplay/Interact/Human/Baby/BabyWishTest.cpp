/*
 * Follows the baby's wishes from start to end: a toy that is chosen, marked, found, brought and
 * played with, sleep in the cradle, the bath in the tub, and the bubbles that show what is wanted.
 * ToyWish adds a house with four toys and the missing-toy controller to the rig, and
 * SleepAndPlaces adds places to lay the baby in. A toy wish is spread over the wish, the toy, its
 * wrapper and two quest steps, so the tests check that they change together, both when the toy is
 * given and when a new wish replaces the old one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/AutoComeBackRoot.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyCradle.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyMissingToyController.h"
#include "Scripts/Gameplay/Interact/InteractItems/Bath/Bathtub.h"
#include "Scripts/Gameplay/Interact/InteractItems/Toy/BasicToy.h"
#include "engine/ui/UiImage.h"
#include "support/BabyRig.h"

using namespace engine;

namespace {

// The rig's baby in a house with its four toys, each with a home spot, and the missing-toy
// controller with its wrapper and outline.
class ToyWish : public ::testing::Test, protected test::BabyRig {
protected:
    // Wires the controller to its wrapper, outline and find step before the house gets it, then
    // fills the house with toys and runs one world step, so each test begins with everything in
    // place.
    ToyWish() {
        house = CreateObject("House")->AddComponent<HouseManager>();
        house->Player = hands.player;
        SceneObject* missingObject = CreateObject("Missing toy");
        missing = missingObject->AddComponent<BabyMissingToyController>();
        wrapper = CreateObject("Wrapper");
        missing->MissingToyWrapper = wrapper;
        missing->highlight = wrapper->AddComponent<Outline>();
        missing->findToyStep = &findStep;
        house->BabyMissingController = missing;
        // Spaces the toys and homes one unit apart, at x = 3, 4, 5 and 6, so a toy sent to the
        // wrong home fails the position check.
        float x = 3;
        for (ToyType type : {ToyType::Airplane, ToyType::StackRing, ToyType::Binoculars, ToyType::PinWheel}) {
            SceneObject* home = CreateObject(std::string("Home ") + EnumName(type));
            // Each home is also turned differently, by 120, 160, 200 and 240 degrees.
            home->GetTransform().SetPositionAndRotation({x, 0.5f, 4}, EulerToQuat({0, 40 * x, 0}));
            auto* toy = hands.MakeItem<BasicToy>(std::string("Toy ") + EnumName(type), &config, {x, 0.2f, 2});
            toy->toyType = type;
            // Switched off while the come-back component gets its root, and on again only when
            // both fields are set, so it does not start without a home.
            toy->Object().SetActive(false);
            auto* comeBack = toy->Object().AddComponent<AutoComeBackRoot>();
            comeBack->assignRootInEditor = true;
            comeBack->root = home;
            toy->Object().SetActive(true);
            house->BasicToys.Set(type, toy);
            // Toy and home are added in the same pass, so equal indexes belong together. HomeOf
            // depends on this.
            toys.push_back(toy);
            homes.push_back(home);
            x += 1;
        }
        game.world.Step();
    }

    // Finds the home by the toy's index and gives null for a toy that is not one of the four. The
    // callers use the result at once, so they must pass a toy of this house.
    SceneObject* HomeOf(BasicToy* toy) {
        for (size_t i = 0; i < toys.size(); ++i)
            if (toys[i] == toy) return homes[i];
        return nullptr;
    }

    HouseManager* house = nullptr;
    BabyMissingToyController* missing = nullptr;
    SceneObject* wrapper = nullptr;
    std::vector<BasicToy*> toys;
    std::vector<SceneObject*> homes;
};

TEST_F(ToyWish, TheWantedToyIsNeverTheOneInTheHands) {
    for (BasicToy* carried : toys) {
        Carry(carried);
        // One wish could miss the carried toy by luck. An even pick among all four that ignored
        // the hands would miss it 25 times in a row in fewer than one run in a thousand, since
        // 0.75 to the power of 25 is about 0.0008.
        for (int i = 0; i < 25; ++i) {
            wish->StartWantToy();
            ASSERT_NE(wish->WantedToy(), nullptr);
            EXPECT_NE(wish->WantedToy(), carried) << EnumName(carried->toyType);
            EXPECT_EQ(wish->WantToy, wish->WantedToy()->toyType);
            missing->Clear();
        }
        // Empties the hands before the next toy is lifted.
        hands.hands->TryDropItem(true);
        game.world.Step();
    }
}

// Walks through one whole episode on a single baby. The order matters, since each part starts from
// the state that the last one left.
TEST_F(ToyWish, TheWishMarksTheToyAtHomeAndFindingDroppingAndGivingItMoveTheSteps) {
    int wanted = 0, got = 0, stopped = 0;
    // The counters show that each event is sent, and the checks for exactly one show that it is
    // not sent twice.
    wish->onWantToy.AddListener(this, [&] { ++wanted; });
    wish->onGetToy.AddListener(this, [&] { ++got; });
    wish->onStopPlayingToy.AddListener(this, [&] { ++stopped; });
    wish->StartWantToy();
    BasicToy* toy = wish->WantedToy();
    ASSERT_NE(toy, nullptr);
    EXPECT_EQ(wanted, 1);
    EXPECT_TRUE(wish->IsWantingToy);
    EXPECT_TRUE(toy->IsInQuest);
    // The come-back component is off for as long as the toy is marked, and on again once the toy
    // has been given.
    EXPECT_FALSE(toy->GetComponent<AutoComeBackRoot>()->Enabled());
    // At its home spot, under the marking wrapper; the baby cries for it and the bubble shows it.
    EXPECT_EQ(toy->GetTransform().Parent(), &wrapper->GetTransform());
    // The toy hangs under the wrapper but stands at its home. For the StackRing that is (4, 0.5,
    // 4).
    test::ExpectNear(toy->GetTransform().Position(), HomeOf(toy)->GetTransform().Position());
    baby->SetBabyPosture(BabyPosture::Sitting);
    EXPECT_EQ(Clip(), anim->sitCry.clip);
    // The chosen toy is not fixed, and the bubble table below shows that PinWheel has no sprite in
    // the rig, so the icon is compared only when there is one.
    if (const std::string* sprite = bubbles->toySprites.Find(toy->toyType)) {
        EXPECT_EQ(bubbles->sittingMindBubble->iconImg->sprite, *sprite);
    }
    EXPECT_TRUE(bubbles->IsBubbling());

    Carry(toy);
    EXPECT_TRUE(findStep.IsDone());
    // The marking travels with the toy.
    EXPECT_EQ(wrapper->GetTransform().Parent(), &toy->GetTransform());
    // The outline goes off once the toy is in the hands, although the wrapper is still attached to
    // it.
    EXPECT_FALSE(missing->highlight->Enabled());
    hands.hands->TryDropItem(true);
    game.world.Step();
    // The find step follows the hands: done while the toy is carried, undone when it is put down,
    // and done again with the next lift.
    EXPECT_FALSE(findStep.IsDone());
    Carry(toy);
    EXPECT_TRUE(findStep.IsDone());

    // Another toy of the house is not taken.
    BasicToy* other = toys[0] == toy ? toys[1] : toys[0];
    hands.hands->TryDropItem(true);
    game.world.Step();
    Carry(other);
    // The wish is still open and a toy is in the hands, so only the mismatch with the wished toy
    // can be the reason for the refusal.
    EXPECT_FALSE(baby->CanGetToy());
    hands.hands->TryDropItem(true);
    game.world.Step();

    Carry(toy);
    baby->Interact(&hands.data);
    EXPECT_TRUE(bringStep.IsDone());
    // Giving the toy ends the finding part too, so the step is undone although the toy was in the
    // hands until this use.
    EXPECT_FALSE(findStep.IsDone());
    EXPECT_EQ(got, 1);
    EXPECT_FALSE(wish->IsWantingToy);
    EXPECT_TRUE(wish->IsPlayingToy);
    EXPECT_EQ(wish->WantToy, ToyType::None);
    // The model in the baby's hand is a separate object, shown by type, while the real toy goes
    // back to its home.
    EXPECT_TRUE(wish->toysOnHand.Find(toy->toyType)->Get()->ActiveSelf());
    // The toy left the hands for its home, free for another episode.
    EXPECT_TRUE(hands.data.IsNotCarryingItem());
    EXPECT_EQ(toy->GetTransform().Parent(), &HomeOf(toy)->GetTransform());
    EXPECT_FALSE(toy->IsInQuest);
    EXPECT_TRUE(toy->GetComponent<AutoComeBackRoot>()->Enabled());
    EXPECT_EQ(wrapper->GetTransform().Parent(), nullptr);
    EXPECT_EQ(missing->Toy(), nullptr);

    baby->SetBabyPosture(BabyPosture::Sitting);
    EXPECT_EQ(Clip(), anim->sitPlayingToy.clip);
    // No time has been stepped since the toy was given, so the waits count from there: still
    // playing at 8.9 s, finished at 9.1 s, around the nine seconds of play.
    game.world.StepSeconds(8.9);
    EXPECT_TRUE(wish->IsPlayingToy);
    game.world.StepSeconds(0.2);
    EXPECT_FALSE(wish->IsPlayingToy);
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(wish->toysOnHand.Find(toy->toyType)->Get()->ActiveSelf());
    // Picking the toy up again no longer touches the find step.
    Carry(toy);
    EXPECT_FALSE(findStep.IsDone());
}

TEST_F(ToyWish, ANewWishSendsTheOldMarkedToyHome) {
    wish->StartWantToy();
    BasicToy* first = wish->WantedToy();
    ASSERT_NE(first, nullptr);
    Carry(first);
    hands.hands->TryDropItem(true);
    game.world.Step();
    // Carried and dropped, the first toy is under neither the wrapper nor its home. The new wish
    // must therefore fetch it from the floor.
    ASSERT_EQ(first->GetTransform().Parent(), nullptr);

    wish->StartWantToy();
    BasicToy* second = wish->WantedToy();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(missing->Toy(), second);
    // Everything the first wish did to its toy is undone, as if it had been given: parent, quest
    // flag and come-back component.
    EXPECT_EQ(first->GetTransform().Parent(), &HomeOf(first)->GetTransform());
    test::ExpectNear(first->GetTransform().LocalPosition(), {0, 0, 0});
    EXPECT_FALSE(first->IsInQuest);
    EXPECT_TRUE(first->GetComponent<AutoComeBackRoot>()->Enabled());
    EXPECT_TRUE(second->IsInQuest);
    EXPECT_EQ(second->GetTransform().Parent(), &wrapper->GetTransform());
    // The old toy's pick no longer counts.
    Carry(first);
    EXPECT_FALSE(findStep.IsDone());
}

TEST_F(ToyWish, WithEveryToyTakenNoWishStarts) {
    // The flag is set by hand on all four toys, which leaves none to choose from. The wish must
    // then stay unset and not point to a toy already in use.
    for (BasicToy* toy : toys) toy->IsInQuest = true;
    wish->StartWantToy();
    EXPECT_FALSE(wish->IsWantingToy);
    EXPECT_EQ(wish->WantToy, ToyType::None);
    EXPECT_EQ(missing->Toy(), nullptr);
}

TEST(ToyPlayTest, HoldingWithoutAWishShowsNoToyButStillPlaysNineSeconds) {
    test::BabyRig t;
    // Nothing is wished, so no type matches and no model is shown, but the nine seconds begin all
    // the same.
    t.wish->HoldToy();
    for (const auto& [type, model] : t.wish->toysOnHand) EXPECT_FALSE(model->ActiveSelf()) << EnumName(type);
    // Set by hand after HoldToy. That it is false again at 9.1 s shows that the timer from HoldToy
    // ends the play.
    t.wish->IsPlayingToy = true;
    t.game.world.StepSeconds(9.1);
    EXPECT_FALSE(t.wish->IsPlayingToy);
    // A stop ends the play and its timer.
    t.wish->WantToy = ToyType::Binoculars;
    t.wish->IsPlayingToy = true;
    t.wish->HoldToy();
    EXPECT_TRUE(t.wish->toysOnHand.Find(ToyType::Binoculars)->Get()->ActiveSelf());
    t.baby->CancelAllActivities();
    // No time is stepped after the cancel, so play and model must end during the call, not when
    // the nine seconds run out.
    EXPECT_FALSE(t.wish->IsPlayingToy);
    EXPECT_FALSE(t.wish->toysOnHand.Find(ToyType::Binoculars)->Get()->ActiveSelf());
}

// A cradle and a high chair in front of the player.
class SleepAndPlaces : public ::testing::Test, protected test::BabyRig {
protected:
    // Builds a place of type T with its own collider and returns it as T, so a test can reach what
    // a cradle or tub adds to a plain place. The x keeps places apart in front of the player: -1
    // for the cradle, 1 for the chair and 0 for the tub.
    template <class T>
    T* Place(const char* name, BabyPlaceType type, BabyPosture posture, float x) {
        SceneObject* o = CreateObject(name);
        o->GetTransform().SetPosition({x, 0.5f, 1.5f});
        o->layer = 9;
        auto* collider = o->AddComponent<BoxCollider>();
        T* place = o->AddComponent<T>();
        place->placeType = type;
        place->posture = posture;
        place->interactCollider = collider;
        return place;
    }
    // Lifts the baby, from another place if need be, and puts it into the given one with a normal
    // use. A failed ASSERT in here leaves only this helper, so the test body goes on with its own
    // checks.
    void LayIn(BabyPlace* place) {
        Carry(baby);
        ASSERT_TRUE(place->CanInteract(&hands.data));
        place->Interact(&hands.data);
        game.world.Step();
    }

    // Built by member initialisers, which run after the rig's own constructor, so the world is
    // there for the new objects.
    BabyCradle* cradle = Place<BabyCradle>("Cradle", BabyPlaceType::Cradle, BabyPosture::Lying, -1);
    BabyPlace* highChair = Place<BabyPlace>("High chair", BabyPlaceType::HighChair, BabyPosture::Sitting, 1);
};

TEST_F(SleepAndPlaces, ASleepyBabyLaidInTheCradleSleepsExactlyTenSecondsUnfocusable) {
    // Must come before the laying down, since it is being laid in the cradle while sleepy that
    // starts the sleep.
    sleep->SetSleepy();
    LayIn(cradle);
    EXPECT_TRUE(sleep->IsSleeping);
    EXPECT_FALSE(sleep->IsSleepy);
    EXPECT_EQ(Clip(), anim->sleep.clip);
    EXPECT_TRUE(sleep->sleepEffect->ActiveSelf());
    EXPECT_FALSE(baby->CanInteract(&hands.data));
    // The posture collider must refuse as well, or the sleeping baby could still be focused
    // through it.
    EXPECT_FALSE(baby->interactablesByPosture.Find(BabyPosture::Lying)->Get()->CanInteract(&hands.data));
    game.world.StepSeconds(9.9);
    EXPECT_TRUE(sleep->IsSleeping);
    EXPECT_FALSE(baby->CanInteract(&hands.data));
    // 9.9 s and 0.15 s make 10.05 s, just past the ten seconds of sleep.
    game.world.StepSeconds(0.15);
    EXPECT_FALSE(sleep->IsSleeping);
    EXPECT_FALSE(sleep->sleepEffect->ActiveSelf());
    EXPECT_EQ(Clip(), anim->lieIde.clip);
    EXPECT_TRUE(baby->CanInteract(&hands.data));
}

TEST_F(SleepAndPlaces, LaidAnywhereElseOrNotSleepyTheBabyDoesNotSleep) {
    // Not sleepy, the cradle is only a place.
    LayIn(cradle);
    EXPECT_FALSE(sleep->IsSleeping);
    EXPECT_EQ(Clip(), anim->lieIde.clip);

    sleep->SetSleepy();
    // The baby is lifted straight out of the cradle, which must then count as empty.
    LayIn(highChair);
    EXPECT_FALSE(cradle->IsBabyInside());
    EXPECT_FALSE(sleep->IsSleeping);
    EXPECT_TRUE(sleep->IsSleepy);
    EXPECT_EQ(Clip(), anim->sitIdle.clip);
    // Longer than a whole sleep of ten seconds, so sleepiness does not pass by itself in the
    // chair.
    game.world.StepSeconds(11);
    EXPECT_TRUE(sleep->IsSleepy);
    // Lifted out of the chair and laid in the cradle, it falls asleep there.
    LayIn(cradle);
    EXPECT_FALSE(highChair->IsBabyInside());
    EXPECT_TRUE(sleep->IsSleeping);
}

TEST_F(SleepAndPlaces, TakenOutOfTheCradleTheWakeUpTimerStopsAndTheFlagsStay) {
    sleep->SetSleepy();
    LayIn(cradle);
    game.world.StepSeconds(3);
    // Empties the cradle without a lift by the hands, so what follows comes from the cradle alone.
    cradle->ClearBabyInside();
    EXPECT_FALSE(sleep->IsWakeUpRunning());
    EXPECT_TRUE(sleep->IsSleeping);
    // 13 s since falling asleep, past the ten at which the baby would have woken. With the timer
    // stopped nothing clears the flag.
    game.world.StepSeconds(10);
    EXPECT_TRUE(sleep->IsSleeping);
}

TEST_F(SleepAndPlaces, TheBathtubHidesTheBubblesUntilTheNextPostureUpdate) {
    auto* tub = Place<Bathtub>("Bathtub", BabyPlaceType::Bathtub, BabyPosture::Sitting, 0);
    baby->SetBabyPosture(BabyPosture::Sitting);
    bubbles->StartBubbleBath();
    EXPECT_TRUE(bubbles->sittingMindBubble->Object().ActiveSelf());
    LayIn(tub);
    EXPECT_TRUE(baby->IsInBathTub());
    EXPECT_FALSE(bubbles->sittingMindBubble->Object().ActiveSelf());
    EXPECT_FALSE(bubbles->lieMindBubble->Object().ActiveSelf());
    // The bubble is only hidden, and the wish behind it goes on. That is why the posture update
    // below can show it again.
    EXPECT_TRUE(bubbles->IsBubbling());
    // Passing None still brings back the sitting bubble, the one for the baby's posture in the
    // tub.
    bubbles->UpdatePosture(BabyPosture::None);
    EXPECT_TRUE(bubbles->sittingMindBubble->Object().ActiveSelf());
    // The tub hears the bath while the baby is in.
    baby->GetSoap(100, 1);
    // The tub reports the 1 of the second argument, not the 100 of the first.
    EXPECT_EQ(tub->SoapSkin(), 1);
    baby->GetShowered(100);
    EXPECT_TRUE(tub->ShowerComplete());
    tub->ClearBabyInside();
    EXPECT_FALSE(baby->IsInBathTub());
}

TEST(BubbleTableTest, TheBubbleOfTheBabysPostureShowsTheWish) {
    // One wish and one posture, with the bubble that must show and the icon that both bubbles must
    // hold.
    struct Row {
        const char* what;
        std::function<void(test::BabyRig&)> start;
        BabyPosture posture;
        const char* icon;
        bool sitting, lying;
    };
    const std::vector<Row> rows = {
        {"milk, sitting", [](test::BabyRig& t) { t.bubbles->StartBubbleMilk(); }, BabyPosture::Sitting, "bubble_milk",
         true, false},
        {"bath, lying", [](test::BabyRig& t) { t.bubbles->StartBubbleBath(); }, BabyPosture::Lying, "bubble_bath",
         false, true},
        {"pacifier, sitting", [](test::BabyRig& t) { t.bubbles->StartPacifierBubble(); }, BabyPosture::Sitting,
         "bubble_pacifier", true, false},
        {"a toy with a sprite", [](test::BabyRig& t) { t.bubbles->StartToyBubble(ToyType::StackRing); },
         BabyPosture::Lying, "bubble_stack_ring", false, true},
        {"a toy without a sprite keeps the icon", [](test::BabyRig& t) {
             // The milk wish comes first to leave an icon behind. PinWheel has no sprite, so that
             // icon must stay.
             t.bubbles->StartBubbleMilk();
             t.bubbles->StartToyBubble(ToyType::PinWheel);
         },
         BabyPosture::Sitting, "bubble_milk", true, false},
        {"nothing wished", [](test::BabyRig&) {}, BabyPosture::Sitting, "", false, false},
    };
    for (const Row& row : rows) {
        test::BabyRig t;
        // The posture is set before the wish, so the wish has to choose the right bubble as it
        // starts.
        t.baby->SetBabyPosture(row.posture);
        row.start(t);
        EXPECT_EQ(t.bubbles->sittingMindBubble->Object().ActiveSelf(), row.sitting) << row.what;
        EXPECT_EQ(t.bubbles->lieMindBubble->Object().ActiveSelf(), row.lying) << row.what;
        // Both bubbles get the icon although at most one is visible, so a later change of posture
        // can show the other one without a new wish.
        EXPECT_EQ(t.bubbles->lieMindBubble->iconImg->sprite, row.icon) << row.what;
        EXPECT_EQ(t.bubbles->sittingMindBubble->iconImg->sprite, row.icon) << row.what;
        // Stopped, no posture update brings them back.
        t.bubbles->StopBubbles();
        // In the tub test a posture update brings hidden bubbles back. After a stop the same call
        // must leave both off.
        t.bubbles->UpdatePosture(row.posture);
        EXPECT_FALSE(t.bubbles->sittingMindBubble->Object().ActiveSelf() ||
                     t.bubbles->lieMindBubble->Object().ActiveSelf())
            << row.what;
    }
}

}  // namespace
