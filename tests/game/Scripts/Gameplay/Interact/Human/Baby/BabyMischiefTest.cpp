#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/Human/Baby/Baby.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyAnimation.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyMischief.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyMischiefPoint.h"
#include "Scripts/Gameplay/Interact/Human/NpcActionPoint.h"
#include "Scripts/Gameplay/Interact/InteractItems/Cleaning/Stain.h"
#include "Scripts/Quests/QuestConfig.h"
#include "Scripts/Quests/QuestManager.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "Scripts/Utils/QLNavMeshAgent.h"
#include "engine/core/Random.h"
#include "engine/nav/NavAgent.h"
#include "engine/runtime/World.h"
#include "support/BabyRig.h"
#include "support/PhysicsScene.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

using Points = std::vector<Ref<BabyMischiefPoint>>;

BabyMischiefPoint* MakePoint(const std::string& name, Vec3 at) {
    SceneObject* o = CreateObject(name);
    o->GetTransform().SetPosition(at);
    return o->AddComponent<BabyMischiefPoint>();
}

// The choice of the next point, without crawling: nearest on the component's first move, then
// a random unvisited one, then the previous one again.
TEST(BabyMischiefRouteTest, TheNextPointIsTheNearestFirstThenARandomUnvisitedOneThenThePreviousAgain) {
    test::TestWorld world;
    // Three points along x; the component stands at x = 4.1, nearest to point 2 (x = 4).
    const Points three = {MakePoint("P0", {0, 0, 0}), MakePoint("P1", {2, 0, 0}), MakePoint("P2", {4, 0, 0})};
    const Vec3 from{4.1f, 0, 0.5f};
    struct Row {
        const char* what;
        Points points;
        std::vector<int> travelled;  // indices into points
        bool moveNearest;
        int previous;  // -1: none
        std::set<int> allowed;  // -1: none
        bool moveNearestAfter;
    };
    const std::vector<Row> rows = {
        {"the component's first move: the nearest point", three, {}, false, -1, {2}, true},
        {"a later route's first move: any point", three, {}, true, 1, {0, 1, 2}, true},
        {"one visited: one of the two others", three, {2}, true, 2, {0, 1}, true},
        {"two visited: the third", three, {2, 0}, true, 0, {1}, true},
        {"every point visited: the previous one again", {three[0], three[1]}, {0, 1}, true, 1, {1}, true},
        {"one point: the same again", {three[0]}, {0, 0}, true, 0, {0}, true},
        {"no points: none, and the first move is still to come", {}, {}, false, -1, {-1}, false},
        {"a missing point is skipped", {Ref<BabyMischiefPoint>(), three[1]}, {}, false, -1, {1}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Points travelled;
        for (int i : row.travelled) travelled.push_back(row.points[static_cast<size_t>(i)]);
        BabyMischiefPoint* previous = row.previous < 0 ? nullptr : row.points[static_cast<size_t>(row.previous)].Get();
        // Every draw of the random rows stays among the allowed points.
        for (uint64_t seed = 1; seed <= 12; ++seed) {
            Random::Global().Seed(seed);
            bool moveNearest = row.moveNearest;
            BabyMischiefPoint* chosen = BabyMischief::ChooseTarget(row.points, travelled, moveNearest, from, previous);
            int index = -1;
            for (size_t i = 0; i < row.points.size(); ++i) {
                if (row.points[i].Get() == chosen && chosen) index = static_cast<int>(i);
            }
            EXPECT_TRUE(row.allowed.count(index)) << "seed " << seed << " chose " << index;
            EXPECT_EQ(moveNearest, row.moveNearestAfter);
        }
    }
}

// The random choice follows the game's seeded source: the same seed draws the same point, and
// over a few seeds every point of a later route's start comes up.
TEST(BabyMischiefRouteTest, ALaterRouteStartsAtARandomPointDrawnFromTheSeededSource) {
    test::TestWorld world;
    const Points three = {MakePoint("P0", {0, 0, 0}), MakePoint("P1", {2, 0, 0}), MakePoint("P2", {4, 0, 0})};
    const auto draw = [&](uint64_t seed) {
        Random::Global().Seed(seed);
        bool moveNearest = true;
        return BabyMischief::ChooseTarget(three, {}, moveNearest, {4, 0, 0}, nullptr);
    };
    std::set<BabyMischiefPoint*> seen;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        BabyMischiefPoint* first = draw(seed);
        EXPECT_EQ(draw(seed), first) << "seed " << seed;
        seen.insert(first);
    }
    EXPECT_EQ(seen.size(), 3u);
}

// A baby on a floor of the house's size with `count` mischief points around it, the component
// at `origin`, the game's own stain templates and the crayon in the baby's hand.
class MischiefHouse : public test::BabyRig {
public:
    explicit MischiefHouse(int count, Vec3 origin = {2.5f, 0, 0.5f}) {
        test::Floor(20);
        SceneObject* babyObject = &baby->Object();
        auto* nav = babyObject->AddComponent<NavAgent>();
        nav->speed = 2;
        nav->stoppingDistance = 0.15f;
        nav->radius = 0.18f;
        agent = babyObject->AddComponent<QLNavMeshAgent>();
        agent->disableAgentWhenIdle = true;
        baby->NavMeshAgent = agent;
        agent->SetAgentEnable(false);

        house = CreateObject("House")->AddComponent<HouseManager>();
        const std::vector<Vec3> spots = {{3, 0, 1.2f}, {-3, 0, 1.2f}, {0, 0, 4.5f}};
        for (int i = 0; i < count; ++i)
            house->BabyMischiefPoints.push_back(MakePoint("Point " + std::to_string(i), spots[static_cast<size_t>(i)]));

        SceneObject* o = CreateObject("Mischief");
        o->GetTransform().SetPosition(origin);
        mischief = o->AddComponent<BabyMischief>();
        mischief->baby = baby;
        Content& content = game.world.Runtime().GetContent();
        for (const char* path : {"items/DrawingStainRed.json", "items/DrawingStainBlue.json"})
            mischief->drawingStains.push_back(content.LoadTemplate(path)->GetComponent<Stain>());
        mischief->urineStain = content.LoadTemplate("items/UrineStain.json")->GetComponent<Stain>();
        SceneObject* point = CreateObject("Drawing point", &babyObject->GetTransform());
        point->GetTransform().SetLocalPosition({0, 0, 0.28f});
        mischief->drawingPoint = point;
        pen = CreateObject("Crayon", &babyObject->GetTransform());
        pen->SetActive(false);
        mischief->colorPen = pen;
        game.world.Step();
    }

    // Steps until the route has visited its three points and the last action is over.
    bool RouteDone(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 50); ++i) {
            if (mischief->TravelPoints().size() == BabyMischief::RoutePoints && !mischief->IsActing()) return true;
            game.world.Step();
        }
        return false;
    }
    std::vector<Stain*> Stains() { return FindAll<Stain>(); }
    int IndexOf(const BabyMischiefPoint* p) const {
        for (size_t i = 0; i < house->BabyMischiefPoints.size(); ++i) {
            if (house->BabyMischiefPoints[i].Get() == p) return static_cast<int>(i);
        }
        return -1;
    }
    std::vector<int> Route() const {
        std::vector<int> out;
        for (const auto& p : mischief->TravelPoints()) out.push_back(IndexOf(p.Get()));
        return out;
    }

    QLNavMeshAgent* agent = nullptr;
    HouseManager* house = nullptr;
    BabyMischief* mischief = nullptr;
    SceneObject* pen = nullptr;
};

// A drawing route crawls to three points, nearest to the component first, and leaves one
// drawing at each; with fewer points the last one is visited again and drawn on again.
TEST(BabyMischiefCrawlTest, ARouteCrawlsToThreePointsNearestFirstAndLeavesThreeStains) {
    struct Row {
        int points;
        // The route by point index: -1 where any point not yet visited will do.
        std::vector<int> route;
    };
    for (const Row& row : std::vector<Row>{{3, {0, -1, -1}}, {2, {0, 1, 1}}, {1, {0, 0, 0}}}) {
        SCOPED_TRACE(std::to_string(row.points) + " points");
        MischiefHouse t(row.points);
        t.baby->Object().GetTransform().SetPosition({0, 0, 1.2f});
        t.mischief->OnQuestDrawPaintStart();
        ASSERT_TRUE(t.RouteDone(40));
        const std::vector<int> route = t.Route();
        ASSERT_EQ(route.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            if (row.route[i] >= 0) {
                EXPECT_EQ(route[i], row.route[i]) << "move " << i;
            }
        }
        if (row.points == 3) {
            EXPECT_EQ(std::set<int>(route.begin(), route.end()).size(), 3u);
        }

        // One drawing per stop, where the baby sat, each a drawing stain of the house.
        const std::vector<Stain*> stains = t.Stains();
        ASSERT_EQ(stains.size(), 3u);
        EXPECT_EQ(t.house->NumberCurrentStains(), 3);
        for (size_t i = 0; i < 3; ++i) {
            const Vec3 at = stains[i]->GetTransform().Position();
            const Vec3 stop = t.house->BabyMischiefPoints[static_cast<size_t>(route[i])]->GetTransform().Position();
            EXPECT_LT(glm::length(Vec3(at.x - stop.x, 0, at.z - stop.z)), 0.6f) << "stain " << i;
            EXPECT_LT(at.y, Stain::FloorHeight);
            EXPECT_TRUE(stains[i]->addedToHouseCleanables);
        }
        // The crayon went back and the baby sits idle at the last point.
        EXPECT_FALSE(t.pen->ActiveSelf());
        EXPECT_EQ(t.Clip(), t.anim->sitIdle.clip);
        t.game.world.StepSeconds(10);
        EXPECT_EQ(t.Stains().size(), 3u);
    }
}

// A second route of the same component starts at a random point, not again at the nearest,
// and a peeing route leaves puddles.
TEST(BabyMischiefCrawlTest, ALaterRouteStartsAtARandomPointAndAPeeingRouteLeavesPuddles) {
    std::set<int> starts;
    for (uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        MischiefHouse t(3);
        t.mischief->OnQuestDrawPaintStart();
        ASSERT_TRUE(t.RouteDone(40));
        EXPECT_EQ(t.Route()[0], 0);
        Random::Global().Seed(seed);
        t.mischief->OnQuestPeeAroundStart();
        EXPECT_TRUE(t.mischief->TravelPoints().empty());
        ASSERT_TRUE(t.RouteDone(40));
        starts.insert(t.Route()[0]);
        int puddles = 0;
        std::string names;
        for (Stain* s : t.Stains()) {
            puddles += s->Object().name.starts_with("Baby's puddle");
            names += s->Object().name + "; ";
        }
        EXPECT_EQ(puddles, 3) << names;
    }
    EXPECT_GT(starts.size(), 1u);
}

// Cancelling stops the drawing at once: no stain comes, the crayon goes, and a crawl under way
// ends at its point without drawing there.
TEST(BabyMischiefCrawlTest, CancellingStopsTheDrawingAndACrawlUnderWayEndsWithoutAStain) {
    MischiefHouse t(3);
    t.mischief->OnQuestDrawPaintStart();
    for (int i = 0; i < 50 * 20 && !t.mischief->IsActing(); ++i) t.game.world.Step();
    ASSERT_TRUE(t.mischief->IsActing());
    EXPECT_TRUE(t.pen->ActiveSelf());
    t.mischief->CancelMischief();
    EXPECT_FALSE(t.pen->ActiveSelf());
    t.game.world.StepSeconds(5);
    EXPECT_TRUE(t.Stains().empty());
    EXPECT_EQ(t.mischief->TravelPoints().size(), 1u);

    // A new route, cancelled while the baby crawls to its first point.
    t.mischief->OnQuestPeeAroundStart();
    t.game.world.Step(5);
    ASSERT_TRUE(t.agent->IsMoving());
    t.mischief->CancelMischief();
    t.game.world.StepSeconds(15);
    EXPECT_FALSE(t.agent->IsMoving());
    EXPECT_TRUE(t.mischief->TravelPoints().empty());
    EXPECT_TRUE(t.Stains().empty());
}

// The toy sorting: the baby leaves the hands and sits at the play spot's main point.
TEST(BabyMischiefCrawlTest, TheToySortingPutsTheBabyAtItsPlaySpot) {
    MischiefHouse t(3);
    t.baby->Interact(&t.hands.data);
    for (int i = 0; i < 100 && !t.Carries(t.baby); ++i) t.game.world.Step();
    ASSERT_TRUE(t.Carries(t.baby));
    SceneObject* spot = CreateObject("Play spot");
    spot->GetTransform().SetPosition({-1, 0, 3});
    auto* point = spot->AddComponent<NpcActionPoint>();
    SceneObject* main = CreateObject("Main", &spot->GetTransform());
    main->GetTransform().SetPosition({-1.5f, 0.01f, 3.5f});
    point->MainPoint = main;
    t.house->BabyPlayToyPoint = point;
    t.mischief->OnQuestSortBabyToyStart();
    EXPECT_FALSE(t.Carries(t.baby));
    EXPECT_LT(glm::length(t.baby->GetTransform().Position() - Vec3(-1.5f, 0.01f, 3.5f)), 1e-4f);
}

// The clean-up check: a house registry, the two quests of the game's content and its stains.
class CleanUpCheck {
public:
    CleanUpCheck() {
        quests = CreateObject("Quests")->AddComponent<QuestManager>();
        house = CreateObject("House")->AddComponent<HouseManager>();
        mischief = CreateObject("Mischief")->AddComponent<BabyMischief>();
        Content& content = world.Runtime().GetContent();
        mischief->babyDrawingQuest = content.Load<QuestConfig>("quests/baby.json#baby_drawing");
        mischief->babyPeeAroundQuest = content.Load<QuestConfig>("quests/baby.json#baby_pee_around");
        step = content.Load<QuestStepConfig>("house/items.json#clean_all_drawing_stains");
        mischief->cleanAllDrawingStainStep = step;
        world.Step();
    }
    Stain* Make(const char* path) {
        Stain* s = Instantiate(world.Runtime().GetContent().LoadTemplate(path)->GetComponent<Stain>(), Vec3{1, 0, 1},
                               Quat{1, 0, 0, 0});
        world.Step();
        return s;
    }

    test::TestWorld world{{.contentDir = HEARTH_CONTENT_DIR}};
    QuestManager* quests = nullptr;
    HouseManager* house = nullptr;
    BabyMischief* mischief = nullptr;
    QuestStepConfig* step = nullptr;
};

// The step is done only when no stain of any kind is left, whatever made it, and only while one
// of the two quests is active.
TEST(BabyMischiefCleanUpTest, TheStepIsDoneOnlyWithNoStainLeftWhileOneOfTheQuestsIsActive) {
    enum class Active { None, Drawing, Pee };
    struct Row {
        const char* what;
        Active active;
        // Sets the stains up and cleans some; what is left when the check runs decides.
        std::function<void(CleanUpCheck&)> stains;
        // Seconds from the cleaning to the check: a cleaned stain fades out for one second.
        double wait;
        bool done;
    };
    const auto cleanAll = [](CleanUpCheck& t) {
        for (Stain* s : {t.Make("items/DrawingStainRed.json"), t.Make("items/UrineStain.json")}) s->GetCleaned();
    };
    const std::vector<Row> rows = {
        {"drawing quest, every stain cleaned", Active::Drawing, cleanAll, 1.2, true},
        {"pee-around quest, every stain cleaned", Active::Pee, cleanAll, 1.2, true},
        {"no quest active, every stain cleaned", Active::None, cleanAll, 1.2, false},
        {"a puddle left", Active::Pee,
         [](CleanUpCheck& t) {
             t.Make("items/UrineStain.json");
             t.Make("items/DrawingStainRed.json")->GetCleaned();
         },
         1.2, false},
        {"a drawing left", Active::Drawing,
         [](CleanUpCheck& t) {
             t.Make("items/DrawingStainBlue.json");
             t.Make("items/UrineStain.json")->GetCleaned();
         },
         1.2, false},
        {"a drawing still fading out", Active::Drawing,
         [](CleanUpCheck& t) { t.Make("items/DrawingStainRed.json")->GetCleaned(); }, 0.2, false},
        {"a drawing removed without its fade", Active::Drawing,
         [](CleanUpCheck& t) { DestroyImmediate(&t.Make("items/DrawingStainRed.json")->Object()); }, 0.2, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CleanUpCheck t;
        int completed = 0;
        t.quests->onCompleteQuest.Add(&completed, [&completed](QuestConfig*) { ++completed; });
        if (row.active == Active::Drawing) t.quests->AddQuest(t.mischief->babyDrawingQuest, false);
        if (row.active == Active::Pee) t.quests->AddQuest(t.mischief->babyPeeAroundQuest, false);
        ASSERT_FALSE(t.step->IsDone());
        row.stains(t);
        t.world.StepSeconds(row.wait);
        t.mischief->CheckDoneRemainSteps();
        EXPECT_FALSE(t.step->IsDone()) << "the check waits for the end of the frame";
        t.world.Step(2);
        EXPECT_EQ(t.step->IsDone() || completed > 0, row.done);
        EXPECT_EQ(completed, row.done ? 1 : 0);
    }
}

}  // namespace
