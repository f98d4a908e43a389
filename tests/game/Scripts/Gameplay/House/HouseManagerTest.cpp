/*
 * Exercises HouseManager on a house put together in code: where the player starts and respawns,
 * which toy is drawn, how stains and cleanables are counted and when a hidden item returns. The
 * layout makes results readable, as a spawn point's x is its index and the camera looks along +z.
 * Inputs come from GameManager's data, RemoteConfigManager's statics and the player's hands. Tests
 * that need the scene start set these first, because the house places the player during the world
 * step that follows.
 */
#include <gtest/gtest.h>

#include <set>

#include "QuorlinSDK/Scripts/RemoteConfig/RemoteConfigManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/House/NeighbourAreaTrigger.h"
#include "Scripts/Gameplay/House/WanderingPoints.h"
#include "Scripts/Gameplay/Interact/InteractItems/Cleaning/Stain.h"
#include "Scripts/Gameplay/Interact/InteractItems/Toy/BasicToy.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Camera.h"
#include "engine/runtime/World.h"
#include "support/MovementRig.h"
#include "support/PlayerHands.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// A house with six spawn points along x (point i at x = i), the level-group point at x = 100, a
// main camera at the origin looking along +z, and the player's hands.
class HouseManagerTest : public ::testing::Test {
protected:
    HouseManagerTest() {
        // Asked for first, so the game data that the spawn rule reads is there before the house
        // exists.
        GameManager::Instance();
        SceneObject* cam = CreateObject("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
        house = CreateObject("House")->AddComponent<HouseManager>();
        for (int i = 0; i < 6; ++i) house->playerSpawnPoints.push_back(Point("Spawn", {float(i), 0, 0}));
        house->questId2SpawnPoint = Point("Level group 2", {100, 0, 0});
    }
    // The onboarding and level-group indices are statics that outlive the world. Without the
    // reset, a value set by one test would choose the spawn point in the next.
    ~HouseManagerTest() override { RemoteConfigManager::ResetStatics(); }

    SceneObject* Point(const std::string& name, Vec3 at) {
        SceneObject* p = CreateObject(name);
        p->GetTransform().SetPosition(at);
        return p;
    }
    GameData& Data() { return GameManager::Instance()->data; }
    // Turns the chosen point into a number the table can hold. -1 means no point and cannot be
    // mistaken for one, as the points lie at 0 to 5 and at 100.
    float SpawnX() {
        SceneObject* p = house->GetSpawnPoint();
        return p ? p->GetTransform().Position().x : -1;
    }
    // Sets the toy's own kind and its key in the map from the same value, so the two cannot
    // disagree.
    BasicToy* AddToy(ToyType type) {
        auto* toy = CreateObject(EnumName(type))->AddComponent<BasicToy>();
        toy->toyType = type;
        house->BasicToys.Set(type, toy);
        return toy;
    }

    test::TestWorld world;
    HouseManager* house;
};

// One row of the spawn table: four inputs and the x of the point they should lead to. An x from 0
// to 5 is an index in the list, and 100 is the level-group point.
struct SpawnCase {
    const char* what;
    int sessions;
    int onboarding;
    int levelGroup;
    int savedIndex;
    float x;
};

// With 0 or 1 sessions played the saved index is ignored: it is 3 in those rows, yet the results
// are 0, 1 or 100. From the second session on it decides alone, held between 1 and the last index,
// so 0 gives 1 and 9 gives 5. Level group 2 no longer matters then, as the row with saved index 0
// shows.
TEST_F(HouseManagerTest, SpawnPointFollowsTheFirstSessionRuleThenTheClampedSavedIndex) {
    for (const SpawnCase& c : {
             SpawnCase{"first session, onboarding 0", 1, 0, 0, 3, 0},
             SpawnCase{"first session, onboarding 1", 1, 1, 0, 3, 1},
             SpawnCase{"first session, level group 2 wins over onboarding 0", 1, 0, 2, 3, 100},
             SpawnCase{"first session, level group 2 wins over onboarding 1", 0, 1, 2, 3, 100},
             SpawnCase{"returning, saved index 0 never starts at the first-session point", 2, 0, 2, 0, 1},
             SpawnCase{"returning, saved index inside the list", 5, 0, 0, 3, 3},
             SpawnCase{"returning, saved index on the last point", 2, 0, 0, 5, 5},
             SpawnCase{"returning, saved index past the end", 2, 0, 0, 9, 5},
         }) {
        SCOPED_TRACE(c.what);
        // The rows share one house and one set of statics, so each row writes all four inputs and
        // nothing carries over from the row before.
        Data().user.sessionPlayed = c.sessions;
        Data().setting.playerSpawnPointIndex = c.savedIndex;
        RemoteConfigManager::onboardingIndex = c.onboarding;
        RemoteConfigManager::levelGroupIndexAndroid = c.levelGroup;
        EXPECT_FLOAT_EQ(SpawnX(), c.x);
    }
}

TEST_F(HouseManagerTest, TheSceneStartPutsThePlayerAtTheSpawnPointWithItsFacingAndRespawnIsPointFour) {
    // Three sessions make this a returning player, so the saved index 2 is what picks the point.
    Data().user.sessionPlayed = 3;
    Data().setting.playerSpawnPointIndex = 2;
    house->playerSpawnPoints[2]->GetTransform().SetEulerAngles({0, 90, 0});
    test::PlayerHands hands;
    // The house moves the player during its start, so the reference has to be in place before the
    // step.
    house->Player = hands.player;
    world.Step();
    test::ExpectNear(hands.playerObject->GetTransform().Position(), {2, 0, 0});
    EXPECT_NEAR(hands.playerObject->GetTransform().EulerAngles().y, 90, 0.01f);
    // Respawning does not follow the saved index: the player started at point 2, yet this is point
    // 4.
    EXPECT_FLOAT_EQ(house->PlayerRespawnPoint()->GetTransform().Position().x, 4);
}

TEST_F(HouseManagerTest, AfterTheSceneStartLookingTurnsFromTheSpawnPointsFacingNotTheScenes) {
    // The house waits until the walking player is set up (the rig steps the world once).
    house->Object().SetActive(false);
    test::MovementRig rig(world);
    ::Player* player = rig.player->AddComponent<::Player>();
    // The view's yaw is kept by the movement, and the house reaches it through the player. Without
    // this link only the body could be turned, and the first look would start from the old facing.
    player->Movement = rig.movement;
    house->Player = player;
    Data().user.sessionPlayed = 3;
    Data().setting.playerSpawnPointIndex = 2;
    house->playerSpawnPoints[2]->GetTransform().SetEulerAngles({0, 90, 0});
    // The house starts in the step after this, by which time the player, the saved index and the
    // point's facing are set.
    house->Object().SetActive(true);
    world.Step();
    EXPECT_NEAR(rig.movement->Yaw(), 90, 0.01f);

    // 20 degrees to the right from there, not from the scene's facing 0.
    rig.Scripted().SetValue("Look", Vec2(10, 0));
    // The two steps turn the view by 20 degrees in all, so the yaw goes from 90 to 110. The
    // further step with no input must leave it there.
    world.Step(2);
    rig.Scripted().SetValue("Look", Vec2(0, 0));
    world.Step();
    EXPECT_NEAR(rig.movement->Yaw(), 110, 0.01f);
    // The body eases after the view: most of the way there, turned on from 90.
    EXPECT_GT(rig.player->GetTransform().EulerAngles().y, 100);
    // The body may lag behind the view but not swing past it; the extra 0.01 allows for rounding.
    EXPECT_LE(rig.player->GetTransform().EulerAngles().y, 110.01f);
}

TEST_F(HouseManagerTest, RandomUnpickedToySkipsTheCarriedToyAndToysInQuestsAndIsNoneWhenAllAreExcluded) {
    test::PlayerHands hands;
    house->Player = hands.player;
    BasicToy* airplane = AddToy(ToyType::Airplane);
    BasicToy* ring = AddToy(ToyType::StackRing);
    BasicToy* binoculars = AddToy(ToyType::Binoculars);
    BasicToy* pinwheel = AddToy(ToyType::PinWheel);
    // Two of the four toys are now out for different reasons, one being carried and one being in a
    // quest, which leaves two to draw from.
    hands.data.AssignCarryingItem(airplane);
    ring->IsInQuest = true;

    std::set<BasicToy*> drawn;
    // The draw is random, so a single one proves little. If both toys are equally likely, the
    // chance that 200 draws miss one of them is negligible.
    for (int i = 0; i < 200; ++i) drawn.insert(house->GetRandomUnpickedToy());
    EXPECT_EQ(drawn, (std::set<BasicToy*>{binoculars, pinwheel}));

    binoculars->IsInQuest = true;
    pinwheel->IsInQuest = true;
    // The airplane is in the hand and the other three are in quests, so no candidate is left and
    // the result is null. Callers have to expect that.
    EXPECT_EQ(house->GetRandomUnpickedToy(), nullptr);
    hands.data.AssignCarryingItem(nullptr);
    // Emptying the hand frees the airplane alone, so this draw has one possible outcome.
    EXPECT_EQ(house->GetRandomUnpickedToy(), airplane);
}

TEST_F(HouseManagerTest, RemovingTheLastDrawingStainCompletesTheStepOncePerRemovalThatLeavesNone) {
    QuestStepConfig step;
    house->cleanAllDrawingStainsStep = &step;
    auto* a = CreateObject("Drawing A")->AddComponent<Stain>();
    auto* b = CreateObject("Drawing B")->AddComponent<Stain>();
    house->AddDrawingStain(a);
    house->AddDrawingStain(a);
    house->AddDrawingStain(b);
    // Three additions make two entries, because the second one of the same stain is ignored.
    EXPECT_EQ(house->NumberCurrentStains(), 2);

    house->RemoveDrawingStain(a);
    // One stain is still listed, so the step has to stay open until the next removal.
    EXPECT_FALSE(step.IsDone());
    house->RemoveDrawingStain(b);
    EXPECT_TRUE(step.IsDone());
    EXPECT_EQ(house->NumberCurrentStains(), 0);

    // A stain that was never listed still finds the list empty.
    step.ResetExternal();
    house->RemoveDrawingStain(a);
    EXPECT_TRUE(step.IsDone());
}

TEST_F(HouseManagerTest, ADuplicateCleanableKeepsOneEntryButIsAnnouncedEachTime) {
    int announced = 0;
    // The test fixture is the owner key of this listener. The counter shows that the event also
    // fires for a stain that is already listed.
    house->onCleanableAdded.Add(this, [&announced] { ++announced; });
    auto* stain = CreateObject("Puddle")->AddComponent<Stain>();
    stain->GetTransform().SetPosition({3, 0, 4});
    house->AddCleanable(stain);
    house->AddCleanable(stain);
    EXPECT_EQ(house->NumberOfCleanable(), 1);
    // One entry but two announcements: a listener that kept its own tally from this event would
    // count too many.
    EXPECT_EQ(announced, 2);
    // With a single entry the point can only be that stain's position.
    test::ExpectNear(house->GetCleanablePoint(), {3, 0, 4});

    // Cleaning takes the stain off the house's list by itself; no separate removal call is needed.
    stain->GetCleaned();
    EXPECT_EQ(house->NumberOfCleanable(), 0);
}

TEST_F(HouseManagerTest, AHiddenItemStaysHiddenWhileItsSpotIsInViewAndReturnsOnTheFirstFrameOutOfView) {
    world.Step();
    // Five metres ahead of a camera that looks along +z from the origin, so the spot is in view.
    SceneObject* item = Point("Toy", {0, 0, 5});
    house->TemporaryHideItem(item, 5);
    EXPECT_FALSE(item->ActiveSelf());

    // Six times the 5 s wait: time alone does not bring the item back while the player could see
    // it appear.
    world.StepSeconds(30);
    EXPECT_FALSE(item->ActiveSelf());
    EXPECT_TRUE(house->CheckItemInCameraRange(item));

    // The player turns round: the next frame shows it.
    Camera::Main()->GetTransform().SetEulerAngles({0, 180, 0});
    // The range check uses the camera's pose at once, whereas the item itself returns in the step
    // that follows.
    EXPECT_FALSE(house->CheckItemInCameraRange(item));
    world.Step();
    EXPECT_TRUE(item->ActiveSelf());
}

TEST_F(HouseManagerTest, AnItemOutOfViewComesBackOnlyAfterTheWait) {
    world.Step();
    // Behind the camera, so the view does not hold it back and the wait alone decides.
    SceneObject* item = Point("Toy", {0, 0, -5});
    house->TemporaryHideItem(item, 5);
    // 4.9 s is just before the 5 s wait ends, and the 0.2 s below takes it to 5.1 s.
    world.StepSeconds(4.9);
    EXPECT_FALSE(item->ActiveSelf());
    world.StepSeconds(0.2);
    EXPECT_TRUE(item->ActiveSelf());
}

TEST_F(HouseManagerTest, WanderingPointsDrawEveryPointAndNoneFromAnEmptySet) {
    auto* set = CreateObject("Wander")->AddComponent<WanderingPoints>();
    // Asked before points is filled: an empty set answers null instead of indexing into nothing.
    EXPECT_EQ(set->GetRandomPoint(), nullptr);
    SceneObject* a = Point("A", {1, 0, 0});
    SceneObject* b = Point("B", {2, 0, 0});
    set->points = {a, b};
    std::set<SceneObject*> drawn;
    // Enough random draws that both points should turn up; the set then compares equal only if
    // nothing else was drawn.
    for (int i = 0; i < 100; ++i) drawn.insert(set->GetRandomPoint());
    EXPECT_EQ(drawn, (std::set<SceneObject*>{a, b}));
}

TEST_F(HouseManagerTest, TheNeighbourAreaTellsTheHandsWhenThePlayerWalksInAndOut) {
    test::PlayerHands hands;
    // Gives the player a body in the physics world, which the trigger needs in order to notice
    // her.
    hands.playerObject->AddComponent<CharacterMover>();
    hands.playerObject->GetTransform().SetPosition({0, 0, -20});
    SceneObject* yard = Point("Neighbour yard", {0, 0, 20});
    auto* zone = yard->AddComponent<BoxCollider>();
    // Centred on the yard at z 20, the zone covers x -5 to 5 and z 15 to 25. The player's starting
    // place at z -20 is well outside it.
    zone->size = {10, 4, 10};
    zone->isTrigger = true;
    // The trigger is given the same data object that the test reads, so walking in or out shows up
    // there.
    yard->AddComponent<NeighbourAreaTrigger>()->interactData = &hands.data;
    // Someone else in the yard is not the player.
    Point("Neighbour", {1, 0, 20})->AddComponent<CharacterMover>();
    // A few steps let the colliders settle and overlaps be reported. The neighbour at x 1, z 20
    // stands inside the zone by now, and the flag must still be false.
    world.Step(3);
    EXPECT_FALSE(hands.data.IsInNeighbourArea());

    // Placed inside directly instead of walking, so the trigger has to notice the overlap in the
    // steps after the move. The same goes for the way out.
    hands.playerObject->GetTransform().SetPosition({0, 0, 20});
    world.Step(3);
    EXPECT_TRUE(hands.data.IsInNeighbourArea());
    hands.playerObject->GetTransform().SetPosition({0, 0, -20});
    world.Step(3);
    EXPECT_FALSE(hands.data.IsInNeighbourArea());
}

}  // namespace
