/*
 * Builds the house template in an otherwise empty world and checks that the points, references and
 * geometry gameplay looks up are present in the content. Some tests read HouseManager's fields and
 * the BabyPlace lookup, while others build a nav mesh from the placed house or cast rays at its
 * walls and doorways. NavMesh and Physics are queried through static calls, so a test first
 * prepares what it asks about: it builds the mesh before paths, samples or widths, and steps the
 * world before rays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyPlace.h"
#include "Scripts/Gameplay/House/WanderingPoints.h"
#include "Scripts/Gameplay/Interact/Human/NpcActionPoint.h"
#include "Scripts/Gameplay/Interact/InteractItems/Toy/BasicToy.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/World.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// The house as the game places it, alone in a scene.
class HouseContentTest : public ::testing::Test {
protected:
    HouseContentTest() {
        world.Build(nlohmann::json{{"template", "house/House.json"}, {"id", "house"}});
        // Found by type and not by name. It is null if the template has no HouseManager, which the
        // registry test asserts before it reads the fields.
        house = FindFirst<HouseManager>();
    }

    // The content directory lets the relative template path resolve. The world is declared before
    // the pointer because the house lives in it.
    test::TestWorld world{test::TestWorld::Options{.contentDir = HEARTH_CONTENT_DIR}};
    HouseManager* house = nullptr;
};

// The baby starts in the place the save names, so each kind stands once, each with its seat, its
// out spot and its own focus collider.
TEST_F(HouseContentTest, EveryKindOfBabyPlaceStandsOnceWithItsSeatAndFocusCollider) {
    // The bound relies on GameChair being the last value and on the values running from 0 without
    // gaps. A kind added after GameChair needs a new bound here, or it goes unchecked.
    for (int type = 0; type <= static_cast<int>(BabyPlaceType::GameChair); ++type) {
        SCOPED_TRACE(type);
        // Looks the place up by the plain integer, as a save holds it, and then checks that the
        // place found carries that same number.
        BabyPlace* place = BabyPlace::PlaceForSavedValue(type);
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(static_cast<int>(place->placeType), type);
        EXPECT_TRUE(place->placeTrans);
        EXPECT_TRUE(place->OutPos);
        ASSERT_TRUE(place->interactCollider);
        // A trigger notices what overlaps it without blocking it, so the focus area does not stand
        // in a walker's way.
        EXPECT_TRUE(place->interactCollider->isTrigger);
        int same = 0;
        // Adds 1 for a match and 0 otherwise. The place itself is among those found, so a total of
        // 1 means it has no double.
        for (BabyPlace* other : FindAll<BabyPlace>()) same += other->placeType == place->placeType;
        EXPECT_EQ(same, 1);
    }
}

TEST_F(HouseContentTest, EveryPointAndObjectOfTheRegistryIsPlaced) {
    ASSERT_NE(house, nullptr);
    // Five is the smallest list that has an entry at index 4, the point used for respawning.
    EXPECT_GE(house->playerSpawnPoints.size(), 5u);
    for (const auto& p : house->playerSpawnPoints) EXPECT_TRUE(p);
    EXPECT_TRUE(house->PlayerRespawnPoint());
    EXPECT_TRUE(house->questId2SpawnPoint);
    EXPECT_TRUE(house->secondaryOnboardingPlayerSpawnPoint);

    // The field's name travels with its pointer so that a failure says which one is empty. The
    // loop below uses EXPECT, so one run reports all the missing points together.
    const std::vector<std::pair<const char*, NpcActionPoint*>> actions = {
        {"SisterSleepPoint", house->SisterSleepPoint},
        {"SisterMirrorStandPoint", house->SisterMirrorStandPoint},
        {"SisterWavingPoint", house->SisterWavingPoint},
        {"SisterTVSeat", house->SisterTVSeat},
        {"SisterEatingPoint", house->SisterEatingPoint},
        {"SisterWatchTVSeat", house->SisterWatchTVSeat},
        {"SisterStudySeat", house->SisterStudySeat},
        {"SisterPianoPoint", house->SisterPianoPoint},
        {"SisterBathroomStandPoint", house->SisterBathroomStandPoint},
        {"SisterFlowerPoint", house->SisterFlowerPoint},
        {"SisterTreeHousePoint", house->SisterTreeHousePoint},
        {"SisterMissingItemPoint", house->SisterMissingItemPoint},
        {"FatherWavingPoint", house->FatherWavingPoint},
        {"FatherChangeClothesPoint", house->FatherChangeClothesPoint},
        {"FatherEatingPoint", house->FatherEatingPoint},
        {"FatherWatchTVSeat", house->FatherWatchTVSeat},
        {"FatherSleepPoint", house->FatherSleepPoint},
        {"FatherWorkingPoint", house->FatherWorkingPoint},
        {"FatherBasketballPoint", house->FatherBasketballPoint},
        {"BabyDirtyPlayPoint", house->BabyDirtyPlayPoint},
        {"BabyPlayToyPoint", house->BabyPlayToyPoint},
        {"BabySandSittingPlaces", house->BabySandSittingPlaces},
        {"CapybaraChillingPoint", house->CapybaraChillingPoint},
        {"NeighbourTestPoint", house->NeighbourTestPoint},
        {"NeighbourTradingPoint", house->NeighbourTradingPoint},
    };
    for (const auto& [name, point] : actions) EXPECT_NE(point, nullptr) << name;

    const std::vector<std::pair<const char*, WanderingPoints*>> wandering = {
        {"FatherWanderingPoint", house->FatherWanderingPoint},
        {"SisterWanderingPoint", house->SisterWanderingPoint},
        {"NeighbourWanderingPoint", house->NeighbourWanderingPoint},
        {"NeighbourWanderingPointWoman", house->NeighbourWanderingPointWoman},
        {"DogWanderingPoint", house->DogWanderingPoint},
        {"CatWanderingPoint", house->CatWanderingPoint},
        {"CapybaraWanderingPoint", house->CapybaraWanderingPoint},
    };
    for (const auto& [name, set] : wandering) {
        // Stops the test here, because the next line reads through the pointer. The points above
        // are not read, so for them a plain EXPECT is enough.
        ASSERT_NE(set, nullptr) << name;
        // With three or more goals a random draw has somewhere else to send the character than
        // where it stands.
        EXPECT_GE(set->points.size(), 3u) << name;
    }

    // A braced list in a range-for needs one element type, which is why these references are
    // checked apart from the typed points above.
    for (const auto& p : {house->SisterWakeUpPoint, house->BasketballBasket, house->ChangingTablePoint,
                          house->SeesawPoint, house->KitchenWaterTapPoint, house->KitchenWaterFaucetPoint,
                          house->MilkPowerPoint, house->InFrontOfNeighbourDoor}) {
        EXPECT_TRUE(p);
    }
    EXPECT_GE(house->BabyMischiefPoints.size(), 3u);
    EXPECT_GE(house->BabyHidePlaces.size(), 1u);
    // References joined in one check fail together: the message names the group, not the one that
    // is empty.
    EXPECT_TRUE(house->SisterRoomChangeClothesCam && house->FatherRoomChangeClothesCam && house->BabyChangeClothesCam);
    EXPECT_TRUE(house->DogHouse && house->CatHouse && house->CapybaraHouse);
    EXPECT_TRUE(house->DogBowlSwitcher && house->CatBowlSwitcher && house->CapybaraBowl && house->CapyPond);
    EXPECT_TRUE(house->EatingTable && house->GateArea && house->MagicBean && house->PoolMissingController);
    EXPECT_TRUE(house->BabyMissingController);
    // HouseManager completes this step when a removal leaves no drawing stains, so the content has
    // to name one.
    EXPECT_NE(house->cleanAllDrawingStainsStep, nullptr);

    // One toy of each kind, filed under its own kind.
    ASSERT_EQ(house->BasicToys.Count(), 4u);
    // The count of 4 together with these four lookups rules out an entry under another kind. Find
    // gives a pointer to the stored reference, so both the entry and the toy it refers to are
    // tested before use.
    for (ToyType type : {ToyType::Airplane, ToyType::StackRing, ToyType::Binoculars, ToyType::PinWheel}) {
        const Ref<BasicToy>* toy = house->BasicToys.Find(type);
        ASSERT_TRUE(toy && *toy) << EnumName(type);
        EXPECT_EQ((*toy)->toyType, type);
    }
}

TEST_F(HouseContentTest, TheNavMeshReachesEveryRoomsActionPointFromTheSpawnPoint) {
    // Built anew in this test, since the house has just been placed in a new world. Without a mesh
    // the path queries below have nothing to search.
    ASSERT_TRUE(NavMesh::Build());
    // One shared starting point for the routes: if they all complete, the rooms are connected to
    // each other as well as to the spawn point.
    const Vec3 from = house->playerSpawnPoints[0]->GetTransform().Position();
    const std::vector<std::pair<const char*, NpcActionPoint*>> rooms = {
        {"kitchen", house->FatherEatingPoint},          {"living room", house->FatherWatchTVSeat},
        {"bathroom", house->SisterBathroomStandPoint},  {"baby room", house->BabyPlayToyPoint},
        {"bedroom", house->FatherSleepPoint},           {"garden", house->FatherBasketballPoint},
        {"pool side", house->SisterMissingItemPoint},   {"neighbours' yard", house->NeighbourTestPoint},
        {"pets' corner", house->CapybaraChillingPoint},
    };
    for (const auto& [room, point] : rooms) {
        SCOPED_TRACE(room);
        const Vec3 to = point->GetTransform().Position();
        const NavPath path = NavMesh::CalculatePath(from, to);
        EXPECT_EQ(path.status, NavPathStatus::Complete);
        ASSERT_FALSE(path.corners.empty());
        // A path ends on the mesh, which may be slightly off the authored point. Less than 0.3 m
        // is accepted, so a route that stops on the wrong side of a wall or short of the room does
        // not pass.
        EXPECT_LT(glm::length(path.corners.back() - to), 0.3f);
    }
    // Every wandering goal lies on the mesh too.
    for (WanderingPoints* set :
         {house->FatherWanderingPoint.Get(), house->SisterWanderingPoint.Get(), house->NeighbourWanderingPoint.Get(),
          house->DogWanderingPoint.Get(), house->CatWanderingPoint.Get(), house->CapybaraWanderingPoint.Get()}) {
        for (const auto& p : set->points) {
            // Asks for mesh within 0.3 m of the goal. This shows that there is floor to stand on,
            // not that a route leads there.
            EXPECT_TRUE(NavMesh::Sample(p->GetTransform().Position(), 0.3f)) << p->name;
        }
    }
}

TEST_F(HouseContentTest, TheWallsStopAWalkerAndTheDoorsLetItThrough) {
    // One step brings the freshly placed colliders into the physics world before rays are cast at
    // them.
    world.Step();
    // Across the corridor wall into the baby room: through the wall no, through its door yes.
    EXPECT_TRUE(Physics::Raycast({-1.6, 1.0, 0.0}, {0, 0, -1}, 2.0f).has_value());
    // The same ray as above, moved 1.1 m along the wall from x -1.6 to -0.5. Height, direction and
    // length are equal, so the different answer comes from the doorway. Both run from z 0 to z -2.
    EXPECT_FALSE(Physics::Raycast({-0.5, 1.0, 0.0}, {0, 0, -1}, 2.0f).has_value());
    // The doors are taller than a grown-up.
    EXPECT_FALSE(Physics::Raycast({-0.5, 1.95, 0.0}, {0, 0, -1}, 2.0f).has_value());
}

// Between walks a character idles at its wandering points: none of them is in a doorway, the
// corridor or a gap between furniture (the mesh is at least 1 m wide there), where it would stand
// in everyone's way.
TEST_F(HouseContentTest, NoCharacterIdlesInADoorwayOrAPassage) {
    // The widths are read from the mesh, so it has to exist before the first query.
    ASSERT_TRUE(NavMesh::Build());
    for (WanderingPoints* set :
         {house->FatherWanderingPoint.Get(), house->SisterWanderingPoint.Get(), house->NeighbourWanderingPoint.Get(),
          house->NeighbourWanderingPointWoman.Get(), house->DogWanderingPoint.Get(), house->CatWanderingPoint.Get(),
          house->CapybaraWanderingPoint.Get()}) {
        for (const auto& p : set->points) {
            // Exactly 1 m passes. The set's name is printed with the point's, since points in
            // different sets may share a name.
            EXPECT_GE(NavMesh::Width(p->GetTransform().Position()), 1.0f) << set->Object().name << "/" << p->name;
        }
    }
}

}  // namespace
