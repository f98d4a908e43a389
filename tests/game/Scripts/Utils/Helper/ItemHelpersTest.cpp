/*
 * Runs small item components in a stepped test world and checks the state or events they leave
 * behind. Most tests follow one path: build objects, set the component's public fields, step the
 * world or call the component, then read the affected particles, body, transform or counters. The
 * world has to exist before any object is created, which the fixture ensures for the tests that
 * use it; the edibility and sound tests build a richer setup themselves. Where enabling a
 * component already has an effect, its object is kept inactive, or the component is switched off
 * and on, so that the fields are set first.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Scripts/Data/GameData.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Interact/Interfaces/IEatable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IExtinguishable.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "Scripts/Utils/Helper/AutoEndHelper.h"
#include "Scripts/Utils/Helper/ConnectedPoint.h"
#include "Scripts/Utils/Helper/EatableHelper.h"
#include "Scripts/Utils/Helper/ElectricFx.h"
#include "Scripts/Utils/Helper/FireExtinguishHelper.h"
#include "Scripts/Utils/Helper/FollowTransform.h"
#include "Scripts/Utils/Helper/InteractSoundBase.h"
#include "Scripts/Utils/Helper/MultiParticleController.h"
#include "Scripts/Utils/Helper/PushPhysicsHelper.h"
#include "Scripts/Utils/Helper/TestObject.h"
#include "engine/audio/SoundSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Particles.h"
#include "support/GameUi.h"
#include "support/PhysicsScene.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

class ItemHelpersTest : public ::testing::Test {
protected:
    test::TestWorld world;
};

TEST_F(ItemHelpersTest, ElectricFxFiresOnlyWhenTheWaterIsStrictlyOverTheThreshold) {
    SceneObject* obj = CreateObject("Socket");
    // Kept inactive until playOnEnable is cleared, so that the particles are enabled with it
    // already false and only water can start them.
    obj->SetActive(false);
    auto* sparks = obj->AddComponent<Particles>();
    sparks->playOnEnable = false;
    sparks->looping = false;
    obj->SetActive(true);
    auto* fx = obj->AddComponent<ElectricFx>();
    fx->fx = sparks;
    fx->waterThreshold = 1;
    world.Step();
    fx->GetWater(0.5f);
    fx->GetWater(0.5f);  // 1 is not over 1
    EXPECT_FALSE(sparks->IsPlaying());
    EXPECT_FLOAT_EQ(fx->CurrentWater(), 1);
    // The total is now 1.5, over the threshold of 1. Firing sets the stored water back to 0 and
    // does not carry over the 0.5 excess.
    fx->GetWater(0.5f);
    EXPECT_TRUE(sparks->IsPlaying());
    EXPECT_FLOAT_EQ(fx->CurrentWater(), 0);
}

TEST_F(ItemHelpersTest, AutoEndHelperEndsOnceByItselfAndForceEndAfterwardsCallsNothingMore) {
    auto* helper = CreateObject("Dig hole")->AddComponent<AutoEndHelper>();
    helper->completeDuration = 1;
    int spawned = 0, completed = 0, ended = 0;
    helper->onSpawn.AddListener(this, [&] { ++spawned; });
    helper->onComplete.AddListener(this, [&] { ++completed; });
    // Init raises onSpawn before it returns, without a step, so listeners have to be added first.
    // The end callback receives the helper that ended.
    helper->Init([&](AutoEndHelper* h) {
        EXPECT_EQ(h, helper);
        ++ended;
    });
    EXPECT_EQ(spawned, 1);
    // 0.9 s falls short of the 1 s duration; the next 0.2 s brings the total to 1.1 s and passes
    // it.
    world.StepSeconds(0.9);
    EXPECT_EQ(completed, 0);
    world.StepSeconds(0.2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ended, 1);
    // A late ForceEnd raises onComplete a second time, so its listeners must bear repetition,
    // while the callback given to Init has already been used up and stays at one call.
    helper->ForceEnd();
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(ended, 1);
}

TEST_F(ItemHelpersTest, AutoEndHelperWithManualEndWaitsForForceEnd) {
    auto* helper = CreateObject("Effect")->AddComponent<AutoEndHelper>();
    helper->manualEnd = true;
    int ended = 0;
    helper->Init([&](AutoEndHelper*) { ++ended; });
    // No duration runs out here: with manualEnd set, time alone does not end the helper however
    // long it is left.
    world.StepSeconds(5);
    EXPECT_EQ(ended, 0);
    helper->ForceEnd();
    EXPECT_EQ(ended, 1);
}

TEST_F(ItemHelpersTest, ConnectedPointChoosesOnlyAmongPassingPointsAndSaysWhenNoneDoes) {
    auto* from = CreateObject("From")->AddComponent<ConnectedPoint>();
    std::vector<ConnectedPoint*> points;
    for (int i = 0; i < 4; ++i) {
        SceneObject* o = CreateObject("Point " + std::to_string(i));
        o->GetTransform().SetPosition({static_cast<float>(i), 0, 0});
        points.push_back(o->AddComponent<ConnectedPoint>());
        from->connecteds.emplace_back(points.back());
    }
    // Set to a real point first, so that the null afterwards can only come from the failed call.
    ConnectedPoint* chosen = points[0];
    EXPECT_FALSE(from->TryGetRandomConnectedPoint(chosen, [](const ConnectedPoint&) { return false; }));
    EXPECT_EQ(chosen, nullptr);
    std::set<ConnectedPoint*> seen;
    // With two points passing, 200 draws make it practically certain that both turn up, so the set
    // can be compared exactly.
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(from->TryGetRandomConnectedPoint(chosen, [](const ConnectedPoint& p) { return p.Position().x >= 2; }));
        seen.insert(chosen);
    }
    EXPECT_EQ(seen, (std::set<ConnectedPoint*>{points[2], points[3]}));
}

// A fire spot: the extinguishable component on the parent, its collider on a child.
class FireSpot : public Component, public IExtinguishable {
public:
    int extinguished = 0;
    void GetExtinguished() override { ++extinguished; }
};

TEST_F(ItemHelpersTest, FireExtinguishHelperPutsOutTheExtinguishableOnTheHitCollidersParent) {
    SceneObject* fire = CreateObject("Fire");
    // The flames are centred 2 m straight ahead of the nozzle, which faces +z. A reach of 1 m
    // therefore stops short of them and a reach of 3 m hits.
    fire->GetTransform().SetPosition({0, 1, 2});
    auto* spot = fire->AddComponent<FireSpot>();
    test::StaticBox("Flames", {0, 1, 2}, {0.5f, 0.5f, 0.5f}, &fire->GetTransform());
    SceneObject* nozzle = CreateObject("Nozzle");
    nozzle->GetTransform().SetPosition({0, 1, 0});
    auto* helper = CreateObject("Extinguisher")->AddComponent<FireExtinguishHelper>();
    helper->raycastDirection = nozzle;
    world.Step();

    EXPECT_FALSE(helper->Extinguish(1.0f));  // the flames are out of reach
    EXPECT_EQ(spot->extinguished, 0);
    helper->range = 3;
    // Without an argument the helper's own range applies, here the 3 m set just above.
    helper->Extinguish();
    EXPECT_EQ(spot->extinguished, 1);
    // A yaw of 90 degrees swings the nozzle's forward from +z to +x, so the same 3 m that reached
    // the flames now misses them.
    nozzle->GetTransform().SetEulerAngles({0, 90, 0});  // sprayed aside
    EXPECT_FALSE(helper->Extinguish(3.0f));
    EXPECT_EQ(spot->extinguished, 1);
}

TEST_F(ItemHelpersTest, PushPhysicsHelperStartsFromRestWhateverTheBodyDid) {
    test::Floor();
    // The body is pushed once from rest and once while already moving. Both must end with the same
    // velocity, so the push has to replace the old motion instead of adding to it.
    for (const Vec3& before : {Vec3(0), Vec3(-3, 2, 5)}) {
        SceneObject* ball = test::DynamicBox("Ball", {0, 2, 0}, {0.2f, 0.2f, 0.2f}, 2);
        auto* body = ball->GetComponent<RigidBody>();
        auto* push = ball->AddComponent<PushPhysicsHelper>();
        push->force = 4;
        world.Step();
        body->SetVelocity(before);
        body->SetAngularVelocity({1, 2, 3});
        push->Push({1, 0, 0});
        world.Step();
        const Vec3 v = body->Velocity();
        // Only x and z are compared, since gravity can change y during the step. Leftover motion
        // would show as x = -3 + 2 = -1 and z = 5.
        EXPECT_NEAR(v.x, 2, 1e-3f);  // impulse 4 on 2 kg
        EXPECT_NEAR(v.z, 0, 1e-3f);
        EXPECT_NEAR(glm::length(body->AngularVelocity()), 0, 1e-3f);
        // The next ball is built at the same spot, so this one has to be gone by then or the two
        // would collide; the step lets the destruction take effect.
        Destroy(ball);
        world.Step();
    }
}

TEST_F(ItemHelpersTest, FollowTransformKeepsTheOffsetInWorldOrTargetSpace) {
    SceneObject* target = CreateObject("Target");
    target->GetTransform().SetPosition({1, 0, 0});
    // With this yaw the target's forward is +x. The world-space follower adds the offset unturned,
    // (1, 0, 0) + (0, 0, 1) = (1, 0, 1), while the other turns it to (1, 0, 0) first and lands on
    // (2, 0, 0).
    target->GetTransform().SetEulerAngles({0, 90, 0});
    auto* world_ = CreateObject("World follower")->AddComponent<FollowTransform>();
    world_->SetTarget(target);
    world_->offset = {0, 0, 1};
    world_->isWorldSpace = true;
    auto* local = CreateObject("Local follower")->AddComponent<FollowTransform>();
    local->SetTarget(target);
    local->offset = {0, 0, 1};
    world.Step();
    EXPECT_THAT(world_->GetTransform().Position(), test::Near(Vec3(1, 0, 1), 1e-4f));
    EXPECT_THAT(local->GetTransform().Position(), test::Near(Vec3(2, 0, 0), 1e-4f));
}

TEST_F(ItemHelpersTest, MultiParticleControllerSetsRateAndBurstOfEverySystem) {
    auto* controller = CreateObject("Fire spot")->AddComponent<MultiParticleController>();
    auto* a = CreateObject("Flame A")->AddComponent<Particles>();
    auto* b = CreateObject("Flame B")->AddComponent<Particles>();
    controller->particles = {Ref<Particles>(a), Ref<Particles>(b)};
    // The one number goes to both the rate and the burst count, and takes effect without a step.
    controller->UpdateEmission(3);
    for (Particles* p : {a, b}) {
        EXPECT_EQ(p->emissionRate, 3);
        EXPECT_EQ(p->burstCount, 3);
    }
}

// A carried food whose edibility the test sets.
class TestFood : public TestObject, public IEatable {
public:
    // Flipped by the test between checks; the helper has to ask again to notice.
    bool canEat = false;
    bool CanEat() override { return canEat; }
    // Finishes at once and leaves canEat alone, so eating never changes the edibility behind the
    // test's back.
    void Eat(InteractData*, std::function<void()> onComplete) override {
        if (onComplete) onComplete();
    }
    EatType GetEatType() override { return EatType{}; }
    bool IsItemForEating() override { return true; }
};

TEST(EatableHelperTest, TheFirstCheckRaisesEvenUnchangedAndThenOnlyChangesDo) {
    // The player is built from a content template, so this world needs the content directory.
    test::TestWorld world{test::TestWorld::Options{.contentDir = HEARTH_CONTENT_DIR}};
    SceneObject* playerObj = world.Build(std::string(R"({"template": "player/Player.json"})"));
    PlayerInteract* hands = playerObj->GetComponent<Player>()->Interact.Get();
    SceneObject* foodObj = CreateObject("Food");
    foodObj->AddComponent<BoxCollider>();
    foodObj->AddComponent<RigidBody>();
    auto* food = foodObj->AddComponent<TestFood>();
    SceneObject* hintObj = CreateObject("Eat hint");
    // Inactive until both listeners are attached, so anything raised by enabling would be recorded
    // and the empty list below means that nothing was raised.
    hintObj->SetActive(false);
    auto* helper = hintObj->AddComponent<EatableHelper>();
    std::vector<std::string> told;
    helper->onStartActive.AddListener(&told, [&] { told.push_back("start"); });
    helper->onEndActive.AddListener(&told, [&] { told.push_back("end"); });
    hintObj->SetActive(true);  // nothing carried: nothing told
    world.Step();
    EXPECT_TRUE(told.empty());

    hands->ForceHoldItem(food, true);
    hands->UseSecondary();  // a control action: the first check tells even the initial "cannot"
    EXPECT_EQ(told, (std::vector<std::string>{"end"}));
    hands->UseSecondary();
    EXPECT_EQ(told.size(), 1u);
    food->canEat = true;
    // Two checks in a row find the food edible, but only the first is a change, so a single
    // "start" is added. FocusItemAction triggers a check as UseSecondary does, and tells the
    // change back.
    hands->UseSecondary();
    hands->UseSecondary();
    food->canEat = false;
    hands->FocusItemAction();
    EXPECT_EQ(told, (std::vector<std::string>{"end", "start", "end"}));
    hintObj->SetActive(false);  // no longer listening
    // This would be a change from "cannot" to "can", so the count staying at 3 shows that the
    // inactive helper no longer hears the player's actions.
    food->canEat = true;
    hands->UseSecondary();
    EXPECT_EQ(told.size(), 3u);
}

TEST(InteractSoundBaseTest, TheVolumeFollowsTheSoundSettingOnEveryUpdate) {
    test::GameUi game;
    GameManager* gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    SceneObject* obj = CreateObject("Tap sound");
    auto* source = obj->AddComponent<SoundSource>();
    auto* sound = obj->AddComponent<InteractSoundBase>();
    sound->normalVolume = 0.7f;
    ASSERT_EQ(sound->Source(), source);
    // normalVolume was set after the component had been added, so it is switched off and on to
    // make enabling apply the new value to the source.
    sound->SetEnabled(false);
    sound->SetEnabled(true);
    EXPECT_FLOAT_EQ(source->volume, 0.7f);
    // The setting acts as a switch and not as a factor: 0.3 gives the full 0.7, not 0.3 * 0.7 =
    // 0.21, and only 0 mutes. Going back to 0 in between shows that each update is applied afresh.
    for (const float setting : {0.0f, 0.3f, 0.0f, 1.0f}) {
        gm->data.setting.soundVolume = setting;
        EventGlobalManager::Instance()->OnUpdateSetting.Invoke();
        EXPECT_FLOAT_EQ(source->volume, setting > 0 ? 0.7f : 0.0f) << setting;
    }
    sound->SetEnabled(false);
    // If it were heard, this would mute the source; the volume instead stays at the 0.7 left by
    // the last pass of the loop.
    gm->data.setting.soundVolume = 0;
    EventGlobalManager::Instance()->OnUpdateSetting.Invoke();
    EXPECT_FLOAT_EQ(source->volume, 0.7f);  // not heard while disabled
}

TEST_F(ItemHelpersTest, TestObjectTakesItsCarryTypeAndThrowabilityFromTheContent) {
    auto* item = CreateObject("Test object")->AddComponent<TestObject>();
    EXPECT_TRUE(item->IsCanThrow());
    // Both getters read the fields when called, so values set after creation count at once.
    item->carryType = CarryType::TwoHandHold;
    item->_canThrow = false;
    EXPECT_EQ(item->GetCarryType(), CarryType::TwoHandHold);
    EXPECT_FALSE(item->IsCanThrow());
}

}  // namespace
