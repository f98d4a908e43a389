/*
 * Checks the care a player gives the baby: changing the diaper, soaping and rinsing, washing off
 * mud, milk and pacifier, fever and medicine. BabyRig supplies the baby, the player's hands and
 * the quest steps. The diaper tests share a fixture that lays the baby on a changing table and
 * follow the change through its states; the others build a fresh rig for each test or table row,
 * so nothing carries over. Actions enter through the hands, the baby or its parts, stepping the
 * game world lets timers run, and results are read from state, visible models, events and the
 * finished steps that StepCounter counts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Interact/InteractItems/BabyRoom/BabyMedicineBottle.h"
#include "Scripts/Gameplay/Interact/InteractItems/BabyRoom/BabyPowder.h"
#include "Scripts/Gameplay/Interact/InteractItems/BabyRoom/ChangingTable.h"
#include "Scripts/Gameplay/Interact/InteractItems/BabyRoom/NewDiaper.h"
#include "Scripts/Gameplay/Interact/InteractItems/Kitchen/MilkBottle.h"
#include "Scripts/Gameplay/Interact/Thermometer.h"
#include "Scripts/Quests/QuestConfig.h"
#include "Scripts/Quests/QuestManager.h"
#include "support/BabyRig.h"
#include "support/StepCounter.h"

using namespace engine;

namespace {

using test::BabyRig;
using test::StepCounter;

// The baby on a changing table in front of the player.
class DiaperChange : public ::testing::Test, protected BabyRig {
protected:
    // The baby reaches the table as in play: it is carried first and then put down by using the
    // table. The tests count on the baby being in place after the 0.3 s.
    DiaperChange() {
        SceneObject* tableObject = CreateObject("Changing table");
        tableObject->GetTransform().SetPosition({0, 0.8f, 1});
        tableObject->layer = 9;
        auto* collider = tableObject->AddComponent<BoxCollider>();
        table = tableObject->AddComponent<ChangingTable>();
        table->placeType = BabyPlaceType::ChangingTable;
        table->posture = BabyPosture::Lying;
        table->interactCollider = collider;
        table->interactCol = collider;
        Carry(baby);
        table->Interact(&hands.data);
        game.world.StepSeconds(0.3);
    }

    ChangingTable* table = nullptr;
};

// Walks through TakeoffDirtyDiaper, Powder, WearNewDiaper and back to None. Between the valid
// actions it tries repeated or early ones, which must leave the state and the step counts as they
// were.
TEST_F(DiaperChange, TheWholeChangeRunsInOrderEachStepOnce) {
    StepCounter steps({&takeOffStep, &powderStep, &newDiaperStep});
    ASSERT_EQ(baby->CurrentPlace(), table);
    ASSERT_TRUE(diaper->Data().IsInChangingTable);
    int started = 0, completed = 0;
    diaper->onStartChangeDiaper.AddListener(this, [&] { ++started; });
    diaper->onCompleteChangeDiaper.AddListener(this, [&] { ++completed; });

    // Switched off beforehand to show that starting the change is what enables it.
    diaperCollider->SetEnabled(false);
    diaper->StartDiaperQuest();
    EXPECT_EQ(diaper->Data().CurrentState, BabyDiaperChangeState::TakeoffDirtyDiaper);
    EXPECT_TRUE(diaperCollider->Enabled());
    EXPECT_TRUE(dirtyDiaper->ActiveSelf());
    EXPECT_FALSE(cleanDiaper->ActiveSelf());
    EXPECT_EQ(started, 1);
    // Focusing the baby on the table outlines the diaper.
    Outline* outline = nullptr;
    // Highlight hands the outline back through its second argument, which starts as null, so a
    // match below means it was set.
    baby->interactablesByPosture.Find(BabyPosture::Lying)->Get()->Highlight(true, outline);
    EXPECT_EQ(outline, diaperOutline);
    EXPECT_TRUE(diaperOutline->Enabled());

    // Off comes the dirty diaper, into the hands; its step follows 0.35 s later.
    baby->Interact(&hands.data);
    // The state moves on at once, while the quest step and the hiding of the worn diaper wait for
    // the delay.
    EXPECT_EQ(diaper->Data().CurrentState, BabyDiaperChangeState::Powder);
    EXPECT_FALSE(diaperCollider->Enabled());
    EXPECT_FALSE(diaperOutline->Enabled());
    auto* dirty = dynamic_cast<DirtyDiaper*>(hands.data.CarryingItem());
    ASSERT_NE(dirty, nullptr);
    // The hands get a copy; the template has to stay unused for later changes.
    EXPECT_NE(dirty, dirtyDiaperTemplate);
    EXPECT_EQ(steps.Done(takeOffStep), 0);
    // 0.3 s is still short of the 0.35 s delay; the further 0.1 s below brings it to 0.4 s and
    // past it.
    game.world.StepSeconds(0.3);
    EXPECT_EQ(steps.Done(takeOffStep), 0);
    EXPECT_TRUE(dirtyDiaper->ActiveSelf());
    game.world.StepSeconds(0.1);
    EXPECT_EQ(steps.Done(takeOffStep), 1);
    EXPECT_FALSE(dirtyDiaper->ActiveSelf());
    // Between the two diapers the baby wears neither model.
    EXPECT_FALSE(cleanDiaper->ActiveSelf());
    // Taking it off again makes no second dirty diaper.
    hands.hands->TryDropItem(true);
    game.world.Step();
    baby->Interact(&hands.data);
    EXPECT_TRUE(hands.data.IsNotCarryingItem());

    // A new diaper before the powder is refused: the baby cannot be focused with it and a use
    // changes nothing.
    auto* newDiaper = Item<NewDiaper>("New diaper");
    Carry(newDiaper);
    EXPECT_FALSE(baby->CanInteract(&hands.data));
    baby->Interact(&hands.data);
    // Called directly it bypasses the CanInteract check, so the diaper's own state has to refuse
    // it.
    baby->WearNewDiaper();
    EXPECT_EQ(diaper->Data().CurrentState, BabyDiaperChangeState::Powder);
    hands.hands->TryDropItem(true);
    game.world.Step();

    auto* powder = Item<BabyPowder>("Powder");
    Carry(powder);
    ASSERT_TRUE(baby->CanInteract(&hands.data));
    baby->Interact(&hands.data);
    // The powder counts only once its applying time is over; the extra 0.1 s steps safely beyond
    // that.
    game.world.StepSeconds(powder->applyingDuration + 0.1);
    EXPECT_EQ(diaper->Data().CurrentState, BabyDiaperChangeState::WearNewDiaper);
    EXPECT_EQ(steps.Done(powderStep), 1);
    game.world.Step();

    // Powder now is refused in its turn.
    auto* morePowder = Item<BabyPowder>("More powder");
    Carry(morePowder);
    EXPECT_FALSE(baby->CanInteract(&hands.data));
    baby->ApplyPowder();
    EXPECT_EQ(diaper->Data().CurrentState, BabyDiaperChangeState::WearNewDiaper);
    EXPECT_EQ(steps.Done(powderStep), 1);
    hands.hands->TryDropItem(true);
    game.world.Step();

    // This is the same diaper that was refused before the powder, so the state decides and not the
    // item.
    Carry(newDiaper);
    ASSERT_TRUE(baby->CanInteract(&hands.data));
    baby->Interact(&hands.data);
    EXPECT_EQ(diaper->Data().CurrentState, BabyDiaperChangeState::None);
    EXPECT_TRUE(cleanDiaper->ActiveSelf());
    EXPECT_FALSE(dirtyDiaper->ActiveSelf());
    EXPECT_EQ(completed, 1);
    // The change is already over, so a further call must not report completion a second time.
    baby->WearNewDiaper();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(steps.Done(takeOffStep), 1);
    EXPECT_EQ(steps.Done(powderStep), 1);
    EXPECT_EQ(steps.Done(newDiaperStep), 1);

    // Changed, the baby can be lifted off the table, which is free again.
    game.world.Step();
    ASSERT_TRUE(hands.data.IsNotCarryingItem());
    baby->Interact(&hands.data);
    EXPECT_TRUE(Carries(baby));
    Carry(baby);
    ASSERT_TRUE(baby->IsInHand());
    EXPECT_EQ(baby->CurrentPlace(), nullptr);
    EXPECT_FALSE(table->IsBabyInside());
    EXPECT_FALSE(diaper->Data().IsInChangingTable);
}

// Taking the diaper off needs room in the hands for the dirty one. An item that cannot be dropped
// therefore blocks it, while an ordinary one gives way.
TEST_F(DiaperChange, TheDiaperItselfTakesItOffAndAnItemThatCannotBeDroppedKeepsItOn) {
    diaper->StartDiaperQuest();
    auto* stuck = Item<test::TestStuckItem>("Stuck");
    Carry(stuck);
    EXPECT_FALSE(bodyDiaper->CanInteract(&hands.data));
    // Both ways in are tried, the diaper and the baby, and neither may change the state or the
    // hands.
    bodyDiaper->Interact(&hands.data);
    baby->Interact(&hands.data);
    EXPECT_EQ(diaper->Data().CurrentState, BabyDiaperChangeState::TakeoffDirtyDiaper);
    EXPECT_TRUE(Carries(stuck));

    // The stuck item has to be forced out, since a normal drop does not work on it.
    hands.hands->ForceReleaseOnHandItem(false);
    auto* toy = Item<BasicPickableItem>("Ball");
    Carry(toy);
    ASSERT_TRUE(bodyDiaper->CanInteract(&hands.data));
    bodyDiaper->Interact(&hands.data);
    EXPECT_EQ(diaper->Data().CurrentState, BabyDiaperChangeState::Powder);
    // The dirty diaper has taken the ball's place in the hands.
    EXPECT_NE(dynamic_cast<DirtyDiaper*>(hands.data.CarryingItem()), nullptr);
}

TEST_F(DiaperChange, OffTheTableTheDirtyDiaperStaysOnAndANewChangeStartsOver) {
    // Lifted off before the change starts, the baby is no longer on the table.
    Carry(baby);
    ASSERT_FALSE(diaper->Data().IsInChangingTable);
    hands.hands->TryDropItem(true);
    game.world.Step();
    diaper->StartDiaperQuest();
    // The change can start anywhere, but taking the diaper off also requires the baby to be on the
    // table.
    EXPECT_FALSE(diaper->CheckTakeOffDirtyDiaper(&hands.data));
    EXPECT_EQ(diaper->Data().CurrentState, BabyDiaperChangeState::TakeoffDirtyDiaper);

    // Set by hand to stand for a change left at its last stage; starting again must go back to the
    // first one and show the dirty diaper.
    diaper->Data().CurrentState = BabyDiaperChangeState::WearNewDiaper;
    diaper->StartDiaperQuest();
    EXPECT_EQ(diaper->Data().CurrentState, BabyDiaperChangeState::TakeoffDirtyDiaper);
    EXPECT_TRUE(dirtyDiaper->ActiveSelf());
}

// What a run of soaps and showers leaves: the soap value, the foam, the steps and the relays.
TEST(BathTableTest, SoapAndShowerFollowTheSoapValue) {
    // The soaps of a row are all applied before its showers; the fields after them are the
    // expected outcome.
    struct Row {
        const char* what;
        std::vector<float> soaps;
        std::vector<float> showers;
        float value;
        float emission;
        int particles;
        bool foamOn;
        bool soapDone, showerDone, clean;
        int soapStarts, showerEnds;
    };
    // Soap adds up to at most 100 and showers take it down to no less than 0. Foam follows the
    // square of the soaped share: at 60, 40 * 0.36 gives an emission of 14.4 and 50 * 0.36 gives
    // 18 particles; at 50, 12.5 particles become 12. The soap step is done on reaching 100 and
    // stays done during rinsing. The shower step and cleanliness need a soaped baby rinsed to 0,
    // so a shower without soap leaves even the foam's settings alone.
    const std::vector<Row> rows = {
        {"one full soap", {100}, {}, 100, 40, 50, true, true, false, false, 1, 0},
        {"a second soap does nothing", {100, 100}, {}, 100, 40, 50, true, true, false, false, 1, 0},
        {"half a soap", {50}, {}, 50, 10, 12, true, false, false, false, 1, 0},
        {"soaped in two halves", {50, 50}, {}, 100, 40, 50, true, true, false, false, 1, 0},
        {"a shower on an unsoaped baby", {}, {30, 200}, 0, 10, 1000, false, false, false, false, 0, 0},
        {"soaped, partly rinsed", {100}, {40}, 60, 14.4f, 18, true, true, false, false, 1, 0},
        {"soaped, rinsed past the end", {100}, {60, 60, 60}, 0, 0, 0, false, true, true, true, 1, 1},
    };
    // A new rig for each row starts again with no soap and with unfinished steps.
    for (const Row& row : rows) {
        BabyRig t;
        StepCounter steps({&t.soapStep, &t.showerStep});
        int soapStarts = 0, showerEnds = 0;
        // The address of the local counter serves as the listener's key.
        t.bath->onStartGetSoap.Add(&soapStarts, [&](int) { ++soapStarts; });
        t.bath->onCompleteShower.Add(&showerEnds, [&] { ++showerEnds; });
        for (float v : row.soaps) t.baby->GetSoap(v, 0);
        for (float v : row.showers) t.baby->GetShowered(v);
        EXPECT_FLOAT_EQ(t.bath->SoapValue(), row.value) << row.what;
        EXPECT_NEAR(t.foam->emissionRate, row.emission, 1e-3f) << row.what;
        EXPECT_EQ(t.foam->maxParticles, row.particles) << row.what;
        EXPECT_EQ(t.foam->Object().ActiveSelf(), row.foamOn) << row.what;
        EXPECT_EQ(steps.Done(t.soapStep), row.soapDone ? 1 : 0) << row.what;
        EXPECT_EQ(steps.Done(t.showerStep), row.showerDone ? 1 : 0) << row.what;
        EXPECT_EQ(t.bath->IsClean, row.clean) << row.what;
        EXPECT_EQ(soapStarts, row.soapStarts) << row.what;
        EXPECT_EQ(showerEnds, row.showerEnds) << row.what;
    }
}

TEST(BathTableTest, TheFirstSoapChoosesTheFoamLookAndASkinPastTheListKeepsTheCurrentOne) {
    struct Row {
        int skin;
        bool pink;
    };
    // Skin 0 is white and 1 is pink; 2 and -1 lie outside the list and leave the white set below.
    for (const Row& row : std::vector<Row>{{0, false}, {1, true}, {2, false}, {-1, false}}) {
        BabyRig t;
        t.foam->SetSharedMaterial(&t.foamWhite);
        // No row uses -5, so it would still be there if the event never came.
        int heard = -5;
        t.bath->onStartGetSoap.Add(&heard, [&](int index) { heard = index; });
        // Two soaps of 40 reach only 80, so the second is not turned away for a full soap value;
        // it asks for the other look and must still not change it.
        t.baby->GetSoap(40, row.skin);
        EXPECT_EQ(heard, row.skin);
        EXPECT_EQ(t.foam->SharedMaterial(), row.pink ? &t.foamPink : &t.foamWhite) << row.skin;
        // Only the first soap of a bath chooses.
        t.baby->GetSoap(40, row.pink ? 0 : 1);
        EXPECT_EQ(t.foam->SharedMaterial(), row.pink ? &t.foamPink : &t.foamWhite) << row.skin;
    }
}

TEST(MudTableTest, SprayingWashesTheMudOffAndACleanedBabyIsClean) {
    struct Row {
        const char* what;
        std::vector<float> sprays;
        bool cleanedDirectly;
        float dirt;
        float alpha;
        bool mudOn, clean;
        int steps;
    };
    // The mud's alpha is the dirt left over 100, so a spray of 25 leaves 75 and 0.75. Sprays past
    // 0 stop there, and further ones do not finish the step again. Direct cleaning sets the dirt
    // to 0 and hides the mud without fading it, which is why alpha stays at the 0.9 left by the
    // spray of 10.
    const std::vector<Row> rows = {
        {"untouched", {}, false, 100, 1, true, false, 0},
        {"a little spraying", {25}, false, 75, 0.75f, true, false, 0},
        {"sprayed past the end", {30, 500}, false, 0, 0, false, true, 1},
        {"sprayed again once clean", {100, 20, 20}, false, 0, 0, false, true, 1},
        {"cleaned by another cleaner", {10}, true, 0, 0.9f, false, true, 1},
    };
    for (const Row& row : rows) {
        BabyRig t;
        StepCounter steps({&t.cleanStep});
        t.dirt->StartDirt();
        ASSERT_TRUE(t.mud->Object().ActiveSelf());
        for (float v : row.sprays) t.dirt->GetSprayCleaned(v);
        if (row.cleanedDirectly) t.dirt->GetCleaned();
        EXPECT_FLOAT_EQ(t.dirt->DirtValue(), row.dirt) << row.what;
        // Read from the renderer's own material; the shared one is compared separately at the end.
        EXPECT_NEAR(t.mud->GetMaterial()->color.a, row.alpha, 1e-4f) << row.what;
        EXPECT_EQ(t.mud->Object().ActiveSelf(), row.mudOn) << row.what;
        EXPECT_EQ(t.dirt->IsClean(), row.clean) << row.what;
        EXPECT_EQ(steps.Done(t.cleanStep), row.steps) << row.what;
        // The shared mud look is never faded.
        EXPECT_EQ(t.mudMaterial.color.a, 1) << row.what;
    }
}

// The milk's effect for each bottle skin: none, fire or sparks, from second 2 to second 9.
TEST(DrinkTableTest, TheMilksEffectShowsFromTheSecondToTheNinthSecond) {
    // The skin picks the effect: 1 brings fire, 2 sparks, and 0 and 3 nothing.
    struct Row {
        int skin;
        bool fire, sparks;
    };
    for (const Row& row : std::vector<Row>{{0, false, false}, {1, true, false}, {2, false, true}, {3, false, false}}) {
        BabyRig t;
        int stops = 0;
        t.drink->onStopDrinking.AddListener(&stops, [&] { ++stops; });
        SceneObject* fire = t.drink->fireEffect.Get();
        SceneObject* sparks = t.drink->electricEffect.Get();
        t.baby->GetMilk(row.skin);
        EXPECT_TRUE(t.drink->IsDrinkingMilk());
        EXPECT_TRUE(t.drink->bottle->ActiveSelf());
        EXPECT_EQ(t.Clip(), t.anim->lieDrink.clip);
        // The checks sit 0.1 s on either side of each change: at 1.9 and 2.1 s for the start, at
        // 8.9 and 9.1 s for the end.
        t.game.world.StepSeconds(1.9);
        EXPECT_FALSE(fire->ActiveSelf() || sparks->ActiveSelf()) << row.skin;
        t.game.world.StepSeconds(0.2);
        EXPECT_EQ(fire->ActiveSelf(), row.fire) << row.skin;
        EXPECT_EQ(sparks->ActiveSelf(), row.sparks) << row.skin;
        t.game.world.StepSeconds(6.8);
        EXPECT_EQ(fire->ActiveSelf(), row.fire) << row.skin;
        EXPECT_TRUE(t.drink->IsDrinkingMilk()) << row.skin;
        EXPECT_EQ(stops, 0);
        t.game.world.StepSeconds(0.2);
        EXPECT_FALSE(fire->ActiveSelf() || sparks->ActiveSelf()) << row.skin;
        EXPECT_FALSE(t.drink->IsDrinkingMilk()) << row.skin;
        EXPECT_FALSE(t.drink->bottle->ActiveSelf()) << row.skin;
        // The drink ends by its own timer and reports it once.
        EXPECT_EQ(stops, 1) << row.skin;
    }
}

TEST(DrinkTableTest, TheFirstMilkIsRemembered) {
    BabyRig t;
    // The manager is a shared instance, so the flag is cleared first to show that this milk sets
    // it.
    GameManager::Instance()->data.user.isFinishFirstTimeMakeMilkForBaby = false;
    t.baby->GetMilk(0);
    EXPECT_TRUE(GameManager::Instance()->data.user.isFinishFirstTimeMakeMilkForBaby);
}

TEST(DrinkTableTest, StoppingTheDrinkAtAnyTimeRemovesTheEffect) {
    // One stop before the effect starts, one while it shows and one shortly before its end.
    for (double at : {1.0, 3.0, 8.5}) {
        BabyRig t;
        t.baby->GetMilk(1);
        t.game.world.StepSeconds(at);
        t.drink->StopDrinking();
        EXPECT_FALSE(t.drink->fireEffect->ActiveSelf()) << at;
        EXPECT_FALSE(t.drink->bottle->ActiveSelf()) << at;
        EXPECT_FALSE(t.drink->IsDrinkingMilk()) << at;
        // No stale timer brings the fire back.
        t.game.world.StepSeconds(10);
        // For the stop at 1 s this wait passes second 2, when the fire would have started.
        EXPECT_FALSE(t.drink->fireEffect->ActiveSelf()) << at;
    }
}

TEST(DrinkTableTest, ThePacifierStaysNineSecondsAndEachHidesTheOthersModel) {
    BabyRig t;
    t.baby->GetMilk(0);
    t.baby->GetPacifier();
    EXPECT_TRUE(t.drink->pacifier->ActiveSelf());
    EXPECT_FALSE(t.drink->bottle->ActiveSelf());
    // The bottle's model went, not its drink.
    EXPECT_TRUE(t.drink->IsDrinkingMilk());
    // Suction ends at 9 s: 8.9 s is just before it and 9.1 s just after.
    t.game.world.StepSeconds(8.9);
    EXPECT_TRUE(t.drink->IsSuckingPacifier());
    t.game.world.StepSeconds(0.2);
    EXPECT_FALSE(t.drink->IsSuckingPacifier());
    EXPECT_FALSE(t.drink->pacifier->ActiveSelf());

    // The fire leans back with a lying or sleeping baby only.
    for (auto [posture, x] : std::vector<std::pair<BabyPosture, float>>{
             {BabyPosture::Lying, -70}, {BabyPosture::Sitting, 0}, {BabyPosture::Sleep, -70}, {BabyPosture::Crawling, 0}}) {
        t.drink->UpdateFxByPosture(posture);
        // Rotated forward vectors are compared and not the quaternions, because q and -q stand for
        // the same rotation.
        test::ExpectNear(t.drink->fireEffect->GetTransform().LocalRotation() * Vec3{0, 0, 1},
                         EulerToQuat({x, 0, 0}) * Vec3{0, 0, 1}, 1e-4f);
    }
}

// Goes through the whole order: fever, medicine refused, temperature taken, medicine accepted. The
// cure comes with the use of the bottle, while the drinking goes on for about 6 s.
TEST(FeverTableTest, TheMedicineIsRefusedUntilTheThermometerWasUsed) {
    BabyRig t;
    StepCounter steps({&t.medicineStep});
    int healthy = 0;
    t.fever->onGetHealthy.AddListener(&healthy, [&] { ++healthy; });
    t.fever->GetFever();
    EXPECT_EQ(t.baby->GetThermalStatus(), ThermalStatus::FeverHuman);
    auto* medicine = t.Item<BabyMedicineBottle>("Medicine");
    t.Carry(medicine);
    EXPECT_FALSE(t.baby->CanGetMedicineBottle());
    // Handed over directly, past the query above, the medicine must still change nothing.
    t.fever->GetMedicineBottle(medicine, &t.hands.data);
    EXPECT_TRUE(t.fever->IsFever);
    EXPECT_FALSE(t.fever->IsDrinkingMedicine());
    EXPECT_EQ(steps.Done(t.medicineStep), 0);
    t.hands.hands->TryDropItem(true);
    t.game.world.Step();

    auto* thermometer = t.Item<Thermometer>("Thermometer");
    t.Carry(thermometer);
    t.baby->Interact(&t.hands.data);
    // The rest depends on this flag, which using the thermometer on the baby clears.
    ASSERT_FALSE(t.fever->NeedCheckThermal);
    t.hands.hands->TryDropItem(true);
    t.game.world.Step();

    t.Carry(medicine);
    t.baby->Interact(&t.hands.data);
    // Fever, need and quest step are settled at once, without waiting for the drinking to end.
    EXPECT_FALSE(t.fever->IsFever);
    EXPECT_FALSE(t.fever->NeedMedicine);
    EXPECT_EQ(steps.Done(t.medicineStep), 1);
    EXPECT_EQ(healthy, 1);
    EXPECT_TRUE(t.hands.data.IsNotCarryingItem());
    EXPECT_TRUE(t.fever->IsDrinkingMedicine());
    EXPECT_TRUE(t.fever->medicine->ActiveSelf());
    // Taken once: a second bottle is no longer wanted.
    EXPECT_FALSE(t.fever->CanUseMedicine());
    // 5.9 s is still within the drinking and 6.1 s is past it.
    t.game.world.StepSeconds(5.9);
    EXPECT_TRUE(t.fever->IsDrinkingMedicine());
    t.game.world.StepSeconds(0.2);
    EXPECT_FALSE(t.fever->IsDrinkingMedicine());
    EXPECT_FALSE(t.fever->medicine->ActiveSelf());
    EXPECT_EQ(t.baby->GetThermalStatus(), ThermalStatus::NormalHuman);
}

TEST(FeverTableTest, AForcedStopEndsTheMedicineAtOnceAndForGood) {
    BabyRig t;
    int stops = 0;
    t.fever->onStopDrinkMedicine.AddListener(&stops, [&] { ++stops; });
    // Started directly, without a fever, as only the timer and its stop matter here.
    t.fever->StartDrink();
    t.game.world.StepSeconds(2);
    // The cancel goes through the baby and has to reach the medicine as well.
    t.baby->CancelAllActivities();
    EXPECT_FALSE(t.fever->IsDrinkingMedicine());
    EXPECT_EQ(stops, 1);
    // At 8 s in all the normal end has passed; a timer left running would raise the count to 2.
    t.game.world.StepSeconds(6);
    EXPECT_EQ(stops, 1);
}

}  // namespace
