/*
 * Checks how the minimap turns world positions into icon positions on its picture, and how it
 * follows one object. The fixture fills in the map's bounds and content while it is inactive and
 * then activates it; markers are made the same way and get their icon without a call from the
 * test. Each step places the icons, and for a followed marker it also moves the picture's pivot
 * and turns the picture. Icons are pooled in SimplePool, which is reached through static calls, so
 * it is cleared before and after each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "QuorlinSDK/Scripts/Notifications/PushNotificationManager.h"
#include "Scripts/UI/Minimap/MinimapController.h"
#include "Scripts/UI/Minimap/MinimapIcon.h"
#include "Scripts/UI/Minimap/MinimapWorldObject.h"
#include "Scripts/Utils/SimplePool.h"
#include "engine/runtime/World.h"
#include "support/TestWorld.h"

namespace {

// The rotation about the screen axis in degrees, within (-180, 180].
float ScreenTurn(const engine::Quat& q) {
    float z = engine::QuatToEuler(q).z;
    // Brings the upper half of a full turn below zero: 270 becomes 270 - 360 = -90.
    if (z > 180) z -= 360;
    return z;
}

// A 400 x 300 map picture of the world from (-10, -5) to (30, 15), and an icon template.
class MinimapControllerTest : public ::testing::Test {
protected:
    MinimapControllerTest() {
        world.Scene();
        PushNotificationManager::SetApplicationIsQuitting(true);
        SimplePool::ClearPool();
        engine::SceneObject* mapObj = engine::CreateObject("Minimap");
        // Inactive until the content and the world bounds are set, so that whatever the controller
        // does on activation finds them filled in.
        mapObj->SetActive(false);
        mapObj->AddComponent<engine::UiRect>()->SetSizeDelta({200, 200});
        engine::SceneObject* contentObj = engine::CreateObject("Content", &mapObj->GetTransform());
        content = contentObj->AddComponent<engine::UiRect>();
        content->SetSizeDelta({400, 300});
        map = mapObj->AddComponent<MinimapController>();
        map->contentRectTrans = content;
        map->minWorldPos = {-10, -5};
        map->maxWorldPos = {30, 15};
        mapObj->SetActive(true);

        engine::SceneObject* iconObj = engine::CreateObject("Icon template");
        iconObj->SetActive(false);
        iconObj->AddComponent<engine::UiRect>()->SetSizeDelta({20, 20});
        iconTemplate = iconObj->AddComponent<MinimapIcon>();
        world.Step();
    }
    ~MinimapControllerTest() override { SimplePool::ClearPool(); }

    // Makes a marker at a world position, turned by yaw degrees about the vertical axis. Its
    // fields are set while the object is inactive, so the template and both flags are in place
    // when it becomes active.
    MinimapWorldObject* Thing(engine::Vec3 position, float yaw, bool follow, bool rotate) {
        engine::SceneObject* obj = engine::CreateObject("Thing");
        obj->SetActive(false);
        obj->GetTransform().SetPosition(position);
        obj->GetTransform().SetEulerAngles({0, yaw, 0});
        auto* marker = obj->AddComponent<MinimapWorldObject>();
        marker->iconTemplate = iconTemplate;
        marker->Follow = follow;
        marker->RotateToDirection = rotate;
        obj->SetActive(true);
        return marker;
    }

    test::TestWorld world;
    engine::UiRect* content = nullptr;
    MinimapController* map = nullptr;
    MinimapIcon* iconTemplate = nullptr;
};

TEST_F(MinimapControllerTest, TheCornersAndTheMiddleOfTheWorldLandOnThePicturesCornersAndCentre) {
    struct Case {
        engine::Vec3 world;
        engine::Vec2 map;
    };
    // The world spans 40 by 20 and the picture 400 by 300, so x scales by 10 and z by 15 from the
    // middle (10, 5). The point (0, 0, 10) gives (0 - 10) * 10 = -100 and (10 - 5) * 15 = 75.
    for (const Case& c : {Case{{-10, 0, -5}, {-200, -150}}, Case{{30, 0, 15}, {200, 150}}, Case{{10, 0, 5}, {0, 0}},
                         Case{{10, 42, 5}, {0, 0}},  // height is ignored
                         Case{{0, 0, 10}, {-100, 75}}}) {
        const engine::Vec2 p = map->WorldPosToMapPos(c.world);
        EXPECT_NEAR(p.x, c.map.x, 1e-3f) << c.world.x << "," << c.world.z;
        EXPECT_NEAR(p.y, c.map.y, 1e-3f) << c.world.x << "," << c.world.z;
    }
}

TEST_F(MinimapControllerTest, AnObjectShownTwiceKeepsOneIconPlacedEveryFrame) {
    MinimapWorldObject* thing = Thing({0, 0, 10}, 0, false, false);
    world.Step();
    ASSERT_EQ(map->IconCount(), 1);
    // The marker already has its icon by now, so this is a repeated add.
    map->AddWorldObject(thing);
    EXPECT_EQ(map->IconCount(), 1);
    MinimapIcon* icon = map->IconOf(thing);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetTransform().Parent(), &content->GetTransform());
    const engine::Vec2 p = icon->RectTrans()->AnchoredPosition();
    EXPECT_NEAR(p.x, -100, 1e-3f);
    EXPECT_NEAR(p.y, 75, 1e-3f);
    thing->GetTransform().SetPosition({30, 0, 15});
    world.Step();
    EXPECT_NEAR(icon->RectTrans()->AnchoredPosition().x, 200, 1e-3f);
    EXPECT_EQ(map->FollowIcon(), nullptr);  // nothing followed: the picture stays put
    EXPECT_NEAR(content->Pivot().x, 0.5f, 1e-5f);
}

TEST_F(MinimapControllerTest, TheFollowedObjectSitsAtTheCentreFacingUp) {
    // At the world's middle the pivot is the picture's centre.
    MinimapWorldObject* player = Thing({10, 0, 5}, 90, true, true);
    world.Step();
    MinimapIcon* icon = map->IconOf(player);
    ASSERT_EQ(map->FollowIcon(), icon);
    EXPECT_NEAR(content->Pivot().x, 0.5f, 1e-5f);
    EXPECT_NEAR(content->Pivot().y, 0.5f, 1e-5f);
    // Facing world yaw 90 the icon turns by -90 about the screen axis and the picture by +90, so
    // the icon points up.
    EXPECT_NEAR(ScreenTurn(icon->GetTransform().LocalRotation()), -90, 1e-3f);
    EXPECT_NEAR(ScreenTurn(content->GetTransform().LocalRotation()), 90, 1e-3f);
    EXPECT_NEAR(ScreenTurn(content->GetTransform().LocalRotation() * icon->GetTransform().LocalRotation()), 0, 1e-3f);

    // Elsewhere the picture's pivot is the icon's point, and that point sits at the map's centre.
    player->GetTransform().SetPosition({0, 0, 10});
    player->GetTransform().SetEulerAngles({0, 200, 0});
    world.Step();
    // The icon's point (-100, 75) as a fraction of the 400 x 300 picture: 0.5 - 100 / 400 = 0.25
    // and 0.5 + 75 / 300 = 0.75.
    EXPECT_NEAR(content->Pivot().x, 0.25f, 1e-5f);
    EXPECT_NEAR(content->Pivot().y, 0.75f, 1e-5f);
    EXPECT_NEAR(content->AnchoredPosition().x, 0, 1e-5f);
    EXPECT_NEAR(ScreenTurn(content->GetTransform().LocalRotation() * icon->GetTransform().LocalRotation()), 0, 1e-3f);
    // Compared in world space, because the icon is a child of the turned picture. It stays on the
    // map's centre only if the picture turns about the icon's own point.
    const engine::Vec3 iconAt = icon->GetTransform().Position();
    const engine::Vec3 mapAt = map->GetTransform().Position();
    EXPECT_NEAR(iconAt.x, mapAt.x, 1e-3f);
    EXPECT_NEAR(iconAt.y, mapAt.y, 1e-3f);
}

TEST_F(MinimapControllerTest, AnIconWithoutRotationStaysUpright) {
    // A rotating icon would read -135 here, the negative of the yaw.
    MinimapWorldObject* cat = Thing({0, 0, 0}, 135, false, false);
    world.Step();
    EXPECT_NEAR(ScreenTurn(map->IconOf(cat)->GetTransform().LocalRotation()), 0, 1e-3f);
}

TEST_F(MinimapControllerTest, RemovingTheFollowedObjectStopsTheFollowSoAReusedIconNeverMovesTheMap) {
    MinimapWorldObject* player = Thing({10, 0, 5}, 0, true, true);
    world.Step();
    // Kept to compare identity after its marker is destroyed, when the pool should hand the same
    // icon out again.
    MinimapIcon* followed = map->IconOf(player);
    engine::Destroy(&player->Object());
    world.Step();
    EXPECT_EQ(map->IconCount(), 0);
    EXPECT_EQ(map->FollowIcon(), nullptr);
    // Read after the follow has ended, so a later change could come only from the reused icon.
    const engine::Vec2 pivot = content->Pivot();

    // The pooled icon goes to the next object, which the map does not follow.
    MinimapWorldObject* dog = Thing({-10, 0, -5}, 45, false, true);
    world.Step();
    EXPECT_EQ(map->IconOf(dog), followed);
    // Moves the dog from one corner of the world to the opposite one. A follow still tied to the
    // icon would take the pivot to (1, 1) and turn the picture by 45.
    dog->GetTransform().SetPosition({30, 0, 15});
    world.Step();
    EXPECT_EQ(content->Pivot(), pivot);
    EXPECT_NEAR(ScreenTurn(content->GetTransform().LocalRotation()), 0, 1e-3f);
}

TEST_F(MinimapControllerTest, WithoutAMinimapShowingAnIconDoesNothing) {
    engine::Destroy(&map->Object());
    world.Step();
    MinimapWorldObject* thing = Thing({0, 0, 0}, 0, true, true);
    world.Step();
    // Activation, the frame step and both calls have to cope with there being no controller, and
    // the last check shows that none of them created one.
    thing->SetIcon(true);
    thing->SetIcon(false);
    EXPECT_EQ(MinimapController::TryInstance(), nullptr);
}

}  // namespace
