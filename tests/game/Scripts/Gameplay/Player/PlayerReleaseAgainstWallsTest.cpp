#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Gameplay/Interact/BasicPickableItem.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "support/TestWorld.h"

using namespace engine;

// The game's own player walks north into each kind of wall the house has, until she is pressed
// against it, and drops or throws what she carries there: it must end on her side, never inside
// the wall or in the room beyond (where a quest item would be lost).

namespace {

// A box of a wall, its centre given from the wall's plane (z) and the floor (y).
struct WallBox {
    Vec3 center;
    Vec3 size;
};

// A kind of wall as the house builds it, crossing the player's way with its plane at z = kPlane;
// `nearFace` is how far before the plane it begins (at a window: its glass, as an item may come to
// lie on the sill).
struct WallKind {
    const char* name;
    std::vector<WallBox> boxes;
    float nearFace;
};

constexpr float kPlane = 2.0f;

std::vector<WallKind> WallKinds() {
    return {
        // The outer walls: plaster over brick, 0.17 m and 0.03 m.
        {"outer wall", {{{0, 1.35f, -0.015f}, {6, 2.7f, 0.17f}}, {{0, 1.35f, 0.085f}, {6, 2.7f, 0.03f}}}, 0.1f},
        // A window in an outer wall: sill and lintel of the same build, 0.02 m of glass between,
        // and wall on both sides.
        {"window",
         {{{0, 0.45f, -0.015f}, {1.6f, 0.9f, 0.17f}},
          {{0, 0.45f, 0.085f}, {1.6f, 0.9f, 0.03f}},
          {{0, 2.4f, -0.015f}, {1.6f, 0.6f, 0.17f}},
          {{0, 1.5f, 0}, {1.6f, 1.2f, 0.02f}},
          {{-1.8f, 1.35f, -0.015f}, {2, 2.7f, 0.17f}},
          {{1.8f, 1.35f, -0.015f}, {2, 2.7f, 0.17f}}},
         0.01f},
        // The walls between rooms, 0.12 m.
        {"inner wall", {{{0, 1.35f, 0}, {6, 2.7f, 0.12f}}}, 0.06f},
        // The garden fences, 0.12 m and 1.8 m high: below the eyes.
        {"fence", {{{0, 0.9f, 0}, {6, 1.8f, 0.12f}}}, 0.06f},
        // The neighbours' house, one solid block.
        {"neighbours' house", {{{0, 2.7f, 5}, {7, 5.4f, 10}}}, 0.0f},
    };
}

enum class Release { Drop, Throw };

struct Case {
    WallKind wall;
    Release release;
    const char* item;  // a template of content/items
};

std::string Name(const Case& c) {
    return std::string(c.item) + (c.release == Release::Drop ? " dropped at the " : " thrown at the ") + c.wall.name;
}

void Press(test::TestWorld& world, const char* action) {
    InputSystem::Get().Scripted().Press(action);
    world.Step();
    InputSystem::Get().Scripted().Release(action);
    world.Step();
}

// Each case in a world of its own: a floor, the wall, the player and the item.
void PlayCase(const Case& c) {
    test::TestWorld world{test::TestWorld::Options{.contentDir = HEARTH_CONTENT_DIR}};
    world.Build(std::string(R"({"name": "Floor", "layer": "Ground", "position": [0, -0.5, 0],
        "components": [{"type": "BoxCollider", "size": [30, 1, 30]}]})"));
    SceneObject* wall = world.Build(std::string(R"({"name": "Wall", "layer": "Wall"})"));
    for (const WallBox& box : c.wall.boxes) {
        auto* collider = wall->AddComponent<BoxCollider>();
        collider->center = box.center + Vec3(0, 0, kPlane);
        collider->size = box.size;
    }
    SceneObject* playerObj = world.Build(std::string(R"({"template": "player/Player.json"})"));
    SceneObject* itemObj =
        world.Build(std::string(R"({"template": "items/)") + c.item + R"(.json", "position": [4, 0.5, -4]})");
    auto* player = playerObj->GetComponent<Player>();
    auto* item = itemObj->GetComponent<BasicPickableItem>();
    ASSERT_NE(item, nullptr);
    const auto itemBox = [item] { return item->GetComponent<Collider>()->GetBounds(); };
    world.Step(5);
    player->Interact->ForceHoldItem(item, true);
    ASSERT_TRUE(item->IsInHand());

    // She walks into the wall and stays pressed against it.
    ScriptedInput& input = InputSystem::Get().Scripted();
    input.SetValue("Move", Vec2(0, 1));
    world.StepSeconds(2);
    input.SetValue("Move", Vec2(0, 0));
    world.Step(3);
    const float eyeZ = player->Interact->raycastOrigin->GetTransform().Position().z;
    ASSERT_GT(eyeZ, kPlane - c.wall.nearFace - 0.55f) << "she did not reach the wall";
    // What she carries reaches into the wall, as it does in the house.
    ASSERT_GT(itemBox().Max().z, kPlane - c.wall.nearFace);

    Press(world, c.release == Release::Drop ? "Drop" : "Throw");
    world.StepSeconds(3);
    EXPECT_FALSE(item->IsInHand());
    EXPECT_EQ(player->Interact->interactData->CarryingItem(), nullptr);
    const float face = kPlane - c.wall.nearFace;
    EXPECT_LT(itemBox().center.z, face) << "it is in the wall or beyond";
    EXPECT_GT(itemBox().Min().y, -0.05f) << "it fell through the floor";
    // When she steps back, what may have come to rest against her falls on her side too.
    input.SetValue("Move", Vec2(0, -1));
    world.StepSeconds(0.5);
    input.SetValue("Move", Vec2(0, 0));
    world.StepSeconds(2);
    const Bounds rest = itemBox();
    EXPECT_LT(rest.center.z, face) << "it is in the wall or beyond";
    EXPECT_LT(rest.Max().z, face + 0.01f) << "it rests in the wall";
    EXPECT_GT(rest.Min().y, -0.05f) << "it fell through the floor";
}

TEST(PlayerReleaseAgainstWallsTest, AnItemDroppedOrThrownPressedAgainstAWallEndsOnThePlayersSide) {
    for (const WallKind& wall : WallKinds()) {
        for (Release release : {Release::Drop, Release::Throw}) {
            for (const char* item : {"Bottle", "Box"}) {
                const Case c{wall, release, item};
                SCOPED_TRACE(Name(c));
                PlayCase(c);
            }
        }
    }
}

}  // namespace
