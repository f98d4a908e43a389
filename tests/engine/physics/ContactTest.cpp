/*
 * Checks which contact callbacks objects receive, how often, and with what data. ContactLog
 * components record each callback as a string of event and other object's name, and the tests
 * count these after stepping the world. The trigger tests share a fixture whose ball flies through
 * a zone, stopped midway where a test needs an overlap. The collision tests drop bodies on a floor
 * and also read the recorded contact details. The last group takes the floor away under a resting
 * box, and where it was just disabled, brings it back.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "support/PhysicsScene.h"
#include "support/TestWorld.h"

using namespace engine;
using test::ContactLog;
using test::Near;

namespace {

// A trigger zone 2 m wide at the origin and a weightless ball that crosses it along x.
class TriggerTest : public ::testing::Test {
protected:
    // The zone spans x from -1 to 1, and the ball starts clear of it at -3. At height 1 with a
    // radius of 0.25 and no gravity, it also stays clear of the floor.
    TriggerTest() {
        test::Floor();
        zone = test::StaticBox("Zone", {0, 1, 0}, {2, 2, 2});
        zone->GetComponent<BoxCollider>()->isTrigger = true;
        zoneLog = zone->AddComponent<ContactLog>();
        ball = CreateObject("Ball");
        ball->GetTransform().SetPosition({-3, 1, 0});
        ball->AddComponent<SphereCollider>()->radius = 0.25f;
        body = ball->AddComponent<RigidBody>();
        body->useGravity = false;
        ballLog = ball->AddComponent<ContactLog>();
        body->SetVelocity({5, 0, 0});  // 0.1 m a step
    }
    // Steps until the ball's centre reaches x (or the ball is gone).
    void RunTo(float x) {
        // A handler may destroy the ball during a step, so the loop tests this reference before it
        // reads the transform. The limit of 200 steps ends the run if the ball never gets to x.
        const Ref<SceneObject> alive(ball);
        for (int i = 0; i < 200 && alive && alive->GetTransform().Position().x < x; ++i) world.Step();
    }
    test::TestWorld world;
    SceneObject *zone, *ball;
    RigidBody* body;
    ContactLog *zoneLog, *ballLog;
};

TEST_F(TriggerTest, EnterOnceStayEveryStepExitOnceWhenTheBodyLeaves) {
    RunTo(3);
    // With one Enter in front and one Exit at the back, everything between has to be a Stay, hence
    // the size less two below.
    const auto& e = zoneLog->events;
    ASSERT_GE(e.size(), 3u);
    EXPECT_EQ(e.front(), "TriggerEnter:Ball");
    EXPECT_EQ(e.back(), "TriggerExit:Ball");
    EXPECT_EQ(zoneLog->Count("TriggerEnter:Ball"), 1);
    EXPECT_EQ(zoneLog->Count("TriggerExit:Ball"), 1);
    // Inside while the ball overlaps the 2 m zone: about 2.5 m at 0.1 m a step.
    EXPECT_EQ(zoneLog->Count("TriggerStay:Ball"), static_cast<int>(e.size()) - 2);
    // The centre is inside reach from -1.25 to 1.25. The tolerance covers where the steps happen
    // to fall at either edge.
    EXPECT_NEAR(zoneLog->Count("TriggerStay:Ball"), 25, 2);
    // The ball hears the same about the zone.
    EXPECT_EQ(ballLog->Count("TriggerEnter:Zone"), 1);
    EXPECT_EQ(ballLog->Count("TriggerExit:Zone"), 1);
}

TEST_F(TriggerTest, DisablingTheTriggerExitsOnceAndEnablingEntersAgain) {
    RunTo(0);
    // With the ball at rest inside, switching the collider off is the one thing that can end the
    // overlap.
    body->SetVelocity({0, 0, 0});
    world.Step();
    auto* collider = zone->GetComponent<BoxCollider>();
    collider->SetEnabled(false);
    // Checked before any step: disabling reports the exit to both sides straight away. Enabling is
    // different, as the new Enter is looked for after a step.
    EXPECT_EQ(zoneLog->Count("TriggerExit:Ball"), 1);
    EXPECT_EQ(ballLog->Count("TriggerExit:Zone"), 1);
    const size_t before = zoneLog->events.size();
    world.Step(3);
    EXPECT_EQ(zoneLog->events.size(), before);
    collider->SetEnabled(true);
    world.Step();
    EXPECT_EQ(zoneLog->Count("TriggerEnter:Ball"), 2);
}

// Just the ball's log is read from here on, because the zone's log goes with the zone.
TEST_F(TriggerTest, DestroyingTheZoneExitsOnceForTheBallInside) {
    RunTo(0);
    Destroy(zone);
    world.Step();
    world.Step(3);
    EXPECT_EQ(ballLog->Count("TriggerEnter:Zone"), 1);
    EXPECT_EQ(ballLog->Count("TriggerExit:Zone"), 1);
    EXPECT_EQ(ballLog->events.back(), "TriggerExit:Zone");
}

TEST_F(TriggerTest, DestroyingTheBallExitsOnceForTheZone) {
    RunTo(0);
    Destroy(ball);
    world.Step(3);
    EXPECT_EQ(zoneLog->Count("TriggerExit:Ball"), 1);
    EXPECT_EQ(zoneLog->events.back(), "TriggerExit:Ball");
}

TEST_F(TriggerTest, AHandlerThatDestroysTheOtherAtOnceLeavesNoDanglingCallback) {
    class Eater : public Component {
    public:
        // Destroys the ball in the middle of the callback, while the same contact may still have
        // others to tell. RunTo then ends early, since its reference has gone empty.
        void OnTriggerEnter(Collider& other) override { DestroyImmediate(&other.Object()); }
    };
    zone->AddComponent<Eater>();
    RunTo(0);
    world.Step(3);
    EXPECT_FALSE(FindObject("Ball"));
    EXPECT_EQ(zoneLog->Count("TriggerEnter:Ball"), 1);
    // Whether an Exit still follows for a ball that is gone is left open, but a second one would
    // be wrong.
    EXPECT_LE(zoneLog->Count("TriggerExit:Ball"), 1);
}

// The two boxes overlap completely, but neither has a rigid body, so even a trigger stays silent.
TEST(Trigger, TwoStaticCollidersReportNothing) {
    test::TestWorld world;
    SceneObject* zone = test::StaticBox("Zone", {0, 1, 0}, {2, 2, 2});
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    auto* log = zone->AddComponent<ContactLog>();
    test::StaticBox("Crate", {0, 1, 0}, {1, 1, 1});
    world.Step(3);
    EXPECT_TRUE(log->events.empty());
}

TEST(Collision, EnterCarriesThePointNormalAndRelativeVelocityAndExitFollowsSeparation) {
    test::TestWorld world;
    SceneObject* floor = test::Floor();
    auto* floorLog = floor->AddComponent<ContactLog>();
    SceneObject* ball = CreateObject("Ball");
    ball->GetTransform().SetPosition({1, 0.9f, 2});
    ball->AddComponent<SphereCollider>()->radius = 0.25f;
    auto* body = ball->AddComponent<RigidBody>();
    auto* ballLog = ball->AddComponent<ContactLog>();
    // The ball's underside is 0.65 m up, so at 3 m/s or more it lands within about 11 of the 20
    // steps. Gravity adds to the speed on the way, which is why the relative velocity must exceed
    // 3.
    body->SetVelocity({0, -3, 0});
    world.Step(20);

    ASSERT_EQ(ballLog->Count("CollisionEnter:Floor"), 1);
    // This refers to the entry inside the log, so it is read before the world steps again.
    const Collision& hit = ballLog->collisions.front();
    EXPECT_EQ(hit.object, floor);
    // The floor has no body, so the ball's side gets null, while the floor's side gets the ball's
    // body. The normals are opposite too, each pointing towards the object that hears the event.
    EXPECT_EQ(hit.rigidBody, nullptr);
    ASSERT_GE(hit.ContactCount(), 1);
    EXPECT_THAT(hit.GetContact(0).point, Near(Vec3(1, 0, 2), 0.05f));
    EXPECT_THAT(hit.GetContact(0).normal, Near(Vec3(0, 1, 0), 1e-3f));  // from the floor towards the ball
    EXPECT_GT(hit.relativeVelocity.y, 3);                               // the floor comes up at the ball
    ASSERT_EQ(floorLog->Count("CollisionEnter:Ball"), 1);
    EXPECT_EQ(floorLog->collisions.front().rigidBody, body);
    EXPECT_THAT(floorLog->collisions.front().GetContact(0).normal, Near(Vec3(0, -1, 0), 1e-3f));

    // Lifted well clear and stopped, the ball has separated by the next step, and both sides hear
    // it once.
    ball->GetTransform().SetPosition({1, 3, 2});
    body->SetVelocity({0, 0, 0});
    world.Step();
    EXPECT_EQ(ballLog->Count("CollisionExit:Floor"), 1);
    EXPECT_EQ(floorLog->Count("CollisionExit:Ball"), 1);
}

// The root has the body but no collider, and the wheel has the collider but no body. The wheel
// starts at 1 - 0.5 = 0.5, falls 0.3 m and rests with its centre at its radius, 0.2.
TEST(Collision, ChildColliderReportsToItsObjectAndToItsBodysObject) {
    test::TestWorld world;
    test::Floor();
    SceneObject* root = CreateObject("Toy");
    root->GetTransform().SetPosition({0, 1, 0});
    root->AddComponent<RigidBody>();
    auto* rootLog = root->AddComponent<ContactLog>();
    SceneObject* wheel = CreateObject("Wheel", &root->GetTransform());
    wheel->GetTransform().SetLocalPosition({0, -0.5f, 0});
    wheel->AddComponent<SphereCollider>()->radius = 0.2f;
    auto* wheelLog = wheel->AddComponent<ContactLog>();
    world.Step(40);
    EXPECT_EQ(rootLog->Count("CollisionEnter:Floor"), 1);
    EXPECT_EQ(wheelLog->Count("CollisionEnter:Floor"), 1);
    EXPECT_NEAR(wheel->GetTransform().Position().y, 0.2f, 0.02f);
}

}  // namespace

namespace {

// Level geometry leaving from under a box that rests on it, while their contact is live.
enum class FloorGoes { Destroyed, Disabled };
struct FloorCase {
    const char* name;
    FloorGoes how;
};

class FloorLeaves : public ::testing::TestWithParam<FloorCase> {};

TEST_P(FloorLeaves, TheContactEndsOnceTheBoxFallsAndRaysMissUntilItIsBack) {
    test::TestWorld world;
    SceneObject* floor = test::Floor();
    auto* floorLog = floor->AddComponent<ContactLog>();
    // Starts 0.1 m above its resting height, so the contact begins with a real landing.
    SceneObject* box = test::DynamicBox("Box", {0, 0.6f, 0});
    auto* boxLog = box->AddComponent<ContactLog>();
    world.Step(100);
    ASSERT_EQ(boxLog->Count("CollisionEnter:Floor"), 1);
    ASSERT_NEAR(box->GetTransform().Position().y, 0.5f, 0.02f);

    if (GetParam().how == FloorGoes::Destroyed) {
        Destroy(floor);
    } else {
        floor->GetComponent<BoxCollider>()->SetEnabled(false);
    }
    world.Step(50);
    EXPECT_EQ(boxLog->Count("CollisionExit:Floor"), 1);
    EXPECT_LT(box->GetTransform().Position().y, -1.0f);
    // Cast 3 m to the side of the falling box, so that the floor is the one thing it could hit.
    EXPECT_FALSE(Physics::Raycast({3, 5, 3}, {0, -1, 0}, 10));
    // The floor's log was destroyed along with it, so the remaining checks apply to the disabled
    // floor.
    if (GetParam().how == FloorGoes::Destroyed) return;

    EXPECT_EQ(floorLog->Count("CollisionExit:Box"), 1);
    floor->GetComponent<BoxCollider>()->SetEnabled(true);
    // No step has run since the floor was enabled, so the ray must find it at once. The second box
    // then shows that it also carries bodies and reports contacts again.
    const auto hit = Physics::Raycast({3, 5, 3}, {0, -1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Object().name, "Floor");
    SceneObject* second = test::DynamicBox("Second", {3, 2, 3});
    world.Step(100);
    EXPECT_NEAR(second->GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_EQ(floorLog->Count("CollisionEnter:Second"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, FloorLeaves,
                         ::testing::Values(FloorCase{"Destroyed", FloorGoes::Destroyed},
                                           FloorCase{"Disabled", FloorGoes::Disabled}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
