#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/House/WanderingPoints.h"
#include "Scripts/Gameplay/Interact/Human/Father/Father.h"
#include "Scripts/Gameplay/Interact/Human/Father/FatherBasketballController.h"
#include "Scripts/Gameplay/Interact/Human/Father/FatherWatchTVController.h"
#include "Scripts/Gameplay/Interact/Human/Father/FatherWorkingController.h"
#include "Scripts/Gameplay/Interact/Human/Neighbour/Neighbour.h"
#include "Scripts/Gameplay/Interact/Human/NpcActionPoint.h"
#include "Scripts/Gameplay/Interact/Human/Sister/Sister.h"
#include "Scripts/Gameplay/Interact/Human/Sister/SisterWantingFlowerController.h"
#include "Scripts/Gameplay/Interact/Human/Sister/SisterWavingController.h"
#include "Scripts/Gameplay/Interact/InteractItems/Garden/Basketball.h"
#include "Scripts/Gameplay/Situation/FamilyFlowerWish.h"
#include "Scripts/Gameplay/Situation/SisterWantingFlowerSituation.h"
#include "Scripts/Level/LevelConfig.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/Level/LevelNpcManager.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/runtime/World.h"
#include "support/NpcWorld.h"
#include "support/TestWorld.h"

namespace test {
namespace {

using engine::Vec3;
using nlohmann::json;

// The node of the gameplay scene with the given id, as the game loads it.
json GameplayNode(const std::string& id) {
    std::ifstream in(std::string(HEARTH_CONTENT_DIR) + "/scenes/Gameplay.json");
    const json scene = json::parse(in);
    for (const json& node : scene.at("objects")) {
        if (node.value("id", "") == id) return node;
    }
    ADD_FAILURE() << "the gameplay scene has no " << id;
    return json::object();
}

float Flat(const Vec3& a, const Vec3& b) { return glm::length(Vec3(a.x - b.x, 0, a.z - b.z)); }

// The game's house and the gameplay scene's character manager with its spawn points, and the
// first level loaded: the four characters as the played game creates them.
class CharactersInTheHouseTest : public ::testing::Test {
protected:
    CharactersInTheHouseTest() {
        world.Build(json{{"template", "house/House.json"}, {"id", "house"}});
        house = HouseManager::Instance();
        manager = world.Build(GameplayNode("level-npcs"))->GetComponent<LevelNpcManager>();
        world.Step();
        LevelManager::Instance()->onLevelLoaded.Invoke(&level);
        world.Step();
    }
    std::vector<BaseNPC*> Everyone() const {
        return {manager->GetFather(), manager->GetSister(), manager->NeighbourMan(), manager->NeighbourWoman()};
    }

    // Ten frames a simulated second keep five minutes of game time short under the sanitizers;
    // the characters walk at most 0.14 m a frame, well inside their stopping distance.
    TestWorld world{TestWorld::Options{.contentDir = HEARTH_CONTENT_DIR, .frameSeconds = 0.1f}};
    HouseManager* house = nullptr;
    LevelNpcManager* manager = nullptr;
    LevelConfig level;
};

TEST_F(CharactersInTheHouseTest, TheFirstLevelPutsTheFourOnTheNavMeshAndTheFatherReachesHisPlaces) {
    ASSERT_NE(house, nullptr);
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(engine::NavMesh::Build());
    for (BaseNPC* npc : Everyone()) {
        ASSERT_NE(npc, nullptr);
        const Vec3 at = npc->GetTransform().Position();
        EXPECT_TRUE(NpcWorld::OnNavMesh(at, 0.1f)) << npc->Object().name << " at " << at.x << ", " << at.z;
    }
    // The neighbours live behind the fence, the family in the house.
    const auto inHouse = [](const Vec3& p) { return p.x > -6 && p.x < 6 && p.z > -5 && p.z < 5; };
    EXPECT_TRUE(inHouse(manager->GetFather()->GetTransform().Position()));
    EXPECT_TRUE(inHouse(manager->GetSister()->GetTransform().Position()));
    EXPECT_GT(manager->NeighbourMan()->GetTransform().Position().x, 10);
    EXPECT_GT(manager->NeighbourWoman()->GetTransform().Position().x, 10);

    // The father walks to each of his activities and to every wandering point from where he starts.
    const Vec3 from = manager->GetFather()->GetTransform().Position();
    std::vector<std::pair<std::string, Vec3>> goals = {
        {"bed", house->FatherSleepPoint->GetTransform().Position()},
        {"desk", house->FatherWorkingPoint->GetTransform().Position()},
        {"TV seat", house->FatherWatchTVSeat->GetTransform().Position()},
        {"basketball court", house->FatherBasketballPoint->GetTransform().Position()},
    };
    for (const auto& p : house->FatherWanderingPoint->points) goals.emplace_back(p->name, p->GetTransform().Position());
    const auto reachable = [](const Vec3& a, const Vec3& b) {
        const engine::NavPath path = engine::NavMesh::CalculatePath(a, b);
        return path.status == engine::NavPathStatus::Complete && !path.corners.empty() &&
               Flat(path.corners.back(), b) < 0.3f;
    };
    for (const auto& [name, to] : goals) {
        EXPECT_TRUE(NpcWorld::OnNavMesh(to, 0.1f)) << name;
        EXPECT_TRUE(reachable(from, to)) << "the father to " << name;
    }
    // Each character reaches its own wandering points.
    const std::vector<std::pair<BaseNPC*, WanderingPoints*>> walkers = {
        {manager->GetSister(), house->SisterWanderingPoint.Get()},
        {manager->NeighbourMan(), house->NeighbourWanderingPoint.Get()},
        {manager->NeighbourWoman(), house->NeighbourWanderingPointWoman.Get()},
    };
    for (const auto& [npc, set] : walkers) {
        for (const auto& p : set->points) {
            EXPECT_TRUE(reachable(npc->GetTransform().Position(), p->GetTransform().Position()))
                << npc->Object().name << " to " << p->name;
        }
    }
}

TEST_F(CharactersInTheHouseTest, WithinMinutesOfGameTimeTheFatherDoesAllHisActivitiesAndNobodyLeavesTheMesh) {
    Father* father = manager->GetFather();
    ASSERT_NE(father, nullptr);
    const std::vector<BaseNPC*> everyone = Everyone();
    for (BaseNPC* npc : everyone) ASSERT_NE(npc, nullptr);
    // Where an activity holds the father off the mesh: its exact pose (in bed, on the chair, on
    // the sofa).
    const std::map<FatherAction, Vec3> poses = {
        {FatherAction::Sleep, house->FatherSleepPoint->MainTransform().Position()},
        {FatherAction::Working, house->FatherWorkingPoint->MainTransform().Position()},
        {FatherAction::WatchTV, house->FatherWatchTVSeat->MainTransform().Position()},
        {FatherAction::Basketball, house->FatherBasketballPoint->MainTransform().Position()},
    };

    // And the sister's: by the pool, by the piano, in the bathroom, at her desk, on the sofa.
    Sister* sister = manager->GetSister();
    const std::map<SisterAction, Vec3> sisterPoses = {
        {SisterAction::MissingToy, house->SisterMissingItemPoint->MainTransform().Position()},
        {SisterAction::Piano, house->SisterPianoPoint->MainTransform().Position()},
        {SisterAction::Bathroom, house->SisterBathroomStandPoint->MainTransform().Position()},
        {SisterAction::Study, house->SisterStudySeat->MainTransform().Position()},
        {SisterAction::WatchTV, house->SisterWatchTVSeat->MainTransform().Position()},
    };
    std::set<SisterAction> sisterDid;

    std::set<FatherAction> fatherDid;
    std::map<BaseNPC*, float> walked;
    std::map<BaseNPC*, Vec3> last;
    for (BaseNPC* npc : everyone) last[npc] = npc->GetTransform().Position();
    int faults = 0;
    const float step = world.Runtime().Options().frameSeconds;
    // Five minutes, and on to thirty until he has done the three he does indoors (his basketball
    // in the garden is a fourth he may choose).
    const int frames = static_cast<int>(5 * 60 / step);
    const auto allThree = [&fatherDid] {
        return fatherDid.count(FatherAction::Sleep) && fatherDid.count(FatherAction::Working) &&
               fatherDid.count(FatherAction::WatchTV);
    };
    for (int frame = 0; frame < 6 * frames && faults < 5 && (frame < frames || !allThree()); ++frame) {
        world.Step();
        const FatherAction doing = father->CurrentBehaviorAction();
        if (doing != FatherAction::None) fatherDid.insert(doing);
        const SisterAction sisterDoing = sister->CurrentBehaviorAction();
        if (sisterDoing != SisterAction::None) sisterDid.insert(sisterDoing);
        for (BaseNPC* npc : everyone) {
            const Vec3 at = npc->GetTransform().Position();
            walked[npc] += Flat(at, last[npc]);
            last[npc] = at;
            const engine::NavAgent* agent = npc->QLAgent->Agent.Get();
            if (agent && agent->Enabled()) {
                if (NpcWorld::OnNavMesh(at, 0.1f)) continue;
                ++faults;
                ADD_FAILURE() << npc->Object().name << " off the mesh at " << at.x << ", " << at.y << ", " << at.z
                              << " at " << frame * step << " s";
            } else {
                // Only the father's activities and the neighbours' stay take a character off its agent,
                // and only at their pose.
                const auto pose = poses.find(doing);
                if (npc == father && pose != poses.end() && glm::length(at - pose->second) < 1e-3f) continue;
                const auto sisterPose = sisterPoses.find(sisterDoing);
                if (npc == sister && sisterPose != sisterPoses.end() && glm::length(at - sisterPose->second) < 1e-3f)
                    continue;
                const auto* neighbour = dynamic_cast<const Neighbour*>(npc);
                if (neighbour && neighbour->CurrentBehaviorAction() == NeighbourAction::Test &&
                    glm::length(at - house->NeighbourTestPoint->MainTransform().Position()) < 1e-3f)
                    continue;
                ++faults;
                ADD_FAILURE() << npc->Object().name << " off its agent at " << at.x << ", " << at.y << ", " << at.z
                              << " doing " << engine::EnumName(doing) << " at " << frame * step << " s";
            }
        }
    }
    // His choices are random; under the world's fixed seed thirty minutes hold all three.
    EXPECT_TRUE(fatherDid.count(FatherAction::Sleep));
    EXPECT_TRUE(fatherDid.count(FatherAction::Working));
    EXPECT_TRUE(fatherDid.count(FatherAction::WatchTV));
    // The sister chose her own activities too, more than one of them (the tree house stays shut
    // in a new game).
    EXPECT_GE(sisterDid.size(), 2u);
    EXPECT_FALSE(sisterDid.count(SisterAction::TreeHouse));
    // Everyone wandered rather than standing where they were created.
    for (BaseNPC* npc : everyone) EXPECT_GT(walked[npc], 20.0f) << npc->Object().name;
}

// Taken from his desk to the TV before the work is done: he gets up from the chair to his place by
// the desk, and walks to the sofa over the floor from there.
TEST_F(CharactersInTheHouseTest, TheFatherCalledFromHisDeskToTheTvWalksThereOverTheFloor) {
    Father* father = manager->GetFather();
    ASSERT_NE(father, nullptr);
    auto* work = father->GetComponent<FatherWorkingController>();
    FatherWatchTVController* tv = father->WatchTVController.Get();
    ASSERT_TRUE(work && tv);
    work->OnStartAction();
    for (int i = 0; i < 600 && father->CurrentBehaviorAction() != FatherAction::Working; ++i) world.Step();
    ASSERT_EQ(father->CurrentBehaviorAction(), FatherAction::Working);
    world.StepSeconds(5);

    tv->OnStartAction();
    const Vec3 desk = house->FatherWorkingPoint->GetTransform().Position();
    Vec3 last = father->GetTransform().Position();
    bool first = true;
    for (int i = 0; i < 600 && father->CurrentBehaviorAction() != FatherAction::WatchTV; ++i) {
        world.Step();
        const Vec3 at = father->GetTransform().Position();
        if (father->CurrentBehaviorAction() == FatherAction::WatchTV) break;
        if (first) {
            // Off the chair, onto the floor by the desk.
            EXPECT_LT(Flat(at, desk), 0.2f) << at.x << ", " << at.y << ", " << at.z;
            first = false;
        } else {
            EXPECT_LT(Flat(at, last), 0.3f)
                << "a jump from " << last.x << ", " << last.z << " to " << at.x << ", " << at.z;
        }
        EXPECT_LT(std::abs(at.y), 0.05f) << "off the floor at " << at.x << ", " << at.y << ", " << at.z;
        EXPECT_TRUE(NpcWorld::OnNavMesh(at, 0.1f)) << at.x << ", " << at.z;
        last = at;
    }
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::WatchTV);
    EXPECT_LT(Flat(last, house->FatherWatchTVSeat->GetTransform().Position()), 0.5f);
}

// In the garden: the ball lobbed into his zone while he waits at his spot is his, and after his
// dribble it flies to the hoop of the house and falls from there as a ball again.
TEST_F(CharactersInTheHouseTest, ABallLobbedIntoTheFathersZoneEndsAtTheGardenHoop) {
    Father* father = manager->GetFather();
    ASSERT_NE(father, nullptr);
    auto* game = father->GetComponent<FatherBasketballController>();
    ASSERT_NE(game, nullptr);
    game->OnStartAction();
    for (int i = 0; i < 900 && father->CurrentBehaviorAction() != FatherAction::Basketball; ++i) world.Step();
    ASSERT_EQ(father->CurrentBehaviorAction(), FatherAction::Basketball);
    ASSERT_TRUE(game->interactable->Object().ActiveInHierarchy());

    const Vec3 at = father->GetTransform().Position();
    engine::SceneObject* obj =
        world.Build(json{{"template", "items/Basketball.json"}, {"position", {at.x, at.y + 2.5f, at.z}}});
    auto* ball = obj->GetComponent<Basketball>();
    ASSERT_NE(ball, nullptr);
    for (int i = 0; i < 30 && !game->IsThrowing(); ++i) world.Step();
    ASSERT_TRUE(game->IsThrowing());
    EXPECT_FALSE(game->interactable->Object().ActiveSelf());

    const Vec3 hoop = house->BasketballBasket->GetTransform().Position();
    float closest = 1e9f;
    for (int i = 0; i < 60; ++i) {
        world.Step();
        closest = std::min(closest, glm::length(ball->GetTransform().Position() - hoop));
    }
    EXPECT_LT(closest, 0.3f);
    EXPECT_FALSE(ball->physicAgent->rgBody->isKinematic.Get());
    EXPECT_LT(ball->GetTransform().Position().y, hoop.y);  // falling from the hoop, not held
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::None);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// The flower situation's view of the game's sister: free while idle, her flower wish started for
// the plant, and no sister once she has left the level.
TEST_F(CharactersInTheHouseTest, TheFlowerSituationAsksTheScenesSisterAndSkipsAMissingOne) {
    Sister* sister = manager->GetSister();
    ASSERT_NE(sister, nullptr);
    auto* wish = engine::CreateObject("Flower Wish")->AddComponent<FamilyFlowerWish>();
    EXPECT_FALSE(wish->HasGrownPlant(PlantType::Rose));  // nothing planted in a new garden
    EXPECT_TRUE(wish->IsSisterFree());
    wish->WantFlower(PlantType::Rose);
    for (int i = 0; i < 600 && sister->CurrentBehaviorAction() != SisterAction::FlowerWanting; ++i) world.Step();
    ASSERT_EQ(sister->CurrentBehaviorAction(), SisterAction::FlowerWanting);
    EXPECT_EQ(sister->WantingFlowerController->WantingPlant, PlantType::Rose);
    EXPECT_LT(Flat(sister->GetTransform().Position(), house->SisterFlowerPoint->GetTransform().Position()), 0.05f);
    EXPECT_TRUE(sister->BubbleController->mindBubble->Object().ActiveSelf());
    EXPECT_FALSE(wish->IsSisterFree());

    manager->Forget(sister);
    engine::Destroy(&sister->Object());
    world.Step();
    EXPECT_FALSE(wish->IsSisterFree());
    wish->WantFlower(PlantType::Tulip);
    world.Step();
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// The sister's goodbye: at her waving point with her backpack, then gone from the level; the
// flower situation finds no sister and starts nothing.
TEST_F(CharactersInTheHouseTest, AfterHerGoodbyeTheSisterIsGoneAndTheFlowerSituationStartsNothing) {
    Sister* sister = manager->GetSister();
    ASSERT_NE(sister, nullptr);
    auto* waving = sister->GetComponent<SisterWavingController>();
    ASSERT_NE(waving, nullptr);
    sister->WatchTVController->OnStartAction();
    for (int i = 0; i < 600 && sister->CurrentBehaviorAction() != SisterAction::WatchTV; ++i) world.Step();
    ASSERT_EQ(sister->CurrentBehaviorAction(), SisterAction::WatchTV);
    waving->GetToInteractPoint();
    EXPECT_TRUE(waving->backPack->ActiveSelf());
    EXPECT_LT(glm::length(sister->GetTransform().Position() - house->SisterWavingPoint->MainTransform().Position()), 1e-3f);
    waving->ResponseWaving();
    const engine::Ref<Sister> gone = sister;
    waving->OnQuestDone();
    EXPECT_EQ(manager->GetSister(), nullptr);
    world.Step();
    EXPECT_FALSE(gone);

    auto* situation = engine::CreateObject("Flower Situation")->AddComponent<SisterWantingFlowerSituation>();
    auto* wish = engine::CreateObject("Flower Wish")->AddComponent<FamilyFlowerWish>();
    situation->family = wish;
    EXPECT_FALSE(situation->CheckSister());
    wish->WantFlower(PlantType::Rose);
    // The cancelled TV's 15 s ran out with nobody to end.
    world.StepSeconds(20);
}

}  // namespace
}  // namespace test
