/*
 * Exercises the baby through its real entry points: using or focusing it with an item in hand,
 * lifting, dropping and throwing it, and the clip, collider, model offset and sound that follow.
 * The tests run on BabyRig, which supplies the baby, its care controllers, the player's hands, the
 * quest steps and a world moved on with Step and StepSeconds. A check placed before such a call
 * therefore sees what the call did at once. Table tests build a new rig for each row, so no care,
 * timer or carried item leaks into the next; the BabyTest cases inherit one rig and use its
 * members by name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Interact/Human/Baby/Baby.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyAnimation.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyBathController.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyDiaperChangeController.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyDrinkController.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyFeverController.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyInteractable.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabySleepController.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabySound.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyWantToyController.h"
#include "Scripts/Gameplay/Interact/InteractItems/BabyRoom/BabyMedicineBottle.h"
#include "Scripts/Gameplay/Interact/InteractItems/BabyRoom/BabyPowder.h"
#include "Scripts/Gameplay/Interact/InteractItems/BabyRoom/NewDiaper.h"
#include "Scripts/Gameplay/Interact/InteractItems/Bath/BathSoap.h"
#include "Scripts/Gameplay/Interact/InteractItems/Garden/WaterSprayerDynamic.h"
#include "Scripts/Gameplay/Interact/InteractItems/Kitchen/MilkBottle.h"
#include "Scripts/Gameplay/Interact/InteractItems/Kitchen/Pacifier.h"
#include "Scripts/Gameplay/Interact/InteractItems/Toy/BasicToy.h"
#include "Scripts/Gameplay/Interact/Thermometer.h"
#include "Scripts/Gameplay/Player/PlayerMovement.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "support/BabyRig.h"

using namespace engine;

namespace {

// A pacifier the hands cannot let go of.
class StuckPacifier : public Pacifier {
public:
    // The focus table sets this against a plain Pacifier in the same hands, so the answer of this
    // override is what separates the two rows.
    bool IsCanThrow() override { return false; }
};

using test::BabyRig;

// Inheriting the rig gives each TEST_F its own baby, and lets the test body write baby, hands or
// diaper directly. Tests that loop over rows use the BabyTableTest suite instead and build the rig
// inside the loop, because a fixture is made once per test and not once per row.
class BabyTest : public ::testing::Test, protected BabyRig {};

// The wish as the toy episode leaves it, without a house to choose the toy from.
void WantsToy(BabyRig& t, ToyType type) {
    // The routing rows need the type, which decides whether a carried toy matches, and the clip
    // rows need the flag, which is enough to make the baby cry.
    t.wish->IsWantingToy = true;
    t.wish->WantToy = type;
}

// Each carried item reaches the one care that takes it, or falls through to lifting the baby.
TEST(BabyTableTest, TheCarriedItemIsRoutedToTheCareThatTakesItOrTheBabyIsLifted) {
    // One use of the baby. The state is prepared in carry, before the item goes into the hands,
    // and reached is asked after the use and one world step.
    struct Row {
        // Printed when a check fails, and also compared by text after the loop body's use to
        // decide whether the hands must be empty.
        const char* item;
        // Sets the baby up and returns the item to carry (null: empty hands).
        std::function<IPickable*(BabyRig&)> carry;
        // What was reached, read back from the baby and the item.
        std::function<bool(BabyRig&, IPickable*)> reached;
        // True when no care takes the item, so that the same use ends with the baby in the hands.
        bool lifted;
    };
    const std::vector<Row> rows = {
        {"soap", [](BabyRig& t) -> IPickable* { return t.Item<BathSoap>("Soap"); },
         [](BabyRig& t, IPickable*) { return t.bath->SoapValue() == 100; }, false},
        {"powder", [](BabyRig& t) -> IPickable* {
             // The stage is set directly, so the powder can be tried without first taking off a
             // dirty diaper.
             t.diaper->Data().CurrentState = BabyDiaperChangeState::Powder;
             return t.Item<BabyPowder>("Powder");
         },
         [](BabyRig&, IPickable* i) { return dynamic_cast<BabyPowder*>(i)->IsApplying(); }, false},
        {"milk, ready", [](BabyRig& t) -> IPickable* {
             auto* bottle = t.Item<MilkBottle>("Bottle");
             // All three flags are set to make the bottle ready. The next row carries a bottle
             // without setting them, and there the use neither starts a drink nor lifts the baby.
             bottle->IsClean = bottle->HasWater = bottle->HasPowder = true;
             return bottle;
         },
         [](BabyRig& t, IPickable* i) { return t.drink->IsDrinkingMilk() && !dynamic_cast<MilkBottle*>(i)->HasWater; },
         false},
        {"milk, not ready", [](BabyRig& t) -> IPickable* { return t.Item<MilkBottle>("Bottle"); },
         [](BabyRig& t, IPickable*) { return !t.drink->IsDrinkingMilk(); }, false},
        {"new diaper in its state", [](BabyRig& t) -> IPickable* {
             // This stage is the only difference from the next row: with it the diaper is put on
             // and the change ends in None, without it the baby is lifted.
             t.diaper->Data().CurrentState = BabyDiaperChangeState::WearNewDiaper;
             return t.Item<NewDiaper>("Diaper");
         },
         [](BabyRig& t, IPickable*) { return t.diaper->Data().CurrentState == BabyDiaperChangeState::None; }, false},
        {"new diaper out of its state", [](BabyRig& t) -> IPickable* { return t.Item<NewDiaper>("Diaper"); },
         [](BabyRig&, IPickable*) { return true; }, true},
        {"sprayer", [](BabyRig& t) -> IPickable* { return t.Item<WaterSprayerDynamic>("Sprayer"); },
         [](BabyRig&, IPickable* i) { return dynamic_cast<WaterSprayerDynamic*>(i)->IsActive(); }, false},
        {"pacifier", [](BabyRig& t) -> IPickable* {
             auto* pacifier = t.Item<Pacifier>("Pacifier");
             // Marked clean before it is offered. The focus table carries a pacifier without
             // setting this flag, and that is already enough for focus.
             pacifier->IsClean = true;
             return pacifier;
         },
         [](BabyRig& t, IPickable*) { return t.drink->IsSuckingPacifier(); }, false},
        {"thermometer", [](BabyRig& t) -> IPickable* {
             // The fever is started before the use because the row expects the measuring to clear
             // NeedCheckThermal and complete the thermometer step.
             t.fever->GetFever();
             return t.Item<Thermometer>("Thermometer");
         },
         [](BabyRig& t, IPickable*) { return !t.fever->NeedCheckThermal && t.thermometerStep.IsDone(); }, false},
        {"medicine before measuring", [](BabyRig& t) -> IPickable* {
             // The fever has not been measured yet, so the medicine is not given and the use falls
             // through to lifting.
             t.fever->GetFever();
             return t.Item<BabyMedicineBottle>("Medicine");
         },
         [](BabyRig& t, IPickable*) { return !t.fever->IsDrinkingMedicine(); }, true},
        {"medicine after measuring", [](BabyRig& t) -> IPickable* {
             t.fever->GetFever();
             // Clears the flag that a thermometer use would clear, so this row differs from the
             // one before it only in having been measured. The medicine is then drunk and
             // NeedMedicine goes false.
             t.fever->NeedCheckThermal = false;
             return t.Item<BabyMedicineBottle>("Medicine");
         },
         [](BabyRig& t, IPickable*) { return t.fever->IsDrinkingMedicine() && !t.fever->NeedMedicine; }, false},
        {"right toy", [](BabyRig& t) -> IPickable* {
             // Both toy rows wish for the StackRing, so the type of the carried toy alone decides
             // between playing and being lifted.
             WantsToy(t, ToyType::StackRing);
             auto* toy = t.Item<BasicToy>("Toy");
             toy->toyType = ToyType::StackRing;
             return toy;
         },
         [](BabyRig& t, IPickable*) { return t.wish->IsPlayingToy; }, false},
        {"wrong toy", [](BabyRig& t) -> IPickable* {
             WantsToy(t, ToyType::StackRing);
             auto* toy = t.Item<BasicToy>("Toy");
             // Airplane does not match the wished StackRing, so the toy is not taken and the baby
             // is lifted, with the wish left unplayed.
             toy->toyType = ToyType::Airplane;
             return toy;
         },
         [](BabyRig& t, IPickable*) { return !t.wish->IsPlayingToy; }, true},
        {"nothing", [](BabyRig&) -> IPickable* { return nullptr; }, [](BabyRig&, IPickable*) { return true; },
         true},
    };
    for (const Row& row : rows) {
        // A new rig per row keeps a fever, drink or diaper stage of one row from deciding where
        // the next row's item goes.
        BabyRig t;
        IPickable* item = row.carry(t);
        // The last row returns null, and then the hands stay empty for the use.
        if (item) t.Carry(item);
        t.baby->Interact(&t.hands.data);
        t.game.world.Step();
        EXPECT_TRUE(row.reached(t, item)) << row.item;
        EXPECT_EQ(t.Carries(t.baby), row.lifted) << row.item;
        // A use that gives the item away empties the hands at once; the others keep it there for now.
        const bool givenAway = std::string(row.item) == "milk, ready" || std::string(row.item) == "pacifier" ||
                               std::string(row.item) == "new diaper in its state" ||
                               std::string(row.item) == "medicine after measuring" ||
                               std::string(row.item) == "right toy";
        // The labels above must match the row texts exactly. If "milk, ready" were renamed only in
        // the table, givenAway would turn false and the branch below would expect the bottle to be
        // still in the hands. Rows that lift the baby, or carry nothing, get neither check.
        if (givenAway) {
            EXPECT_TRUE(t.hands.data.IsNotCarryingItem()) << row.item;
        } else if (!row.lifted && item) {
            EXPECT_TRUE(t.Carries(item)) << row.item;
        }
    }
}

TEST_F(BabyTest, AnEmptyHandedUseDuringAChangeOnTheTableNeverLiftsTheBaby) {
    // Set once for the whole test, since it is the place on the table, together with a running
    // stage, that is being tried here.
    diaper->Data().IsInChangingTable = true;
    for (BabyDiaperChangeState state : {BabyDiaperChangeState::TakeoffDirtyDiaper, BabyDiaperChangeState::Powder,
                                        BabyDiaperChangeState::WearNewDiaper}) {
        // Forced on each pass, so every stage is tried whatever the previous use did to it. The
        // first use already moves the state on by itself, as the end of the test shows.
        diaper->Data().CurrentState = state;
        baby->Interact(&hands.data);
        game.world.Step();
        EXPECT_FALSE(Carries(baby)) << EnumName(state);
    }
    // The first use took the dirty diaper off.
    diaper->Data().CurrentState = BabyDiaperChangeState::TakeoffDirtyDiaper;
    baby->Interact(&hands.data);
    // Checked without a world step in between: the stage changes during the use itself.
    EXPECT_EQ(diaper->Data().CurrentState, BabyDiaperChangeState::Powder);
}

TEST(BabyTableTest, WhetherTheBabyCanBeFocused) {
    // One state of the baby and the hands, with the answer expected from CanInteract. No use is
    // made, so these rows cover focus alone.
    struct Row {
        const char* what;
        // Prepares the baby and returns the item to carry, or null to leave the hands empty.
        std::function<IPickable*(BabyRig&)> setUp;
        bool focusable;
    };
    const std::vector<Row> rows = {
        {"awake, empty hands", [](BabyRig&) -> IPickable* { return nullptr; }, true},
        {"sleeping", [](BabyRig& t) -> IPickable* {
             // The flag alone blocks focus; no cradle and no wake-up timer are involved.
             t.sleep->IsSleeping = true;
             return nullptr;
         },
         false},
        {"Powder, a new diaper in hand", [](BabyRig& t) -> IPickable* {
             // The new diaper belongs to the next stage, so during Powder it does not even give
             // focus. The same item is accepted two rows of this stage later, once the state is
             // WearNewDiaper.
             t.diaper->Data().CurrentState = BabyDiaperChangeState::Powder;
             return t.Item<NewDiaper>("Diaper");
         },
         false},
        {"Powder, the powder in hand", [](BabyRig& t) -> IPickable* {
             t.diaper->Data().CurrentState = BabyDiaperChangeState::Powder;
             return t.Item<BabyPowder>("Powder");
         },
         true},
        {"WearNewDiaper, empty hands", [](BabyRig& t) -> IPickable* {
             // Focus and use are separate questions. The changing-table test calls Interact in
             // this stage with empty hands and never asks CanInteract, so the two expectations do
             // not conflict.
             t.diaper->Data().CurrentState = BabyDiaperChangeState::WearNewDiaper;
             return nullptr;
         },
         false},
        {"WearNewDiaper, a new diaper in hand", [](BabyRig& t) -> IPickable* {
             t.diaper->Data().CurrentState = BabyDiaperChangeState::WearNewDiaper;
             return t.Item<NewDiaper>("Diaper");
         },
         true},
        {"a throwable pacifier in hand", [](BabyRig& t) -> IPickable* { return t.Item<Pacifier>("Pacifier"); },
         true},
        {"a pacifier that cannot leave the hands", [](BabyRig& t) -> IPickable* {
             return t.Item<StuckPacifier>("Pacifier");
         },
         false},
    };
    for (const Row& row : rows) {
        BabyRig t;
        // The setup runs before the lift, so the baby's state is already in place when the item
        // enters the hands.
        if (IPickable* item = row.setUp(t)) t.Carry(item);
        EXPECT_EQ(t.baby->CanInteract(&t.hands.data), row.focusable) << row.what;
        // The posture colliders answer for the baby.
        auto* collider = t.baby->interactablesByPosture.Find(BabyPosture::Lying)->Get();
        EXPECT_EQ(collider->CanInteract(&t.hands.data), row.focusable) << row.what;
    }
}

// Dropped or thrown, the baby sits on the floor beside the player facing her, and cries 20 s later.
TEST(BabyTableTest, DropAndThrowSeatTheBabyFacingThePlayerAndItCriesTwentySecondsLater) {
    // Both ways out of the hands must end alike, so the same checks run for each and only the call
    // that releases the baby differs.
    for (bool thrown : {false, true}) {
        BabyRig t;
        t.Carry(t.baby);
        // The rest of the pass is about leaving the hands and would mean nothing if the lift had
        // failed, so the test stops here in that case.
        ASSERT_TRUE(t.Carries(t.baby));
        // The pick step holds only while the baby is carried: it is done here and undone again
        // after the release below.
        EXPECT_TRUE(t.pickStep.IsDone());
        EXPECT_EQ(t.Clip(), t.anim->lieIde.clip);
        if (thrown) {
            EXPECT_TRUE(t.hands.hands->TryThrowItem());
        } else {
            EXPECT_TRUE(t.hands.hands->TryDropItem(true));
        }
        const char* how = thrown ? "thrown" : "dropped";
        // Beside the player, turned round to her: her heading 30 degrees, the baby's 210.
        test::ExpectNear(t.baby->GetTransform().Position(), t.movement->GetNavmeshPositionAround());
        // Facing her means the opposite of her forward direction. Both placement checks come
        // before the world step, so the release itself must put the baby in place. The tolerance
        // leaves room for rounding in the rotation.
        test::ExpectNear(t.baby->GetTransform().Forward(), -t.hands.playerObject->GetTransform().Forward(), 1e-3f);
        t.game.world.Step();
        EXPECT_FALSE(t.Carries(t.baby)) << how;
        // Out of the hands the baby hangs under no other object, so it no longer moves with the
        // player.
        EXPECT_EQ(t.baby->GetTransform().Parent(), nullptr) << how;
        EXPECT_FALSE(t.pickStep.IsDone()) << how;
        EXPECT_EQ(t.baby->CurrentPosture(), BabyPosture::Sitting) << how;
        EXPECT_EQ(t.Clip(), t.anim->sitIdle.clip) << how;

        // The two waits close in on the 20 s mark: at 19.9 s the baby still sits idle, and 0.15 s
        // more makes 20.05 s, when the flag is set and the clip turns to crying.
        t.game.world.StepSeconds(19.9);
        EXPECT_FALSE(t.baby->DroppedTooLong) << how;
        EXPECT_EQ(t.Clip(), t.anim->sitIdle.clip) << how;
        t.game.world.StepSeconds(0.15);
        EXPECT_TRUE(t.baby->DroppedTooLong) << how;
        EXPECT_EQ(t.Clip(), t.anim->sitCry.clip) << how;
    }
}

TEST_F(BabyTest, APickUpWithinTwentySecondsCancelsTheCry) {
    Carry(baby);
    hands.hands->TryDropItem(true);
    game.world.StepSeconds(10);
    Carry(baby);
    EXPECT_FALSE(baby->IsDroppedTimerRunning());
    // 10 s on the floor and 15 s in the arms make 25 s since the drop, so a timer that had
    // survived the lift would have fired by now.
    game.world.StepSeconds(15);
    EXPECT_FALSE(baby->DroppedTooLong);
    EXPECT_EQ(Clip(), anim->lieIde.clip);
}

TEST_F(BabyTest, APickUpAfterTheCryClearsIt) {
    Carry(baby);
    hands.hands->TryDropItem(true);
    game.world.StepSeconds(20.1);
    // Confirms that the cry has begun; otherwise the checks after the lift would pass without
    // anything having been cleared.
    ASSERT_EQ(Clip(), anim->sitCry.clip);
    Carry(baby);
    EXPECT_FALSE(baby->DroppedTooLong);
    EXPECT_EQ(Clip(), anim->lieIde.clip);
    // Put down again, the 20 s start over.
    hands.hands->TryDropItem(true);
    // This is about 30 s after the first drop but only 10 s after the second, so the idle clip
    // shows that the count began anew.
    game.world.StepSeconds(10);
    EXPECT_EQ(Clip(), anim->sitIdle.clip);
}

// Cry over drink over pacifier over toy over idle, lying and sitting alike.
TEST(BabyTableTest, TheClipFollowsThePriorityOfTheBabysStates) {
    // One mix of states, with the clip it must give in each posture. Rows that pile up several
    // states prove the order, and rows with a single state prove that it works alone.
    struct Row {
        const char* states;
        std::function<void(BabyRig&)> setUp;
        // Pointers to members, because the table is built before any rig exists. Each is applied
        // to that row's own BabyAnimation in the loop.
        ClipTransition BabyAnimation::* lying;
        ClipTransition BabyAnimation::* sitting;
        // Whether the wait for the next happy moment runs. It does so only in the toy row and in
        // the row with no state at all.
        bool happy;
    };
    // Wishes for a toy and gives one of the same type straight to GetToy, without using the hands.
    // The rows that stack states call it first and add the stronger ones on top.
    auto toyPlay = [](BabyRig& t) {
        WantsToy(t, ToyType::PinWheel);
        BasicToy toy;
        toy.toyType = ToyType::PinWheel;
        t.wish->GetToy(&toy);
    };
    const std::vector<Row> rows = {
        {"diaper change and everything below", [&](BabyRig& t) {
             // All four states are started on one baby: toy, pacifier, milk and diaper change. The
             // cry must win although the others are still there.
             toyPlay(t);
             t.drink->StartSuckPacifier();
             t.drink->StartDrinking(0);
             t.diaper->StartDiaperQuest();
         },
         &BabyAnimation::lieCry, &BabyAnimation::sitCry, false},
        {"fever", [](BabyRig& t) { t.fever->IsFever = true; }, &BabyAnimation::lieCry, &BabyAnimation::sitCry, false},
        {"wanting a toy", [](BabyRig& t) { WantsToy(t, ToyType::Airplane); }, &BabyAnimation::lieCry,
         &BabyAnimation::sitCry, false},
        {"dropped too long", [](BabyRig& t) { t.baby->DroppedTooLong = true; }, &BabyAnimation::lieCry,
         &BabyAnimation::sitCry, false},
        {"milk, pacifier and toy", [&](BabyRig& t) {
             // The same pile as the first row without the diaper change, so drinking is now the
             // strongest state left.
             toyPlay(t);
             t.drink->StartSuckPacifier();
             t.drink->StartDrinking(1);
         },
         &BabyAnimation::lieDrink, &BabyAnimation::sitDrink, false},
        {"medicine", [](BabyRig& t) {
             // IsFever is left alone here, because the fever row shows that it would bring the cry
             // and hide the drinking clip. Medicine shares its clips with milk.
             t.fever->NeedMedicine = true;
             t.fever->GetMedicineBottle(t.Item<BabyMedicineBottle>("Medicine"), &t.hands.data);
         },
         &BabyAnimation::lieDrink, &BabyAnimation::sitDrink, false},
        {"pacifier and toy", [&](BabyRig& t) {
             // The pacifier has no clip of its own and shows the idle one, hiding the toy. Only
             // the stopped happy wait tells this row from the one with no state.
             toyPlay(t);
             t.drink->StartSuckPacifier();
         },
         &BabyAnimation::lieIde, &BabyAnimation::sitIdle, false},
        {"toy", toyPlay, &BabyAnimation::liePlayingToy, &BabyAnimation::sitPlayingToy, true},
        {"nothing", [](BabyRig&) {}, &BabyAnimation::lieIde, &BabyAnimation::sitIdle, true},
    };
    for (const Row& row : rows) {
        BabyRig t;
        row.setUp(t);
        // Setting the posture after the states makes the baby choose its clip anew. Sitting is
        // then tried on the same baby, so a change of posture must keep the states and the happy
        // wait as they were.
        t.baby->SetBabyPosture(BabyPosture::Lying);
        EXPECT_EQ(t.Clip(), (t.anim->*row.lying).clip) << row.states;
        EXPECT_EQ(t.anim->IsHappyRunning(), row.happy) << row.states;
        t.baby->SetBabyPosture(BabyPosture::Sitting);
        EXPECT_EQ(t.Clip(), (t.anim->*row.sitting).clip) << row.states;
        EXPECT_EQ(t.anim->IsHappyRunning(), row.happy) << row.states;
    }
}

TEST(BabyTableTest, TheThermometerAlwaysCompletesItsStepFeverOrNot) {
    for (bool hasFever : {false, true}) {
        BabyRig t;
        if (hasFever) t.fever->GetFever();
        // Set in both passes, so that the healthy baby also has a measurement waiting.
        t.fever->NeedCheckThermal = true;
        auto* thermometer = t.Item<Thermometer>("Thermometer");
        t.Carry(thermometer);
        t.baby->Interact(&t.hands.data);
        EXPECT_TRUE(t.thermometerStep.IsDone()) << hasFever;
        EXPECT_FALSE(t.fever->NeedCheckThermal) << hasFever;
        // Without a reading the comparison of its value would say nothing, so the test stops here
        // if there is none.
        ASSERT_TRUE(thermometer->HasReading());
        EXPECT_EQ(thermometer->LastReading(), hasFever ? ThermalStatus::FeverHuman : ThermalStatus::NormalHuman);
        // The thermometer stays in the hands, and the baby is not lifted.
        EXPECT_TRUE(t.Carries(thermometer));
    }
}

TEST_F(BabyTest, TheIdleBabyHasAHappyMomentEveryThreeToFiveSeconds) {
    // Sitting is chosen first, so the happy clip to expect below is the sitting one.
    baby->SetBabyPosture(BabyPosture::Sitting);
    int happy = 0;
    const AnimationClip* clipWhenHappy = nullptr;
    // The clip is noted at the moment of the event. A happy moment at 3 s is over at 4 s, so
    // reading the clip at the end of the wait could find the idle one again.
    anim->onHappy.AddListener(this, [&] {
        ++happy;
        clipWhenHappy = Clip();
    });
    game.world.StepSeconds(2.9);
    EXPECT_EQ(happy, 0);
    // 2.9 s and 2.2 s make 5.1 s, just past the longest wait of 5 s. A second moment cannot have
    // come yet: the earliest would be at 3 + 1 + 3 = 7 s.
    game.world.StepSeconds(2.2);
    EXPECT_EQ(happy, 1);
    EXPECT_EQ(clipWhenHappy, anim->sitHappy.clip);
    // The 1 s happy clip ends in the idle one, which starts the next 3-5 s wait.
    game.world.StepSeconds(1.1);
    EXPECT_EQ(Clip(), anim->sitIdle.clip);
    // The time is now 6.2 s. The clip has ended by 6 s at the latest, and the next moment comes at
    // 7 s at the earliest, so the count must still be one.
    EXPECT_EQ(happy, 1);
}

TEST_F(BabyTest, PostureOffsetsMoveTheModel) {
    SceneObject* model = CreateObject("Model", &baby->GetTransform());
    anim->modelContainer = model;
    // The rows run in order on one model, which shows that an offset replaces the last one. Added
    // up, Sitting would give 0.4 after Lying, and Crawling would give 0.
    const std::pair<BabyPosture, float> rows[] = {
        {BabyPosture::Lying, 0.4f}, {BabyPosture::Sitting, 0}, {BabyPosture::Crawling, -0.4f}, {BabyPosture::Sleep, 0.4f}};
    for (const auto& [posture, z] : rows) {
        anim->UpdatePostureOffset(posture);
        // The local position is compared, so the place of the baby in the world does not matter.
        test::ExpectNear(model->GetTransform().LocalPosition(), {0, 0, z});
    }
    // Drawing puts the animation in the crawling posture by itself, with no posture passed in.
    anim->Drawing();
    EXPECT_EQ(anim->CurrentPosture(), BabyPosture::Crawling);
}

TEST_F(BabyTest, OnlyTheCurrentPosturesColliderIsOn) {
    baby->SetPostureCollider(BabyPosture::Sitting);
    EXPECT_TRUE(baby->interactablesByPosture.Find(BabyPosture::Sitting)->Get()->Object().ActiveSelf());
    EXPECT_FALSE(baby->interactablesByPosture.Find(BabyPosture::Lying)->Get()->Object().ActiveSelf());
    // A posture without a collider leaves them all off.
    baby->SetPostureCollider(BabyPosture::Crawling);
    // Sitting is the one to look at because it was on a moment ago; Lying was off already.
    EXPECT_FALSE(baby->interactablesByPosture.Find(BabyPosture::Sitting)->Get()->Object().ActiveSelf());
}

TEST_F(BabyTest, TheSoundFollowsTheSoundSetting) {
    GameManager::Instance()->data.setting.soundVolume = 0;
    SceneObject* obj = CreateObject("Voice");
    // The object stays inactive until its source is added and normalVolume is filled in, so the
    // sound does not come alive with the field unset.
    obj->SetActive(false);
    obj->AddComponent<SoundSource>();
    auto* sound = obj->AddComponent<BabySound>();
    sound->normalVolume = 0.7f;
    obj->SetActive(true);
    SoundSource& source = *obj->GetComponent<SoundSource>();
    // No settings event has been sent yet, so the volume must be silent from the start and not
    // only after the first change.
    EXPECT_EQ(source.volume, 0);

    // The setting is written before the event, since the event carries no value and the listener
    // has to read it from the GameManager.
    GameManager::Instance()->data.setting.soundVolume = 0.5f;
    EventGlobalManager::Instance()->OnUpdateSetting.Invoke();
    // The setting only switches the sound on or off. At 0.5 the source gets the full normalVolume
    // of 0.7, not 0.35.
    EXPECT_FLOAT_EQ(source.volume, 0.7f);
    GameManager::Instance()->data.setting.soundVolume = 0;
    EventGlobalManager::Instance()->OnUpdateSetting.Invoke();
    EXPECT_EQ(source.volume, 0);

    // Disabled, it no longer listens.
    sound->SetEnabled(false);
    GameManager::Instance()->data.setting.soundVolume = 1;
    EventGlobalManager::Instance()->OnUpdateSetting.Invoke();
    // The setting is now 1, so a listener still attached would have raised the volume to 0.7.
    EXPECT_EQ(source.volume, 0);

    // Enabled again before the cry. The loop flag follows the cry: on while it sounds, off once it
    // is cancelled.
    sound->SetEnabled(true);
    sound->Cry();
    EXPECT_TRUE(sound->IsCrying());
    EXPECT_TRUE(source.loop);
    sound->CancelCry();
    EXPECT_FALSE(sound->IsCrying());
    EXPECT_FALSE(source.loop);
}

}  // namespace
