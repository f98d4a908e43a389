/*
 * Runs four kinds of situation against small fakes of the things in the house they act on. A test
 * hands the player's collider to OnTriggerEnter, the situation starts its fake, and either the
 * fake's relay resolves it or the time-out clears it. A rest follows before it can start again:
 * the waits used are 90 s for the time-out, 90 s of rest after a resolved one and 45 s after a
 * time-out.
 */
#include <gtest/gtest.h>

#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Situation/ChangeTrainBatterySituation.h"
#include "Scripts/Gameplay/Situation/CleanPictureFrameSituation.h"
#include "Scripts/Gameplay/Situation/InsectAppearSituation.h"
#include "Scripts/Gameplay/Situation/SisterWantingFlowerSituation.h"
#include "Scripts/Gameplay/Situation/SituationManger.h"
#include "engine/physics/BoxCollider.h"
#include "support/TestWorld.h"

namespace {

// Starting the situation drains this train and charging refills it, so the one flag shows both the
// start and the clean-up at the time-out.
class FakeTrain : public engine::Component, public ISituationTrain {
public:
    bool NeedsCharging() const override { return needsCharging; }
    void StartSituation() override { needsCharging = true; }
    void GetCharged() override { needsCharging = false; }
    bool needsCharging = false;
};

// Nothing here raises onClean; a test invokes it to play the part of the player cleaning the
// frame, at a moment of its choosing.
class FakeFrame : public engine::Component, public ISituationPictureFrame {
public:
    engine::Relay<>& OnClean() override { return onClean; }
    void StartSituation() override { dirty = true; }
    void ClearSituation() override { dirty = false; }
    engine::Relay<> onClean;
    bool dirty = false;
};

class FakeInsects : public engine::Component, public ISituationInsects {
public:
    engine::Relay<>& OnAllInsectDie() override { return onAllInsectDie; }
    void StartSituation() override { alive = true; }
    void ClearSituation() override { alive = false; }
    engine::Relay<> onAllInsectDie;
    bool alive = false;
};

class FakeFamily : public engine::Component, public ISituationFlowerWish {
public:
    // Two types can be grown at once, so a test can tell the order of the situation's list from
    // the order of growing. While both are None, no listed plant matches.
    bool HasGrownPlant(PlantType type) const override { return type == grown || type == alsoGrown; }
    bool IsSisterFree() const override { return sisterFree; }
    void WantFlower(PlantType type) override { wanted = type; }
    PlantType grown = PlantType::None, alsoGrown = PlantType::None, wanted = PlantType::None;
    bool sisterFree = true;
};

// Each situation (always winning its roll) on an object with its fake house object.
class SituationKindsTest : public ::testing::Test {
protected:
    SituationKindsTest() {
        engine::SceneObject* player = world.Scene().CreateObject("Player");
        player->AddComponent<Player>();
        // The collider shares its object with the Player component, so a situation can recognise
        // the player from the collider alone. Tests pass it in directly, without moving bodies.
        playerCollider = player->AddComponent<engine::BoxCollider>();
    }

    // The fake comes back through the reference, which also lets its type be deduced. The caller
    // still has to assign it to the situation's own field, whose name differs from kind to kind.
    template <class S, class Fake>
    S* Make(Fake*& fake) {
        engine::SceneObject* obj = world.Scene().CreateObject("Situation");
        fake = obj->AddComponent<Fake>();
        S* s = obj->AddComponent<S>();
        s->triggerRate = 100;
        return s;
    }
    size_t Running() { return SituationManger::Instance()->ActiveSituations().size(); }

    test::TestWorld world;
    engine::Collider* playerCollider = nullptr;
};

TEST_F(SituationKindsTest, TheTrainStartsOnlyWhenChargedAndIsChargedAgainAtTheTimeOut) {
    FakeTrain* train = nullptr;
    auto* s = Make<ChangeTrainBatterySituation>(train);
    s->train = train;
    train->needsCharging = true;
    s->OnTriggerEnter(*playerCollider);
    EXPECT_FALSE(s->IsExisting());

    train->needsCharging = false;
    // The refused start above began no rest, so the same situation can start at once when the
    // train is charged.
    s->OnTriggerEnter(*playerCollider);
    EXPECT_TRUE(s->IsExisting());
    EXPECT_TRUE(train->needsCharging);
    world.StepSeconds(90.1);
    EXPECT_FALSE(train->needsCharging);
    EXPECT_EQ(Running(), 0u);
    s->OnTriggerEnter(*playerCollider);
    EXPECT_FALSE(s->IsExisting());  // resting
    // The time-out came at 90 s, so 45.1 s more is past the 45 s rest.
    world.StepSeconds(45.1);
    s->OnTriggerEnter(*playerCollider);
    EXPECT_TRUE(s->IsExisting());
}

TEST_F(SituationKindsTest, CleaningTheFrameResolvesItAndAFrameCleanedAfterATimeOutResolvesNothing) {
    FakeFrame* frame = nullptr;
    auto* s = Make<CleanPictureFrameSituation>(frame);
    s->pictureFrame = frame;
    s->OnTriggerEnter(*playerCollider);
    EXPECT_TRUE(frame->dirty);
    frame->onClean.Invoke();
    EXPECT_FALSE(s->IsExisting());
    EXPECT_EQ(Running(), 0u);
    // Resolved by cleaning, it rests for 90 s, twice as long as after a time-out.
    world.StepSeconds(90.1);

    s->OnTriggerEnter(*playerCollider);
    world.StepSeconds(90.1);  // timed out: clean again, resting 45 s
    EXPECT_FALSE(frame->dirty);
    // Cleaned after the time-out, this must not count as a solution. If it did, a rest of 90 s
    // would start here and the situation would not be free 45.1 s later.
    frame->onClean.Invoke();
    world.StepSeconds(45.1);
    EXPECT_TRUE(s->IsFree());  // the late clean started no 90 s rest
}

TEST_F(SituationKindsTest, TheLastInsectResolvesItAndATimeOutClearsTheInsects) {
    FakeInsects* insects = nullptr;
    auto* s = Make<InsectAppearSituation>(insects);
    s->insect = insects;
    s->OnTriggerEnter(*playerCollider);
    EXPECT_TRUE(insects->alive);
    insects->onAllInsectDie.Invoke();
    EXPECT_FALSE(s->IsExisting());
    world.StepSeconds(90.1);

    s->OnTriggerEnter(*playerCollider);
    world.StepSeconds(90.1);
    EXPECT_FALSE(insects->alive);
    // No listener is left on the relay after the time-out, so an insect dying late cannot resolve
    // anything.
    EXPECT_EQ(insects->onAllInsectDie.Count(), 0);
}

TEST_F(SituationKindsTest, TheFlowerWishTakesTheFirstGrownListedPlantAndWaitsForAFreeSister) {
    FakeFamily* family = nullptr;
    auto* s = Make<SisterWantingFlowerSituation>(family);
    s->family = family;
    // The list order decides: the rose is not grown, so the tulip wins over the sunflower although
    // the fake names the sunflower first.
    s->plants = {PlantType::Rose, PlantType::Tulip, PlantType::Sunflower};

    s->OnTriggerEnter(*playerCollider);  // nothing grown
    EXPECT_FALSE(s->IsExisting());

    family->grown = PlantType::Sunflower;
    family->alsoGrown = PlantType::Tulip;
    family->sisterFree = false;
    // A plant is ready but the sister is not free, so nothing starts. This refusal costs no rest
    // either, as the next try succeeds at once.
    s->OnTriggerEnter(*playerCollider);
    EXPECT_FALSE(s->IsExisting());

    family->sisterFree = true;
    s->OnTriggerEnter(*playerCollider);
    EXPECT_TRUE(s->IsExisting());
    EXPECT_EQ(family->wanted, PlantType::Tulip);
}

}  // namespace
