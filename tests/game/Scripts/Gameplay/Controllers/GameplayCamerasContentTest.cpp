#include <gtest/gtest.h>

#include "Scripts/EventGlobalManager.h"
#include "Scripts/Gameplay/Controllers/CutsceneController.h"
#include "engine/anim/TimelineMarker.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/World.h"
#include "support/TestWorld.h"

namespace {

class GameplayCamerasContentTest : public ::testing::Test {
protected:
    GameplayCamerasContentTest() {
        EventGlobalManager::Instance();
        world.Runtime().Scenes().LoadScene("scenes/Gameplay.json");
        world.Step();
    }
    test::TestWorld world{{.contentDir = HEARTH_CONTENT_DIR}};
};

// Every cut-scene the prank spots may ask for has a template with a length and timed events.
TEST_F(GameplayCamerasContentTest, EveryCutsceneHasATimedTemplate) {
    CutsceneController* cutscenes = engine::FindFirst<CutsceneController>();
    ASSERT_NE(cutscenes, nullptr);
    ASSERT_TRUE(cutscenes->spawnRoot);
    for (const Cutscene cutscene : engine::EnumValues<Cutscene>()) {
        const std::string name = engine::EnumName(cutscene);
        engine::SceneObject* tpl = nullptr;
        ASSERT_TRUE(cutscenes->cutsceneMap.TryGetValue(cutscene, tpl) && tpl) << name;
        const auto* timeline = tpl->GetComponentInChildren<engine::TimelinePlayer>(true);
        ASSERT_NE(timeline, nullptr) << name;
        EXPECT_GT(timeline->duration, 0) << name;
        for (const auto* marker : tpl->GetComponentsInChildren<engine::TimelineMarker>(true)) {
            EXPECT_LE(marker->time, timeline->duration) << name;
            EXPECT_GT(marker->onReached.Count(), 0) << name;
        }
    }
}

}  // namespace
