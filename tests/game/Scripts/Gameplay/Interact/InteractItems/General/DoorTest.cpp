/*
 * Checks the doors, drawers and toggles of the house over simulated time. Open sets the state at
 * once and starts a motion; Close does the same in reverse, and the tests step the world to see
 * the pose partway and at its end. Doors that swing two ways choose their rotation from the
 * opener's position in the pivot's space, and an obstacle carves just while its door rests open.
 * OpenDoorOnTrigger joins this from outside, opening a door from collider contacts with a
 * cooldown. The two-way door shares one fixture; the other kinds build their own objects.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Scripts/Gameplay/Interact/InteractItems/General/Door/Drawer.h"
#include "Scripts/Gameplay/Interact/InteractItems/General/Door/OneWayDoor.h"
#include "Scripts/Gameplay/Interact/InteractItems/General/Door/OpenDoorOnTrigger.h"
#include "Scripts/Gameplay/Interact/InteractItems/General/Door/SlideDoor.h"
#include "Scripts/Gameplay/Interact/InteractItems/General/Door/TwoWayDoor.h"
#include "Scripts/Gameplay/Interact/InteractItems/General/Door/TwoWayTwoPanelDoor.h"
#include "Scripts/Gameplay/Interact/InteractItems/Misc/BasicToggleable.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Transform.h"
#include "support/PlayerHands.h"
#include "support/TestWorld.h"

using engine::Vec3;

namespace {

// The turn used when the opener stands at positive local z of the pivot; kBack is for zero and
// below.
const Vec3 kFront{0, 90, 0};
const Vec3 kBack{0, -90, 0};

// The yaw of a pivot's local rotation, in degrees.
float Yaw(const engine::Transform& t) {
    // Turns the forward axis and reads its heading in the ground plane: a yaw of 90 sends (0, 0,
    // 1) to (1, 0, 0), and atan2(1, 0) is 90 degrees. The result lies between -180 and 180, which
    // is enough for the angles used here.
    const Vec3 forward = t.LocalRotation() * Vec3(0, 0, 1);
    return glm::degrees(std::atan2(forward.x, forward.z));
}

// A closed hinged door moved off the origin (the side rule works in the pivot's own space); its
// leaf carries the obstacle.
class DoorTest : public ::testing::Test {
protected:
    DoorTest() {
        root = engine::CreateObject("Door");
        // Inactive while its fields are filled, so the door starts with its pivot, rotations and
        // obstacle known.
        root->SetActive(false);
        root->GetTransform().SetPosition({2, 0, 3});
        pivotObject = engine::CreateObject("Pivot", &root->GetTransform());
        pivotObject->GetTransform().SetLocalPosition({0.6f, 0, 0});
        pivot = &pivotObject->GetTransform();
        leaf = pivotObject->AddComponent<engine::BoxCollider>();
        obstacle = pivotObject->AddComponent<engine::NavObstacle>();
        door = root->AddComponent<TwoWayDoor>();
        door->pivot = pivotObject;
        door->openFrontLocalRotation = kFront;
        door->openBackLocalRotation = kBack;
        // Has to be said outright: a door left at its default starts open.
        door->isOpenOnStart = false;
        door->hasObstacle = true;
        door->obstacle = obstacle;
        root->SetActive(true);
        world.Step();
    }
    // A world point at local z of the pivot.
    Vec3 AtLocalZ(float z) const { return pivot->TransformPoint({0.3f, 1, z}); }

    test::TestWorld world;
    engine::SceneObject* root;
    engine::SceneObject* pivotObject;
    engine::Transform* pivot;
    engine::BoxCollider* leaf;
    engine::NavObstacle* obstacle;
    TwoWayDoor* door;
};

TEST_F(DoorTest, ATwoWayDoorSwingsAwayFromTheOpenerAndClosesFromEitherSide) {
    struct Case {
        float localZ;
        Vec3 rotation;
    };
    // The boundary belongs to the back: 0.001 still opens to the front, while exactly 0 opens to
    // the back like -0.5. Each round ends closed, which the assertion at the top of the next one
    // relies on.
    for (const Case& c : {Case{1, kFront}, Case{0.001f, kFront}, Case{0, kBack}, Case{-0.5f, kBack}}) {
        SCOPED_TRACE(c.localZ);
        ASSERT_FALSE(door->IsOpen);
        door->Open(AtLocalZ(c.localZ));
        EXPECT_TRUE(door->IsOpen);  // at once, before the motion
        // Carving stays off while the leaf moves and comes on once it rests open. After closing it
        // is off again, so a shut door leaves no carved area behind.
        EXPECT_FALSE(obstacle->carving);
        world.StepSeconds(0.4);
        EXPECT_NEAR(Yaw(*pivot), c.rotation.y, 0.01f);
        EXPECT_TRUE(obstacle->carving);
        // The point is on the other side this time, so a door that judged the side again would
        // swing round to the opposite rotation.
        door->Open(AtLocalZ(-c.localZ));  // already open: nothing
        world.StepSeconds(0.4);
        EXPECT_NEAR(Yaw(*pivot), c.rotation.y, 0.01f);
        door->Close();
        world.StepSeconds(0.4);
        EXPECT_NEAR(Yaw(*pivot), 0, 0.01f);
        EXPECT_FALSE(obstacle->carving);
    }
    // Using an open door closes it, whichever side the player stands on.
    test::PlayerHands hands;
    for (float z : {2.0f, -2.0f}) {
        door->Open(AtLocalZ(1));
        world.StepSeconds(0.4);
        // Interact takes the opener's place from the player object, so she is moved before the
        // call.
        hands.playerObject->GetTransform().SetPosition(AtLocalZ(z));
        door->Interact(&hands.data);
        EXPECT_FALSE(door->IsOpen);
        world.StepSeconds(0.4);
        EXPECT_NEAR(Yaw(*pivot), 0, 0.01f);
    }
    // Opened by the player, it swings away from her.
    hands.playerObject->GetTransform().SetPosition(AtLocalZ(-2));
    door->Interact(&hands.data);
    world.StepSeconds(0.4);
    EXPECT_NEAR(Yaw(*pivot), kBack.y, 0.01f);
}

// Turned by 90 degrees, the door has its pivot at (2, 0, 2.4) and its local z runs along world x.
// The opener at x = 5 is at local z 3, so the front is used. The one at x = 1.5 is at local z
// -0.5, so the back is used, although it lies 6.6 ahead in world z.
TEST_F(DoorTest, TheSideIsJudgedInThePivotsTurnedSpace) {
    root->GetTransform().SetLocalEulerAngles({0, 90, 0});  // its front now faces +x
    door->Open({5, 1, 3});
    world.StepSeconds(0.4);
    EXPECT_NEAR(Yaw(*pivot), kFront.y, 0.01f);
    door->Close();
    world.StepSeconds(0.4);
    door->Open({1.5f, 1, 9});  // far north of it, but behind its turned front
    world.StepSeconds(0.4);
    EXPECT_NEAR(Yaw(*pivot), kBack.y, 0.01f);
}

TEST_F(DoorTest, ClosingHalfWayTurnsBackFromTheCurrentPoseAndTheOpeningNeverCarves) {
    door->Open(AtLocalZ(1));
    // Long enough to be well on the way and too short to arrive. The two assertions on midway make
    // sure of that, or the rest would prove nothing.
    world.StepSeconds(0.14);
    const float midway = Yaw(*pivot);
    ASSERT_GT(midway, 20);
    ASSERT_LT(midway, 85);
    door->Close();
    world.Step();
    // From where it was, back towards closed: no jump to either end.
    EXPECT_LT(Yaw(*pivot), midway);
    // One step may turn the leaf back by less than 30 degrees, which rules out a snap to closed
    // from far along the swing.
    EXPECT_GT(Yaw(*pivot), midway - 30);
    bool everCarved = false;
    for (int i = 0; i < 25; ++i) {
        world.Step();
        // Looked at after each step, because the interrupted opening could switch carving on for a
        // moment and the final state would not show it.
        everCarved |= obstacle->carving;
    }
    EXPECT_FALSE(everCarved);
    EXPECT_NEAR(Yaw(*pivot), 0, 0.01f);
}

// isOpenOnStart is left at its default and no back rotation is given. A single step is enough for
// pose and carving, so the door is placed open rather than swung.
TEST_F(DoorTest, OpenOnStartSetsTheFrontRotationAndCarvesAtOnce) {
    auto* other = engine::CreateObject("Open door");
    other->SetActive(false);
    auto* p = engine::CreateObject("Pivot", &other->GetTransform());
    auto* o = p->AddComponent<engine::NavObstacle>();
    auto* d = other->AddComponent<TwoWayDoor>();
    d->pivot = p;
    d->openFrontLocalRotation = kFront;
    d->hasObstacle = true;
    d->obstacle = o;
    other->SetActive(true);
    world.Step();
    EXPECT_TRUE(d->IsOpen);
    EXPECT_NEAR(Yaw(p->GetTransform()), 90, 0.01f);
    EXPECT_TRUE(o->carving);
}

TEST_F(DoorTest, ADoorWithoutAnObstacleIgnoresCarving) {
    // The obstacle pointer is still set, so it is the flag alone that keeps the door from touching
    // it.
    door->hasObstacle = false;
    door->Open(AtLocalZ(1));
    world.StepSeconds(0.4);
    EXPECT_FALSE(obstacle->carving);
}

TEST_F(DoorTest, ACharacterInTheDoorwayReopensAShutDoorOnlyAfterTheCooldown) {
    auto* character = engine::CreateObject("Sister");
    character->GetTransform().SetPosition(AtLocalZ(-0.8f));
    auto* opener = character->AddComponent<OpenDoorOnTrigger>();
    auto* wall = engine::CreateObject("Wall")->AddComponent<engine::BoxCollider>();

    opener->OnTriggerEnter(*wall);  // no door above it: nothing
    EXPECT_FALSE(door->IsOpen);
    // The leaf's collider is on the pivot, below the object that holds the door, so the opener has
    // to look upwards from what it touched.
    opener->OnTriggerEnter(*leaf);
    EXPECT_TRUE(door->IsOpen);
    world.StepSeconds(0.4);
    EXPECT_NEAR(Yaw(*pivot), kBack.y, 0.01f);  // away from the character

    door->Close();
    // Fourteen fixed steps of 0.02 s after the open call: still shut; the fifteenth opens it.
    for (int i = 0; i < 14; ++i) {
        opener->OnTriggerStay(*leaf);
        // If these calls counted, the loop would add 28 steps of 0.02 s instead of 14 and the door
        // would open before the check. The 0.4 s stepped earlier do not count either; time runs
        // through stay calls on a door.
        opener->OnTriggerStay(*wall);  // a wall touched beside it counts no time
    }
    EXPECT_FALSE(door->IsOpen);
    opener->OnTriggerStay(*leaf);
    EXPECT_TRUE(door->IsOpen);
    // The timer starts again from that call.
    door->Close();
    // Fourteen calls make 0.28 s and the fifteenth 0.30 s. Without a fresh start of the timer, the
    // door would open on the first of them.
    for (int i = 0; i < 14; ++i) opener->OnTriggerStay(*leaf);
    EXPECT_FALSE(door->IsOpen);
    opener->OnTriggerStay(*leaf);
    EXPECT_TRUE(door->IsOpen);
}

TEST(DoorKindsTest, ADrawerRaisesOnOpenAsItStartsAndOnClosedAsItEnds) {
    test::TestWorld world;
    auto* root = engine::CreateObject("Drawer");
    root->SetActive(false);
    auto* box = engine::CreateObject("Box", &root->GetTransform());
    auto* drawer = root->AddComponent<Drawer>();
    drawer->pivot = box;
    drawer->localOpenPos = {0, 0, 0.4f};
    int opened = 0, closed = 0;
    // Subscribed before activation, so the event raised at start is heard as well.
    drawer->onOpen.AddListener(&opened, [&] { ++opened; });
    drawer->onClosed.AddListener(&closed, [&] { ++closed; });
    root->SetActive(true);
    world.Step();
    ASSERT_EQ(closed, 1);  // its stored state, told at start
    closed = 0;

    drawer->Open({});
    world.Step();
    EXPECT_EQ(opened, 1);
    // onOpen has been raised although the box is less than halfway to 0.4, so a handler must not
    // assume that the drawer is fully out.
    EXPECT_LT(box->GetTransform().LocalPosition().z, 0.2f);
    world.StepSeconds(0.4);
    EXPECT_NEAR(box->GetTransform().LocalPosition().z, 0.4f, 1e-4f);
    EXPECT_EQ(closed, 0);

    drawer->Close();
    world.StepSeconds(0.2);
    // At 0.2 s the drawer is still sliding and onClosed is silent; it comes once, by 0.4 s, when
    // the box is back at 0.
    EXPECT_EQ(closed, 0);
    world.StepSeconds(0.2);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(opened, 1);
    EXPECT_NEAR(box->GetTransform().LocalPosition().z, 0, 1e-4f);
}

TEST(DoorKindsTest, SlideAndTwoPanelDoorsMoveTheirPanels) {
    test::TestWorld world;
    auto* slideObject = engine::CreateObject("Garden door");
    auto* panel = engine::CreateObject("Panel", &slideObject->GetTransform());
    auto* slide = slideObject->AddComponent<SlideDoor>();
    slide->pivot = panel;
    slide->openLocalPos = {1.2f, 0, 0};
    slide->Open({});
    world.StepSeconds(0.2);
    EXPECT_LT(panel->GetTransform().LocalPosition().x, 1.2f);  // a quarter second's slide
    world.StepSeconds(0.1);
    EXPECT_NEAR(panel->GetTransform().LocalPosition().x, 1.2f, 1e-4f);

    auto* doubleObject = engine::CreateObject("Front door");
    doubleObject->SetActive(false);
    auto* left = engine::CreateObject("Left", &doubleObject->GetTransform());
    auto* right = engine::CreateObject("Right", &doubleObject->GetTransform());
    auto* two = doubleObject->AddComponent<TwoWayTwoPanelDoor>();
    two->pivot1 = left;
    two->pivot2 = right;
    // The panels turn in opposite directions because they hang on opposite sides; that way both
    // leaves swing to the same side of the doorway.
    two->openFrontLocalRotation1 = {0, -90, 0};
    two->openFrontLocalRotation2 = {0, 90, 0};
    two->openBackLocalRotation1 = {0, 90, 0};
    two->openBackLocalRotation2 = {0, -90, 0};
    // Unlike the single two-way door, which starts open on its front rotation, this kind uses the
    // back ones, as the two yaws below show.
    two->isOpenOnStart = true;
    doubleObject->SetActive(true);
    world.Step();
    // Open at start on the back rotations.
    EXPECT_NEAR(Yaw(left->GetTransform()), 90, 0.01f);
    EXPECT_NEAR(Yaw(right->GetTransform()), -90, 0.01f);
    two->Close();
    world.StepSeconds(0.4);
    // An opener at positive z selects the front pair, so each panel ends at the opposite yaw from
    // the one it had at start.
    two->Open({0, 0, 1});
    world.StepSeconds(0.4);
    EXPECT_NEAR(Yaw(left->GetTransform()), -90, 0.01f);
    EXPECT_NEAR(Yaw(right->GetTransform()), 90, 0.01f);
    // Escaping the player: shut at once, open from behind 5 s later.
    two->OnPlayerEscape();
    EXPECT_FALSE(two->IsOpen);
    // Still shut at 4.9 s and open at 5.1 s. The extra 0.4 s then lets the panels finish, and the
    // left one stands at 90, its back rotation.
    world.StepSeconds(4.9);
    EXPECT_FALSE(two->IsOpen);
    world.StepSeconds(0.2);
    EXPECT_TRUE(two->IsOpen);
    world.StepSeconds(0.4);
    EXPECT_NEAR(Yaw(left->GetTransform()), 90, 0.01f);
}

TEST(DoorKindsTest, AOneWayDoorAlwaysSwingsTheSameWay) {
    test::TestWorld world;
    auto* root = engine::CreateObject("Bathroom door");
    auto* p = engine::CreateObject("Pivot", &root->GetTransform());
    auto* door = root->AddComponent<OneWayDoor>();
    door->pivot = p;
    door->openLocalRotation = {0, 100, 0};
    // The two openers stand on opposite sides, and both get the full 100 degrees from the one
    // rotation the door has.
    for (float z : {1.0f, -1.0f}) {
        door->Open({0, 0, z});
        world.StepSeconds(0.4);
        EXPECT_NEAR(Yaw(p->GetTransform()), 100, 0.01f);
        door->Close();
        world.StepSeconds(0.4);
    }
}

TEST(BasicToggleableTest, StartsOffAndRaisesTheEventOfEveryChange) {
    test::TestWorld world;
    auto* lamp = engine::CreateObject("Lamp");
    lamp->SetActive(false);
    auto* toggle = lamp->AddComponent<BasicToggleable>();
    int on = 0, off = 0;
    toggle->onTurnOn.AddListener(&on, [&] { ++on; });
    toggle->onTurnOff.AddListener(&off, [&] { ++off; });
    // The listeners are already in place, so the off event that reports the starting state is
    // counted: off is 1 before anything is used.
    lamp->SetActive(true);
    world.Step();
    EXPECT_FALSE(toggle->IsActive());
    EXPECT_EQ(off, 1);
    toggle->Interact(nullptr);
    EXPECT_TRUE(toggle->IsActive());
    EXPECT_EQ(on, 1);
    toggle->TurnOn();  // already on: raised again
    EXPECT_EQ(on, 2);
    // From on, Toggle switches off and brings off from 1 to 2. Listeners must cope with repeats,
    // since TurnOn above raised its event without a change of state.
    toggle->Toggle();
    EXPECT_FALSE(toggle->IsActive());
    EXPECT_EQ(off, 2);
}

}  // namespace
