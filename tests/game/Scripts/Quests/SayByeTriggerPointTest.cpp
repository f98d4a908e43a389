#include <gtest/gtest.h>

#include "Scripts/EventGlobalManager.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerMovement.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "Scripts/Quests/SayByeTriggerPoint.h"
#include "Scripts/UI/Panels/PlayScreen.h"
#include "Scripts/UI/Panels/PopupFadeTransition.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/runtime/World.h"
#include "support/GameUi.h"
#include "support/MovementRig.h"
#include "support/TestWorld.h"

namespace {

// The spot with its zone, glow and look point, a main camera and the player's collider on a
// child of the player object. The world runs 50 frames a second.
class SayByeTriggerPointTest : public ::testing::Test {
protected:
    SayByeTriggerPointTest() {
        EventGlobalManager::Instance()->OnStartWaving.Add(this, [this] { ++waves; });
        engine::SceneObject* cam = world.Scene().CreateObject("Main Camera");
        cam->tag = "MainCamera";
        camera = cam->AddComponent<engine::Camera>();
        look = world.Scene().CreateObject("Look point");
        look->GetTransform().SetEulerAngles({0, 90, 0});
        glow = world.Scene().CreateObject("Glow");

        engine::SceneObject* obj = world.Scene().CreateObject("Say bye");
        auto* zone = obj->AddComponent<engine::BoxCollider>();
        zone->isTrigger = true;
        spot = obj->AddComponent<SayByeTriggerPoint>();
        spot->col = zone;
        spot->auraFx = glow;
        spot->lookPoint = look;
        spot->wavingStep = &waving;
        spot->startWavingStep = &startWaving;
        spot->OnCreate();  // the references were set after its creation hook ran

        engine::SceneObject* player = world.Scene().CreateObject("Player");
        player->AddComponent<Player>();
        engine::SceneObject* body = world.Scene().CreateObject("Body");
        body->GetTransform().SetParent(&player->GetTransform());
        playerCollider = body->AddComponent<engine::BoxCollider>();
        stranger = world.Scene().CreateObject("Ball")->AddComponent<engine::BoxCollider>();
    }

    // Steps frame by frame until the step is done; the seconds that took, or -1.
    float SecondsUntilDone(const QuestStepConfig& step, float limit) {
        for (int frame = 1; frame <= static_cast<int>(limit * 50); ++frame) {
            world.Step();
            if (step.IsDone()) return frame / 50.0f;
        }
        return -1;
    }

    test::TestWorld world;
    engine::Camera* camera = nullptr;
    engine::SceneObject *look = nullptr, *glow = nullptr;
    SayByeTriggerPoint* spot = nullptr;
    engine::Collider* playerCollider = nullptr;
    engine::Collider* stranger = nullptr;
    QuestStepConfig waving, startWaving;
    int waves = 0;
};

TEST_F(SayByeTriggerPointTest, TheWaveStepIsDoneAtAboutOnePointEightSecondsAndTheSceneEndsAtThree) {
    EXPECT_FALSE(spot->col->Enabled());
    EXPECT_FALSE(glow->ActiveSelf());
    spot->OnQuestStart();
    EXPECT_TRUE(spot->col->Enabled());
    EXPECT_TRUE(glow->ActiveSelf());

    spot->OnTriggerEnter(*stranger);  // not the player
    EXPECT_TRUE(spot->IsArmed());
    spot->OnTriggerEnter(*playerCollider);
    EXPECT_FALSE(spot->col->Enabled());
    EXPECT_FALSE(glow->ActiveSelf());

    const float startWavingAt = SecondsUntilDone(startWaving, 5);
    EXPECT_NEAR(startWavingAt, 1.8f, 0.05f);
    EXPECT_FALSE(waving.IsDone());
    EXPECT_EQ(waves, 1);
    test::ExpectNear(camera->GetTransform().Forward(), look->GetTransform().Forward(), 1e-3f);
    const float wavingAt = startWavingAt + SecondsUntilDone(waving, 5);
    EXPECT_NEAR(wavingAt, 3.0f, 0.05f);
}

TEST_F(SayByeTriggerPointTest, EnteringBeforeTheQuestOrASecondTimeDoesNothing) {
    spot->OnTriggerEnter(*playerCollider);
    world.StepSeconds(4);
    EXPECT_FALSE(startWaving.IsDone());
    EXPECT_EQ(waves, 0);

    spot->OnQuestStart();
    spot->OnTriggerEnter(*playerCollider);
    spot->OnTriggerEnter(*playerCollider);
    world.StepSeconds(4);
    EXPECT_EQ(waves, 1);
    EXPECT_TRUE(waving.IsDone());

    // A new start re-arms it.
    spot->OnQuestStart();
    spot->OnTriggerEnter(*playerCollider);
    world.StepSeconds(4);
    EXPECT_EQ(waves, 2);
}

// The same spot with the game's GUI and a walking player: the moment takes her controls and the
// HUD away, turns her to the look point, plays her wave, and gives both back when the screen is
// black, while the transition clears again.
TEST(SayByeScenePlayerTest, ControlsAndHudGoAwayForTheMomentAndComeBackWhenTheScreenIsDark) {
    test::GameUi game;
    test::MovementRig rig{game.world};
    Player* player = rig.player->AddComponent<Player>();
    ASSERT_EQ(player->Movement.Get(), rig.movement);
    engine::Collider* body =
        engine::CreateObject("Body", &rig.player->GetTransform())->AddComponent<engine::BoxCollider>();
    PlayScreen* hud = PlayScreen::Show();
    ASSERT_NE(hud, nullptr);

    engine::SceneObject* look = engine::CreateObject("Look point");
    look->GetTransform().SetPosition({5, 1.6f, 0});
    look->GetTransform().SetEulerAngles({0, 90, 0});
    engine::SceneObject* obj = engine::CreateObject("Say bye");
    auto* zone = obj->AddComponent<engine::BoxCollider>();
    zone->isTrigger = true;
    auto* spot = obj->AddComponent<SayByeTriggerPoint>();
    QuestStepConfig waving, startWaving;
    spot->col = zone;
    spot->lookPoint = look;
    spot->wavingStep = &waving;
    spot->startWavingStep = &startWaving;
    spot->OnCreate();
    spot->OnQuestStart();
    game.world.StepSeconds(0.5);

    spot->OnTriggerEnter(*body);
    EXPECT_FALSE(rig.movement->CanMove());
    EXPECT_FALSE(rig.movement->CanRotate());
    EXPECT_FALSE(hud->canvasGroup->interactable);
    EXPECT_NE(PopupFadeTransition::Instance(), nullptr);
    game.world.StepSeconds(0.5);
    EXPECT_NEAR(hud->canvasGroup->alpha, 0, 1e-3f);
    // Turned towards the look point, along +x.
    EXPECT_NEAR(rig.player->GetTransform().Forward().x, 1, 1e-2f);

    game.world.StepSeconds(1.5);  // 2 s in: the wave step is done, the screen not yet dark
    EXPECT_TRUE(startWaving.IsDone());
    EXPECT_FALSE(waving.IsDone());
    EXPECT_FALSE(rig.movement->CanMove());

    game.world.StepSeconds(1.1);  // past 3 s: black
    EXPECT_TRUE(waving.IsDone());
    EXPECT_TRUE(rig.movement->CanMove());
    EXPECT_TRUE(rig.movement->CanRotate());
    EXPECT_TRUE(hud->canvasGroup->interactable);

    game.world.StepSeconds(2);  // the transition has cleared and closed
    EXPECT_NEAR(hud->canvasGroup->alpha, 1, 1e-3f);
    const PopupFadeTransition* fade = PopupFadeTransition::Instance();
    EXPECT_TRUE(!fade || !fade->Object().ActiveInHierarchy());
}

}  // namespace
