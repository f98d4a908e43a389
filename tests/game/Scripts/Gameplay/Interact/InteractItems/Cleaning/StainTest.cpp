#include <gtest/gtest.h>

#include <vector>

#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/InteractItems/Cleaning/MeshPaintStainFade.h"
#include "Scripts/Gameplay/Interact/InteractItems/Cleaning/Stain.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/runtime/World.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

class StainTest : public ::testing::Test {
protected:
    StainTest() { house = CreateObject("House")->AddComponent<HouseManager>(); }

    Stain* Make(Vec3 at, bool robot, bool autoDestroy = true) {
        SceneObject* o = CreateObject("Stain");
        o->GetTransform().SetPosition(at);
        Stain* s = o->AddComponent<Stain>();
        s->canBeCleanByRobot = robot;
        s->autoDestroy = autoDestroy;
        world.Step();
        return s;
    }
    bool Listed(Stain* s) const {
        for (const auto& c : house->Cleanables()) {
            if (c.Get() == s) return true;
        }
        return false;
    }

    test::TestWorld world;
    HouseManager* house = nullptr;
};

// A fresh stain holds 60 of dirt; only one the robot may clean, lying on the floor, joins the
// house's cleanables.
TEST_F(StainTest, OnlyAStainOnTheFloorThatTheRobotMayCleanJoinsTheHouseCleanables) {
    struct Row {
        const char* what;
        float height;
        bool robot;
        bool listed;
    };
    for (const Row& row : std::vector<Row>{{"on the floor, robot", 0.0f, true, true},
                                           {"just under the limit", 0.049f, true, true},
                                           {"at the limit", 0.05f, true, false},
                                           {"on a table", 0.8f, true, false},
                                           {"on the floor, no robot", 0.0f, false, false}}) {
        SCOPED_TRACE(row.what);
        Stain* s = Make({0, row.height, 0}, row.robot);
        EXPECT_EQ(s->dirtValue, Stain::StartDirt);
        EXPECT_FALSE(s->IsClean());
        EXPECT_EQ(Listed(s), row.listed);
        EXPECT_EQ(s->addedToHouseCleanables, row.listed);
    }
}

// Cleaning raises the event with the stain, leaves the cleanables and removes the stain only
// when it is set to; a stain removed without cleaning leaves the list too.
TEST_F(StainTest, CleaningRaisesItsEventLeavesTheListAndRemovesTheStainWhenSetTo) {
    for (bool autoDestroy : {true, false}) {
        SCOPED_TRACE(autoDestroy ? "auto-destroyed" : "kept");
        Stain* s = Make({0, 0, 0}, true, autoDestroy);
        Ref<Stain> ref = s;
        std::vector<Stain*> cleaned;
        s->onGetCleaned.AddListener(&cleaned, [&cleaned](Stain* st) { cleaned.push_back(st); });
        s->GetCleaned();
        world.Step();
        EXPECT_EQ(cleaned, std::vector<Stain*>{s});
        EXPECT_EQ(house->NumberOfCleanable(), 0);
        EXPECT_EQ(static_cast<bool>(ref), !autoDestroy);
    }
    Stain* gone = Make({0, 0, 0}, true);
    ASSERT_EQ(house->NumberOfCleanable(), 1);
    DestroyImmediate(&gone->Object());
    EXPECT_EQ(house->NumberOfCleanable(), 0);
}

// A drawing is one of the house's drawing stains from its start until its fade out ends, and
// the last one going does the clean-up step.
TEST_F(StainTest, ADrawingCountsFromItsStartUntilItsFadeOutEnds) {
    QuestStepConfig step;
    house->cleanAllDrawingStainsStep = &step;
    SceneObject* o = CreateObject("Drawing");
    Stain* s = o->AddComponent<Stain>();
    s->autoDestroy = false;
    auto* fade = o->AddComponent<MeshPaintStainFade>();
    fade->drawingStain = s;
    Ref<SceneObject> ref = o;
    world.Step();
    EXPECT_EQ(house->NumberCurrentStains(), 1);
    fade->FadeOut();
    world.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(house->NumberCurrentStains(), 0);
    EXPECT_TRUE(step.IsDone());
}

}  // namespace
