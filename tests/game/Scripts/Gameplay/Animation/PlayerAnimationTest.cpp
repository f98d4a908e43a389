/*
 * Tests the first-person hands: animator parameters, rigs, and the callbacks that gestures give
 * back to their callers. PlayerHands supplies the player, animator and animation, and time moves
 * in frames of 0.02 s. Callbacks arrive in two ways: at a fraction of a clip's time, as for
 * punches and digs, or from named animation events, as for throwing and eating. Further tests
 * cover interrupted gestures, the layer an eaten object is moved to and back, and the relays
 * reached by the body's events.
 */
#include <gtest/gtest.h>

#include "Scripts/Gameplay/Animation/PlayerAnimationEventListener.h"
#include "Scripts/Gameplay/Animation/PlayerPunchHelper.h"
#include "Scripts/Gameplay/Animation/TwoBoneIKConstraintController.h"
#include "Scripts/Gameplay/Animation/TwoBoneIKConstraintGroupController.h"
#include "Scripts/Utils/Helper/LayerManager.h"
#include "Scripts/Utils/Layer.h"
#include "support/PlayerHands.h"

using namespace engine;

namespace {

class PlayerAnimationTest : public ::testing::Test {
protected:
    PlayerAnimationTest() { animation = hands.animation; }
    double Now() const { return Time::GameTime(); }

    test::TestWorld world;
    // Declared after the world, so it is built once the world exists and destroyed before it.
    test::PlayerHands hands;
    PlayerAnimation* animation = nullptr;
};

TEST_F(PlayerAnimationTest, PickSetsTheIndexAndTheTriggerOfItsCarryType) {
    struct Case {
        CarryType type;
        const char* trigger;  // null: none
    };
    const Case cases[] = {
        {CarryType::RightHandLoose, "PickRightHand"}, {CarryType::TwoHand, "PickTwoHand"},
        {CarryType::RightHold, "PickRightHand"},      {CarryType::RightHandTight, "PickRightHand"},
        {CarryType::FireExtinguish, "PickRightHand"}, {CarryType::TwoHandHold, "PickTwoHand"},
        {CarryType::HoldBasketball, "PickTwoHand"},   {CarryType::TwoHandRide, nullptr},
        {CarryType::NerfGun, "PickRightHand"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        // A trigger set by the previous case would otherwise remain and be counted for this one.
        hands.Animator().ResetTrigger("PickRightHand");
        hands.Animator().ResetTrigger("PickTwoHand");
        animation->PickItem(c.type);
        // The index is set for all carry types, including TwoHandRide, which fires no trigger.
        EXPECT_EQ(hands.Animator().GetInt("HandPickIndex"), static_cast<int>(c.type));
        // The null test comes first because a std::string must not be built from a null pointer.
        EXPECT_EQ(hands.Triggered("PickRightHand"), c.trigger && std::string(c.trigger) == "PickRightHand");
        EXPECT_EQ(hands.Triggered("PickTwoHand"), c.trigger && std::string(c.trigger) == "PickTwoHand");
    }
}

TEST_F(PlayerAnimationTest, RidingSwitchesItsRigOnAndTheEndOfTheRideSwitchesEveryRigOff) {
    SceneObject* rigs = CreateObject("Rigs", &hands.playerObject->GetTransform());
    auto* ride = rigs->AddComponent<TwoBoneIKConstraintGroupController>();
    auto* right = rigs->AddComponent<TwoBoneIKConstraintController>();
    // Carry types without an entry have no rig, which is the case tried below with TwoHand.
    animation->carryItemIKMap = {{CarryType::TwoHandRide, ride}, {CarryType::RightHandLoose, right}};
    animation->TryEnableCarryIK(CarryType::RightHandLoose);
    animation->TriggerRide();
    EXPECT_TRUE(hands.Animator().GetBool("IsRiding"));
    EXPECT_EQ(ride->Weight(), 1.0f);
    animation->TryEnableCarryIK(CarryType::TwoHand);  // no rig: nothing
    animation->ReleaseRide();
    EXPECT_FALSE(hands.Animator().GetBool("IsRiding"));
    EXPECT_EQ(ride->Weight(), 0.0f);
    // This rig was enabled by a separate call and is no part of the ride, yet the release switches
    // it off too.
    EXPECT_EQ(right->Weight(), 0.0f);
}

TEST_F(PlayerAnimationTest, SwimmingAndHarvestSetTheirParameters) {
    animation->ToggleSwimming(true);
    EXPECT_FLOAT_EQ(hands.Animator().GetFloat("MoveIndex"), 1.0f);
    animation->ToggleSwimming(false);
    EXPECT_FLOAT_EQ(hands.Animator().GetFloat("MoveIndex"), 0.0f);
    animation->Harvest(HarvestProductCarryType::RightHand);
    // The index is the carry type's number, and the type also chooses which trigger fires.
    EXPECT_EQ(hands.Animator().GetInt("HarvestPickIndex"), 0);
    EXPECT_TRUE(hands.Triggered("HarvestRightHand"));
    EXPECT_FALSE(hands.Triggered("HarvestTwoHand"));
}

// The punch clip takes 0.5 s at speed 1, so 0.25 s at speed 2: the hit at 0.16 s, the end at 0.25 s.
TEST_F(PlayerAnimationTest, APunchHitsAtSixtyFourHundredthsOfItsTimeAndEndsAtItsEnd) {
    animation->punch.speed = 2;
    int endActions = 0;
    animation->onEndAction.Add(this, [&] { ++endActions; });
    const double start = Now();
    // A callback that never comes leaves -1, which fails the time checks below.
    double hitAt = -1, endAt = -1;
    animation->Punch([&] { hitAt = Now() - start; }, [&] { endAt = Now() - start; });
    world.Step(20);
    // 0.64 * 0.25 = 0.16. Callbacks land on whole frames of 0.02 s, so the tolerance is one frame
    // and a little more.
    EXPECT_NEAR(hitAt, 0.16, 0.021);
    EXPECT_NEAR(endAt, 0.25, 0.021);
    EXPECT_GT(endAt, hitAt);
    EXPECT_EQ(endActions, 1);
}

TEST_F(PlayerAnimationTest, ADigCallsBackAtHalfItsTime) {
    const double start = Now();
    double digAt = -1, endAt = -1;
    animation->Dig([&] { digAt = Now() - start; }, [&] { endAt = Now() - start; });
    world.Step(40);
    // The dig ends at 0.5 s, so half its time is 0.25 s.
    EXPECT_NEAR(digAt, 0.25, 0.021);
    EXPECT_NEAR(endAt, 0.5, 0.021);
}

// A second punch or dig during the first ends the first: its caller hears the end once.
TEST_F(PlayerAnimationTest, ASecondPunchOrDigEndsTheFirstInsteadOfDroppingItsCallback) {
    for (bool secondIsDig : {false, true}) {
        SCOPED_TRACE(secondIsDig ? "dig" : "punch");
        int firstHits = 0, firstEnds = 0, secondHits = 0, secondEnds = 0;
        animation->Punch([&] { ++firstHits; }, [&] { ++firstEnds; });
        world.Step(5);  // 0.1 s: before the first's hit
        const auto hit = [&] { ++secondHits; };
        const auto end = [&] { ++secondEnds; };
        if (secondIsDig) {
            animation->Dig(hit, end);
        } else {
            animation->Punch(hit, end);
        }
        // Checked before another frame runs: the first caller hears its end inside the second
        // call.
        EXPECT_EQ(firstEnds, 1);
        world.Step(40);
        // The first hit was due at 0.64 * 0.5 = 0.32 s but the punch was cut off at 0.1 s, so it
        // must never land, even though the end was reported.
        EXPECT_EQ(firstHits, 0);
        EXPECT_EQ(firstEnds, 1);
        EXPECT_EQ(secondHits, 1);
        EXPECT_EQ(secondEnds, 1);
    }
}

TEST_F(PlayerAnimationTest, ThreePressesAfterTheHitChainExactlyOneMorePunch) {
    SceneObject* pinata = CreateObject("Pinata");
    auto* helper = pinata->AddComponent<PlayerPunchHelper>();
    int hits = 0;
    helper->onHit.AddListener(this, [&] { ++hits; });
    helper->Punch();
    world.Step(5);  // 0.1 s, before the hit at 0.32 s
    // Too early to chain: this press must not add a hit to the total of two checked below.
    helper->Punch();
    // 17 frames in all are 0.34 s, just past the hit at 0.32 s and before the punch ends at 0.5 s,
    // which is when a press can chain.
    world.Step(12);  // past the hit
    ASSERT_EQ(hits, 1);
    helper->Punch();
    helper->Punch();
    helper->Punch();
    world.Step(50);
    EXPECT_EQ(hits, 2);
    EXPECT_FALSE(helper->IsHitting());
    // Another second without a hit shows that the surplus presses were dropped and not queued.
    world.Step(50);
    EXPECT_EQ(hits, 2);
}

TEST_F(PlayerAnimationTest, TheThrowEventCallsTheKeptCallbackEachTime) {
    int throws = 0;
    animation->Throw([&] { ++throws; });
    world.Step(10);
    EXPECT_EQ(throws, 0);
    world.Step(10);
    EXPECT_EQ(throws, 1);
    // The callback is not used up by the first event, so a repeated event calls it again.
    animation->HandleThrow();
    EXPECT_EQ(throws, 2);
}

TEST_F(PlayerAnimationTest, PutDownReturnsTheClipsLengthWhateverItsSpeed) {
    auto clip = test::PlayerHands::MakeClip(1.2f);
    animation->putDown = {clip.get(), 0.0f, 3.0f};
    // At speed 3 the clip plays for 0.4 s, but the result is the clip's own 1.2 s.
    EXPECT_FLOAT_EQ(animation->PutDown(), 1.2f);
    // Takes the local clip off the layer before it is destroyed.
    animation->EndActionInstant();
}

TEST_F(PlayerAnimationTest, TimedGesturesCallBackAtTheirTimesThenEnd) {
    struct Case {
        const char* name;
        std::function<void(std::function<void()>)> play;
        double at;
    };
    const Case cases[] = {
        {"wash hand", [&](std::function<void()> fn) { animation->WashHand(std::move(fn)); }, 1.5},
        {"clean frame", [&](std::function<void()> fn) { animation->CleanFrame(std::move(fn)); }, 1.25},
        {"spray", [&](std::function<void()> fn) { animation->Spray(std::move(fn)); }, 0.0},
    };
    auto sprayClip = test::PlayerHands::MakeClip(1.0f);
    animation->spray = {sprayClip.get(), 0.0f, 1.0f};
    // Borrows the wash clip so that this gesture has something to play.
    animation->cleanFrame = animation->washHandAnim;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int endActions = 0;
        animation->onEndAction.Add(this, [&] { ++endActions; });
        const double start = Now();
        double calledAt = -1;
        c.play([&] {
            calledAt = Now() - start;
            // The callback must come while the gesture is still running, before its end is
            // announced.
            EXPECT_EQ(endActions, 0);
        });
        world.Step(100);
        // A time of 0 in the table stands for half the 1.0 s spray clip made above, so 0.5 s.
        const double want = c.at > 0 ? c.at : 0.5;
        EXPECT_NEAR(calledAt, want, 0.021);
        EXPECT_EQ(endActions, 1);
        // The listener captures a variable of this loop round, so it has to go before the round
        // ends.
        animation->onEndAction.Remove(this);
    }
}

TEST_F(PlayerAnimationTest, EatingWithoutTheRightHandCallsBothAtOnceAndRestoresTheLayers) {
    SceneObject* managerObj = CreateObject("Layers");
    managerObj->AddComponent<LayerManager>();
    SceneObject* bite = CreateObject("Bite");
    bite->layer = Layer::Interactable();
    std::vector<std::string> calls;
    animation->Eat(
        bite, EatStyle::Both, {}, IdentityQuat(), [&] { calls.push_back("chew"); },
        [&] {
            calls.push_back("complete");
            // Checked inside the callback because the layer is put back right after it: the object
            // is still on the FPV layer when completion is reported.
            EXPECT_EQ(bite->layer, Layer::FPV());
        });
    EXPECT_EQ(calls, (std::vector<std::string>{"chew", "complete"}));
    EXPECT_EQ(bite->layer, Layer::Interactable());
}

TEST_F(PlayerAnimationTest, EatingWithTheRightHandHoldsTheBiteAndWaitsForTheClipsEvents) {
    SceneObject* managerObj = CreateObject("Layers");
    managerObj->AddComponent<LayerManager>();
    SceneObject* point = CreateObject("Eat point", &hands.playerObject->GetTransform());
    animation->rightHandEatPoint = point;
    // The callbacks hang on these events: by 0.6 s both chews at 0.3 s and 0.5 s have come, and by
    // 0.9 s the completion at 0.8 s.
    auto clip =
        test::PlayerHands::MakeClip(1.0f, {{0.3f, "HandleChew"}, {0.5f, "HandleChew"}, {0.8f, "HandleCompleteEat"}});
    animation->rightHandEating = {clip.get(), 0.0f, 1.0f};
    SceneObject* bite = CreateObject("Bite");
    bite->layer = Layer::Interactable();
    int chews = 0, completes = 0;
    animation->Eat(
        bite, EatStyle::Right, {0, 0.1f, 0}, IdentityQuat(), [&] { ++chews; }, [&] { ++completes; });
    // The object hangs under the eat point, with the offset passed to Eat as its local position.
    EXPECT_EQ(bite->GetTransform().Parent(), &point->GetTransform());
    test::ExpectNear(bite->GetTransform().LocalPosition(), {0, 0.1f, 0});
    EXPECT_EQ(bite->layer, Layer::FPV());
    EXPECT_EQ(chews, 0);
    world.Step(30);
    EXPECT_EQ(chews, 2);
    EXPECT_EQ(completes, 0);
    world.Step(15);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(bite->layer, Layer::Interactable());
    // Events that arrive after completion must find no callbacks left, so neither count moves.
    animation->HandleCompleteEat();
    animation->HandleChew();
    EXPECT_EQ(chews, 2);
    EXPECT_EQ(completes, 1);
}

// Each event of the body's clips reaches the hands' relay of its name.
TEST_F(PlayerAnimationTest, TheBodysEventsArePassedToTheHandsRelays) {
    auto* listener = hands.playerObject->AddComponent<PlayerAnimationEventListener>();
    // The listener has found the player by itself; nothing here assigns it.
    EXPECT_EQ(listener->player.Get(), hands.player);
    PlayerInteract* h = hands.hands;
    const struct {
        const char* event;
        Relay<>* relay;
    } cases[] = {{"CompleteDrink", &h->onCompleteDrink},
                 {"ReadyGetLiquid", &h->onReadyGetLiquid},
                 {"DoneGetLiquid", &h->onDoneGetLiquid},
                 {"OpenObject", &h->onOpenObject},
                 {"CloseObject", &h->onCloseObject}};
    std::vector<std::string> heard;
    for (const auto& c : cases) c.relay->Add(this, [&heard, name = c.event] { heard.push_back(name); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        // Starting empty, the list must end with this one name, which also proves that none of the
        // other relays fired.
        heard.clear();
        EXPECT_EQ(DispatchAnimationEvent(*hands.playerObject, AnimationEvent{.function = c.event}), 1);
        EXPECT_EQ(heard, std::vector<std::string>{c.event});
    }
    int harvests = 0;
    // The callback has to run exactly once over this call and the single Harvest event that
    // follows.
    h->Hatch(HarvestProductCarryType::RightHand, [&] { ++harvests; });
    DispatchAnimationEvent(*hands.playerObject, AnimationEvent{.function = "Harvest"});
    EXPECT_EQ(harvests, 1);
}

}  // namespace
