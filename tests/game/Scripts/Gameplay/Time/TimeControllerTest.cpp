/*
 * A change of time given to the controller sets the render system's sky from skyboxMap and reaches
 * the enabled adapters, each of which puts the matching entry of its own materialMap on its
 * renderers. The fixture builds this from materials whose names tell which one is showing, so most
 * checks compare names. The last test loads the real gameplay scene instead and compares material
 * pointers. Both setups touch EventGlobalManager's instance before a controller or adapter is
 * created.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Scripts/EventGlobalManager.h"
#include "Scripts/Gameplay/Misc/Renderers.h"
#include "Scripts/Gameplay/Time/RenderersTimeAdapter.h"
#include "Scripts/Gameplay/Time/TimeController.h"
#include "Scripts/Level/LevelConfig.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshView.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/SceneManager.h"
#include "support/TestWorld.h"

namespace {

using engine::Material;

// A controller with a sky for morning and evening, and lamps whose adapters know a material per
// time of day.
class TimeControllerTest : public ::testing::Test {
protected:
    // Afternoon gets no sky here, and the test of a missing sky depends on that gap.
    TimeControllerTest() {
        EventGlobalManager::Instance();
        controller = world.Scene().CreateObject("Time")->AddComponent<TimeController>();
        controller->skyboxMap.Set(TimeOfDay::Morning, Mat("sky_morning"));
        controller->skyboxMap.Set(TimeOfDay::Evening, Mat("sky_evening"));
    }

    // The content takes ownership of the material, so the returned pointer is only borrowed. The
    // name is also the asset's key, so each call needs a different one.
    Material* Mat(const std::string& name) {
        auto m = std::make_unique<Material>();
        m->name = name;
        return static_cast<Material*>(world.Runtime().GetContent().AddAsset(name, std::move(m)));
    }

    struct Lamp {
        engine::MeshView* view;
        RenderersTimeAdapter* adapter;
    };
    // The view starts with a "_day" material that is in neither map entry. A lamp no change has
    // reached can therefore be told from one that was set to morning.
    Lamp AddLamp(const std::string& name) {
        engine::SceneObject* obj = world.Scene().CreateObject(name);
        auto* view = obj->AddComponent<engine::MeshView>();
        view->SetSharedMaterial(Mat(name + "_day"));
        auto* set = obj->AddComponent<Renderers>();
        set->renderers.emplace_back(view);
        auto* adapter = obj->AddComponent<RenderersTimeAdapter>();
        adapter->adaptComponent = set;
        adapter->materialMap.Set(TimeOfDay::Morning, Mat(name + "_morning"));
        adapter->materialMap.Set(TimeOfDay::Evening, Mat(name + "_evening"));
        return {view, adapter};
    }

    // A missing material reads as "none", so a test can check for it without following a null
    // pointer.
    static std::string Look(const Lamp& lamp) {
        const Material* m = lamp.view->SharedMaterial();
        return m ? m->name : "none";
    }

    test::TestWorld world;
    TimeController* controller = nullptr;
};

TEST_F(TimeControllerTest, EveningSetsTheSkyAndEveryEnabledAdapterButNotADisabledOne) {
    Lamp hall = AddLamp("hall");
    Lamp porch = AddLamp("porch");
    Lamp attic = AddLamp("attic");
    attic.adapter->SetEnabled(false);
    EXPECT_EQ(controller->CurrentTimeOfDay(), TimeOfDay::Morning);

    controller->UpdateTime(TimeOfDay::Evening);

    EXPECT_EQ(controller->CurrentTimeOfDay(), TimeOfDay::Evening);
    ASSERT_NE(engine::RenderSystem::Get().skybox, nullptr);
    EXPECT_EQ(engine::RenderSystem::Get().skybox->name, "sky_evening");
    EXPECT_EQ(Look(hall), "hall_evening");
    EXPECT_EQ(Look(porch), "porch_evening");
    EXPECT_EQ(Look(attic), "attic_day");

    // Enabled again it does not catch up, and follows the next change.
    attic.adapter->SetEnabled(true);
    EXPECT_EQ(Look(attic), "attic_day");
    controller->UpdateTime(TimeOfDay::Morning);
    // The attic goes straight from its day look to morning; the evening it missed is never shown.
    EXPECT_EQ(Look(attic), "attic_morning");
    EXPECT_EQ(Look(hall), "hall_morning");
}

TEST_F(TimeControllerTest, ATimeWithNoSkyKeepsTheSkyLogsAndStillReachesTheAdapters) {
    Lamp hall = AddLamp("hall");
    // Evening comes first so that there is a known sky for the afternoon to leave in place.
    controller->UpdateTime(TimeOfDay::Evening);
    // Capturing starts after the evening change, so the warning found below comes from the
    // afternoon one.
    engine::LogCapture logs;

    controller->UpdateTime(TimeOfDay::Afternoon);

    EXPECT_EQ(controller->CurrentTimeOfDay(), TimeOfDay::Afternoon);
    EXPECT_EQ(engine::RenderSystem::Get().skybox->name, "sky_evening");
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "Afternoon"));
    // The adapter has no afternoon entry either: the lamp is left with no material.
    EXPECT_EQ(Look(hall), "none");
}

TEST_F(TimeControllerTest, InitAppliesTheLevelsTimeOfDay) {
    LevelConfig level;
    level.timeOfDay = TimeOfDay::Evening;
    controller->Init(&level);
    EXPECT_EQ(controller->CurrentTimeOfDay(), TimeOfDay::Evening);
    EXPECT_EQ(engine::RenderSystem::Get().skybox->name, "sky_evening");
    // A null level is accepted and leaves the time as it was.
    controller->Init(nullptr);
    EXPECT_EQ(controller->CurrentTimeOfDay(), TimeOfDay::Evening);
}

}  // namespace

namespace {

// The gameplay scene's own controller and window: the evening lights the window and turns the sky.
TEST(TimeContentTest, TheGameplaySceneHasASkyForEveryTimeAndAWindowThatFollowsIt) {
    test::TestWorld world({.contentDir = HEARTH_CONTENT_DIR});
    EventGlobalManager::Instance();
    world.Runtime().Scenes().LoadScene("scenes/Gameplay.json");
    // One step lets the loaded scene run a frame before its objects are looked up and changed.
    world.Step();
    TimeController* controller = nullptr;
    engine::MeshView* window = nullptr;
    for (const auto& root : world.Runtime().Scenes().ActiveScene()->Roots()) {
        // Only root objects are searched, not their children. The first controller found is kept,
        // while for the window the last root with an adapter wins.
        if (!controller) controller = root->GetComponent<TimeController>();
        if (root->GetComponent<RenderersTimeAdapter>()) window = root->GetComponent<engine::MeshView>();
    }
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(window, nullptr);
    // The map is checked directly because a change to a time without a sky keeps the old one and
    // only logs a warning.
    for (TimeOfDay time : {TimeOfDay::Morning, TimeOfDay::Afternoon, TimeOfDay::Evening}) {
        EXPECT_TRUE(controller->skyboxMap.ContainsKey(time)) << engine::EnumName(time);
    }
    // Taken before any change, this is the look the scene loads with. The last check expects
    // morning to bring back the very same material.
    const engine::Material* day = window->SharedMaterial();
    controller->UpdateTime(TimeOfDay::Evening);
    EXPECT_EQ(engine::RenderSystem::Get().skybox, controller->skyboxMap[TimeOfDay::Evening]);
    EXPECT_NE(window->SharedMaterial(), day);
    controller->UpdateTime(TimeOfDay::Morning);
    EXPECT_EQ(window->SharedMaterial(), day);
}

}  // namespace
