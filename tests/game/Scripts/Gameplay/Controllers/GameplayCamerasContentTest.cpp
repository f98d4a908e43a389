/*
 * Loads the real Gameplay scene from the content directory and checks the wiring that the
 * cut-scene, camera and player code depends on. One test goes through the Cutscene enum and
 * inspects the templates without playing them. The other walks the player with scripted input and
 * compares the rendered view with her own camera. The fixture steps the world once after loading,
 * so tests look at a scene that has started.
 */
#include <gtest/gtest.h>

#include "Scripts/EventGlobalManager.h"
#include "Scripts/Gameplay/Controllers/CamController.h"
#include "Scripts/Gameplay/Controllers/CutsceneController.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerMovement.h"
#include "engine/anim/TimelineMarker.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/World.h"
#include "support/TestWorld.h"

namespace {

class GameplayCamerasContentTest : public ::testing::Test {
protected:
    GameplayCamerasContentTest() {
        // Asked for before the scene loads, so the instance is already there when the scene's
        // components start.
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
    // Goes by the enum and not by the map's entries, so a new Cutscene value without a template
    // fails here.
    for (const Cutscene cutscene : engine::EnumValues<Cutscene>()) {
        const std::string name = engine::EnumName(cutscene);
        engine::SceneObject* tpl = nullptr;
        ASSERT_TRUE(cutscenes->cutsceneMap.TryGetValue(cutscene, tpl) && tpl) << name;
        const auto* timeline = tpl->GetComponentInChildren<engine::TimelinePlayer>(true);
        ASSERT_NE(timeline, nullptr) << name;
        EXPECT_GT(timeline->duration, 0) << name;
        for (const auto* marker : tpl->GetComponentsInChildren<engine::TimelineMarker>(true)) {
            // The timeline is over at its duration, so a marker placed later would not be reached;
            // one exactly at the end is accepted. A marker without a listener would pass unnoticed
            // in play, hence the count below.
            EXPECT_LE(marker->time, timeline->duration) << name;
            EXPECT_GT(marker->onReached.Count(), 0) << name;
        }
    }
}

// The player stands in the house on her mover, seen through her own camera, and walks with the
// Move action.
TEST_F(GameplayCamerasContentTest, ThePlayerWalksOnHerMoverAndTheViewFollowsHerCamera) {
    ASSERT_TRUE(Player::HasInstance());
    PlayerMovement* movement = Player::Instance()->Movement.Get();
    ASSERT_NE(movement, nullptr);
    ASSERT_TRUE(movement->controller);
    for (const VCamLocation location : engine::EnumValues<VCamLocation>()) {
        // None stands for no location, so it needs no entry in the map.
        if (location == VCamLocation::None) continue;
        EXPECT_TRUE(movement->camLocationMap.ContainsKey(location)) << engine::EnumName(location);
    }
    CamController* cameras = engine::FindFirst<CamController>();
    ASSERT_NE(cameras, nullptr);
    ASSERT_TRUE(cameras->playerCam && cameras->brain);
    engine::Camera* view = engine::Camera::Main();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetComponent<engine::CameraBrain>(), cameras->brain.Get());
    EXPECT_EQ(engine::FindAll<engine::Camera>().size(), 1u);  // the scene's old camera is gone

    // Gives the mover time to settle on the floor before the start is noted. A drop during the
    // walk would otherwise count in walked.y.
    world.StepSeconds(0.5);
    const engine::Vec3 start = movement->Position();
    EXPECT_TRUE(movement->controller->IsGrounded());
    engine::InputSystem::Get().Scripted().SetValue("Move", engine::Vec2(0, 1));
    world.StepSeconds(1);
    // The scripted stick is put back to zero by hand, and one more step lets the movement and the
    // view take that in before they are compared.
    engine::InputSystem::Get().Scripted().SetValue("Move", engine::Vec2(0, 0));
    world.Step();
    const engine::Vec3 walked = movement->Position() - start;
    // The distance is a lower bound, so the walking speed can be tuned as long as one second
    // covers more than 1.5 m. The height may differ by 5 cm.
    EXPECT_GT(glm::length(walked), 1.5f);
    EXPECT_NEAR(walked.y, 0, 0.05f);
    EXPECT_EQ(cameras->brain->ActiveVirtualCamera(), cameras->playerCam.Get());
    // With the player's camera live and no blend running, the view has to sit on it to within a
    // millimetre.
    test::ExpectNear(view->GetTransform().Position(), movement->CameraTrans()->Position(), 1e-3f);
}

}  // namespace
