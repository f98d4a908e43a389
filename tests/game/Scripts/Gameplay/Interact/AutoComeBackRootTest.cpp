/*
 * Drives an AutoComeBackRoot item in a stepped world, with one camera at the origin of the floor
 * plan, and checks when the item goes back to its home. Arming is a delayed request:
 * EnableComeBackFlag sets the flag about a second later, and from then on the item returns once it
 * and its home are out of view and it is far enough from the camera. A return reparents the item,
 * raises onComeback and clears the flag. ComeBackRoot skips the waiting and the checks and returns
 * the item at once.
 */
#include <gtest/gtest.h>

#include "Scripts/Gameplay/Interact/AutoComeBackRoot.h"
#include "Scripts/Gameplay/Interact/ComeBackRootTrigger.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/World.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// A camera at (0, 1, 0) looking along +z, an item with a home, and a count of returns.
class AutoComeBackRootTest : public ::testing::Test {
protected:
    // The home lies ten metres behind the camera, so by default it is out of view and the item's
    // own place decides whether it returns. The root is set before the first step, so the
    // component has its home before a frame runs.
    AutoComeBackRootTest() {
        SceneObject* cam = CreateObject("Main Camera");
        cam->tag = "MainCamera";
        cam->GetTransform().SetPosition({0, 1, 0});
        cam->AddComponent<Camera>();
        home = CreateObject("Shelf");
        home->GetTransform().SetPosition({0, 0, -10});
        item = CreateObject("Toy");
        comeBack = item->AddComponent<AutoComeBackRoot>();
        comeBack->root = home;
        comeBack->assignRootInEditor = true;
        comeBack->onComeback.AddListener(this, [this] { ++returns; });
        world.Step();
    }
    bool IsHome() const { return item->GetTransform().Parent() == &home->GetTransform(); }

    // Declared first, so the world exists before the constructor body creates objects in it and is
    // destroyed after the other members.
    test::TestWorld world{test::TestWorld::Options{.contentDir = HEARTH_CONTENT_DIR}};
    SceneObject* home;
    SceneObject* item;
    AutoComeBackRoot* comeBack;
    int returns = 0;
};

struct ReturnCase {
    const char* what;
    Vec3 item;
    Vec3 home;
    bool returns;
};

TEST_F(AutoComeBackRootTest, AnArmedItemReturnsOnlyWhenItAndItsHomeAreOffScreenAndFarEnough) {
    // The limit is horizontal distance from the camera. The point (3, -4) is exactly 5 away and
    // stays, while (3, -4.01) is about 5.01 away and returns. At height 30 the item is still only
    // 4 away on the floor plan. The last two rows put the home, then the item, in front of the
    // camera, far beyond the limit, so only visibility can hold the item back.
    for (const ReturnCase& c : {
             ReturnCase{"exactly at the distance", {3, 0, -4}, {0, 0, -10}, false},
             ReturnCase{"just beyond it", {3, 0, -4.01f}, {0, 0, -10}, true},
             ReturnCase{"height does not count", {0, 30, -4}, {0, 0, -10}, false},
             ReturnCase{"home on screen", {0, 0, -20}, {0, 0, 10}, false},
             ReturnCase{"item on screen", {0, 0, 20}, {0, 0, -10}, false},
         }) {
        SCOPED_TRACE(c.what);
        // An earlier row may have left the item under the home, where IsHome would already be
        // true, so it is detached before being placed.
        item->GetTransform().SetParent(nullptr, false);
        item->GetTransform().SetPosition(c.item);
        home->GetTransform().SetPosition(c.home);
        returns = 0;
        comeBack->EnableComeBackFlag();
        // One second for the arming, plus a tenth for the armed item to make its check.
        world.StepSeconds(1.1);
        EXPECT_EQ(IsHome(), c.returns);
        EXPECT_EQ(returns, c.returns ? 1 : 0);
        EXPECT_EQ(comeBack->IsComeBackFlagOn(), !c.returns);
        // Rows that did not return are still armed. Disarming here keeps that flag from moving the
        // item while the next row is set up.
        comeBack->DisableComeBackFlag();
    }
}

TEST_F(AutoComeBackRootTest, ReturningPutsTheItemAtItsHomesOriginAndDisarms) {
    item->GetTransform().SetPosition({4, 2, 6});
    comeBack->ComeBackRoot();
    EXPECT_TRUE(IsHome());
    test::ExpectNear(item->GetTransform().LocalPosition(), {0, 0, 0});
    // For a unit quaternion, w = 1 means no rotation, so the item takes on the home's orientation
    // too.
    EXPECT_FLOAT_EQ(item->GetTransform().LocalRotation().w, 1);
    EXPECT_EQ(returns, 1);
}

TEST_F(AutoComeBackRootTest, ArmingTakesASecondAndDisarmingCancelsEveryPendingArming) {
    comeBack->EnableComeBackFlag();
    world.StepSeconds(0.9);
    EXPECT_FALSE(comeBack->IsComeBackFlagOn());
    world.StepSeconds(0.2);
    EXPECT_TRUE(comeBack->IsComeBackFlagOn());

    comeBack->DisableComeBackFlag();
    // Two requests are left pending, due 1.0 s and 1.5 s after this line. One disarm has to cancel
    // both, and the two-second wait runs past both due times.
    comeBack->EnableComeBackFlag();
    world.StepSeconds(0.5);
    comeBack->EnableComeBackFlag();
    comeBack->DisableComeBackFlag();
    world.StepSeconds(2);
    EXPECT_FALSE(comeBack->IsComeBackFlagOn());
}

TEST_F(AutoComeBackRootTest, WithoutAHomeTheItemGoesBackWhereItStarted) {
    SceneObject* room = CreateObject("Room");
    room->GetTransform().SetPosition({2, 0, 2});
    SceneObject* loose = CreateObject("Cup", &room->GetTransform());
    loose->GetTransform().SetLocalPosition({1, 0.5f, 0});
    loose->GetTransform().SetLocalEulerAngles({0, 30, 0});
    auto* cup = loose->AddComponent<AutoComeBackRoot>();
    // Step before the cup is moved, so its starting parent and pose are those under the room.
    world.Step();

    loose->GetTransform().SetParent(nullptr, true);
    loose->GetTransform().SetPosition({-6, 0, -6});
    cup->ComeBackRoot();

    EXPECT_EQ(loose->GetTransform().Parent(), &room->GetTransform());
    // The room is not rotated, so the start spot is (2, 0, 2) + (1, 0.5, 0) = (3, 0.5, 2).
    test::ExpectNear(loose->GetTransform().Position(), {3, 0.5f, 2});
    EXPECT_NEAR(loose->GetTransform().LocalEulerAngles().y, 30, 0.01f);
}

// With no home, the spot it started at stands in for the home: in view, the item stays away.
TEST_F(AutoComeBackRootTest, WithoutAHomeTheItemReturnsOnlyWhenItsStartSpotIsOffScreenToo) {
    struct Case {
        const char* what;
        Vec3 start;
        bool returns;
    };
    for (const Case& c : {Case{"start spot in view", {0, 0, 8}, false}, Case{"start spot behind", {0, 0, -8}, true}}) {
        SCOPED_TRACE(c.what);
        SceneObject* room = CreateObject("Room");
        // Offsetting the room by the cup's local position puts the cup exactly on c.start: for (0,
        // 0, 8) the room sits at (-1, 0, 8).
        room->GetTransform().SetPosition(c.start - Vec3{1, 0, 0});
        SceneObject* loose = CreateObject("Cup", &room->GetTransform());
        loose->GetTransform().SetLocalPosition({1, 0, 0});
        auto* cup = loose->AddComponent<AutoComeBackRoot>();
        world.Step();
        // Left behind the camera, far away.
        loose->GetTransform().SetParent(nullptr, true);
        loose->GetTransform().SetPosition({0, 0, -20});
        cup->EnableComeBackFlag();
        world.StepSeconds(1.1);
        EXPECT_EQ(loose->GetTransform().Parent() == &room->GetTransform(), c.returns);
        EXPECT_EQ(cup->IsComeBackFlagOn(), !c.returns);
        DestroyImmediate(room);
    }
}

TEST_F(AutoComeBackRootTest, EnteringATriggerZoneArmsTheItemASecondLaterEvenWhenItLeavesAtOnce) {
    SceneObject* zone = CreateObject("Zone");
    zone->GetTransform().SetPosition({0, 0, -30});
    auto* zoneBox = zone->AddComponent<BoxCollider>();
    zoneBox->size = {2, 2, 2};
    zoneBox->isTrigger = true;
    zone->AddComponent<ComeBackRootTrigger>();
    // The collider is on a child while the RigidBody and AutoComeBackRoot are on the item, so the
    // zone has to find its way from the touching collider to the item.
    SceneObject* child = CreateObject("Wheel", &item->GetTransform());
    child->AddComponent<BoxCollider>()->size = {0.3f, 0.3f, 0.3f};
    item->AddComponent<RigidBody>()->useGravity = false;
    // Without this the item, about 36 m from the camera and out of view like its home, would
    // return as soon as it was armed and clear the flag the last line reads.
    comeBack->maxDistance = 1000;
    item->GetTransform().SetPosition({0, 0, -30});
    world.Step(2);
    // Leaves the two-metre zone after two frames. Leaving must not cancel the arming, which still
    // falls due a second after the entry.
    item->GetTransform().SetPosition({20, 0, -30});
    world.StepSeconds(0.5);
    EXPECT_FALSE(comeBack->IsComeBackFlagOn());
    world.StepSeconds(0.6);
    EXPECT_TRUE(comeBack->IsComeBackFlagOn());
}

}  // namespace
