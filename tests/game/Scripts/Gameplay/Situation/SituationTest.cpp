/*
 * Each test enters a situation's zone by calling OnTriggerEnter directly, so no body has to move,
 * and then steps the world to let its timers run. The outcome is read from the situation's own
 * state, its count of starts and the manager's list of running situations. Between them the tests
 * pin the limit of three at once, the chance of a start, the 90 s time-out and the rest that
 * follows an ending. The chance source is shared by the situations through a static setter, so the
 * fixture installs it before a test and takes it away afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Situation/SituationItemBase.h"
#include "Scripts/Gameplay/Situation/SituationManger.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/World.h"
#include "support/TestWorld.h"

namespace {

// A situation with nothing of its own, counting its starts.
class PlainSituation : public SituationItemBase {
public:
    void OnSituationStart() override {
        SituationItemBase::OnSituationStart();
        ++starts;
    }
    int starts = 0;
};

// Situations in one scene, the player's collider and a seeded chance source.
class SituationTest : public ::testing::Test {
protected:
    // The fixed seed makes the rolls repeat from run to run.
    SituationTest() : random(11) {
        SituationItemBase::SetRandomSource(&random);
        engine::SceneObject* player = world.Scene().CreateObject("Player");
        player->AddComponent<Player>();
        playerCollider = player->AddComponent<engine::BoxCollider>();
        stranger = world.Scene().CreateObject("Ball")->AddComponent<engine::BoxCollider>();
    }
    // This body runs before the members are destroyed, so the shared pointer is cleared while
    // random still exists.
    ~SituationTest() override { SituationItemBase::SetRandomSource(nullptr); }

    // At the default rate of 100 a free situation starts on the player's entry, so a refusal in
    // the other tests cannot be put down to an unlucky roll.
    PlainSituation* Add(float rate = 100) {
        auto* s = world.Scene().CreateObject("Situation")->AddComponent<PlainSituation>();
        s->triggerRate = rate;
        return s;
    }
    std::vector<SituationItemBase*> Active() { return SituationManger::Instance()->ActiveSituations(); }

    test::TestWorld world;
    engine::Random random;
    engine::Collider* playerCollider = nullptr;
    engine::Collider* stranger = nullptr;
};

TEST_F(SituationTest, WithThreeRunningAFourthZoneStartsNothing) {
    PlainSituation* four[4] = {Add(), Add(), Add(), Add()};
    for (int i = 0; i < 3; ++i) four[i]->OnTriggerEnter(*playerCollider);
    ASSERT_EQ(Active().size(), 3u);
    EXPECT_TRUE(SituationManger::Instance()->IsReachMaxSituation());
    four[3]->OnTriggerEnter(*playerCollider);
    EXPECT_EQ(four[3]->starts, 0);
    // Being refused costs it no rest: it stays free and can start on a later entry.
    EXPECT_TRUE(four[3]->IsFree());
    EXPECT_EQ(Active().size(), 3u);

    // One resolved frees a place.
    four[0]->OnComplete();
    four[3]->OnTriggerEnter(*playerCollider);
    EXPECT_EQ(four[3]->starts, 1);
}

TEST_F(SituationTest, TheRateIsThePercentOfEntriesThatStartAFreeSituation) {
    struct Case {
        float rate;
        int min, max;
    };
    // Rates 0 and 100 must be exact. At 30 about 30 of 100 entries should start, and 20 to 40
    // leaves room for chance.
    for (const Case& c : {Case{0, 0, 0}, Case{100, 100, 100}, Case{30, 20, 40}}) {
        SCOPED_TRACE(c.rate);
        PlainSituation* s = Add(c.rate);
        // With a normal rest the situation would still be cooling down at the next entry, and far
        // fewer than 100 entries would roll.
        s->coolDownRestoreWhenComplete = 0;
        for (int i = 0; i < 100; ++i) {
            s->OnTriggerEnter(*playerCollider);
            // Put it back to free at once, so every entry rolls.
            if (s->IsExisting()) {
                s->OnComplete();
                world.Step(2);
            }
        }
        EXPECT_GE(s->starts, c.min);
        EXPECT_LE(s->starts, c.max);
    }
}

TEST_F(SituationTest, OnlyThePlayerWhileFreeStartsIt) {
    PlainSituation* s = Add();
    s->OnTriggerEnter(*stranger);
    EXPECT_EQ(s->starts, 0);
    s->OnTriggerEnter(*playerCollider);
    s->OnTriggerEnter(*playerCollider);  // already running: no new roll
    EXPECT_EQ(s->starts, 1);
}

TEST_F(SituationTest, ATimeOutAfterNinetySecondsRestsFortyFiveAndLeavesTheListAtOnce) {
    PlainSituation* s = Add();
    s->OnTriggerEnter(*playerCollider);
    // 89.9 s and then 0.2 s more put the two checks on either side of the 90 s limit.
    world.StepSeconds(89.9);
    EXPECT_TRUE(s->IsExisting());
    EXPECT_EQ(Active().size(), 1u);
    world.StepSeconds(0.2);
    EXPECT_FALSE(s->IsExisting());
    EXPECT_TRUE(Active().empty());
    EXPECT_TRUE(s->IsOnCoolDown());
    // An entry during the rest is ignored, even at rate 100.
    s->OnTriggerEnter(*playerCollider);
    EXPECT_EQ(s->starts, 1);
    // The rest runs from 90 to 135 s: 90.1 + 44.8 = 134.9 is just inside it, and 0.3 s more is
    // past it.
    world.StepSeconds(44.8);
    EXPECT_TRUE(s->IsOnCoolDown());
    world.StepSeconds(0.3);
    EXPECT_TRUE(s->IsFree());
    s->OnTriggerEnter(*playerCollider);
    EXPECT_EQ(s->starts, 2);
}

TEST_F(SituationTest, ACompletionAtTwentySecondsRestsNinetyLeavesTheListAndStopsTheTimeOut) {
    PlainSituation* s = Add();
    s->OnTriggerEnter(*playerCollider);
    world.StepSeconds(20);
    s->OnComplete();
    EXPECT_TRUE(Active().empty());
    EXPECT_TRUE(s->IsOnCoolDown());
    // The rest counts from the completion, 20 to 110 s, so it still holds at 109.8 and is over at
    // 110.1.
    world.StepSeconds(89.8);
    EXPECT_TRUE(s->IsOnCoolDown());  // the stopped time-out did not fire and rest only 45 s
    world.StepSeconds(0.3);
    EXPECT_TRUE(s->IsFree());
}

// A running situation whose object is destroyed gives its place up at once.
TEST_F(SituationTest, ADestroyedRunningSituationLeavesTheListAndFreesItsPlace) {
    PlainSituation* four[4] = {Add(), Add(), Add(), Add()};
    for (int i = 0; i < 3; ++i) four[i]->OnTriggerEnter(*playerCollider);
    ASSERT_TRUE(SituationManger::Instance()->IsReachMaxSituation());
    engine::Destroy(&four[1]->Object());
    world.Step();
    EXPECT_FALSE(SituationManger::Instance()->IsReachMaxSituation());
    // The comparison includes order: those left keep the order in which they started.
    EXPECT_EQ(Active(), (std::vector<SituationItemBase*>{four[0], four[2]}));
    four[3]->OnTriggerEnter(*playerCollider);
    EXPECT_EQ(four[3]->starts, 1);
    EXPECT_EQ(Active().size(), 3u);
    // The others still time out as before.
    world.StepSeconds(90.1);
    // four[3] started a step later than the other two, and 90.1 s counted from its start covers
    // all three.
    EXPECT_TRUE(Active().empty());
}

// Switched off while running (its room unloaded, the object hidden), a situation times out all the
// same: its count runs on the manager.
TEST_F(SituationTest, ASwitchedOffSituationStillTimesOutAndRests) {
    PlainSituation* s = Add();
    s->OnTriggerEnter(*playerCollider);
    world.StepSeconds(30);
    s->Object().SetActive(false);
    EXPECT_TRUE(SituationManger::Instance()->IsTimingOut(s));
    // 30 s before the switch-off and 59.9 s after it make 89.9, so the count neither paused nor
    // began again.
    world.StepSeconds(59.9);
    EXPECT_TRUE(s->IsExisting());
    world.StepSeconds(0.2);
    EXPECT_FALSE(s->IsExisting());
    EXPECT_TRUE(Active().empty());
    EXPECT_TRUE(s->IsOnCoolDown());
    // The rest passes too while the object is still switched off.
    world.StepSeconds(45.1);
    EXPECT_TRUE(s->IsFree());
    s->Object().SetActive(true);
    s->OnTriggerEnter(*playerCollider);
    EXPECT_EQ(s->starts, 2);
    EXPECT_TRUE(SituationManger::Instance()->IsTimingOut(s));
}

}  // namespace
