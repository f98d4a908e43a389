#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "QuorlinSDK/Scripts/RemoteConfig/RemoteConfigManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Player/PlayerMovement.h"
#include "Scripts/UI/Panels/PlayScreen.h"
#include "Scripts/UI/Panels/PopupSetting.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/runtime/SceneManager.h"
#include "engine/ui/UiText.h"
#include "support/GameUi.h"

namespace {

// The game from its start-up (ads off, the models demo as the gameplay scene) to the HUD, then
// the game's own player on a floor, played by input scripts as a desktop's keyboard and mouse.
class DesktopPlayTest : public ::testing::Test {
protected:
    explicit DesktopPlayTest(bool tutorialDone = true) {
        RemoteConfigManager::Instance()->shouldShowAds = false;
        game.world.Runtime().Scenes().SetBuildList({"scenes/Logo.json", "scenes/Logo.json", "scenes/ModelsDemo.json"});
        gm = GameManager::Instance();
        gm->data.user.controlTutFinished = tutorialDone;
        for (int i = 0; i < 1000 && !PlayScreen::Instance(); ++i) game.world.Step();
        hud = PlayScreen::Instance();
        game.world.Build(std::string(R"({"name": "Floor", "layer": "Ground", "position": [0, -0.5, 0],
            "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]})"));
        movement =
            game.world.Build(std::string(R"({"template": "player/Player.json"})"))->GetComponent<PlayerMovement>();
        game.world.Step(10);
    }
    engine::InputSystem& Input() { return engine::InputSystem::Get(); }
    // Plays the script to its end.
    void Play(const std::string& text) {
        engine::InputScript script;
        std::string error;
        ASSERT_TRUE(engine::InputScript::Parse(text, script, error)) << error;
        Input().Scripted().Run(std::move(script));
        for (int i = 0; i < 500 && (Input().Scripted().ScriptRunning() || Input().Scripted().Busy()); ++i)
            game.world.Step();
        game.world.Step(2);
    }
    float Yaw() const { return movement->GetTransform().EulerAngles().y; }
    float Pitch() const { return PlayerMovement::SignedPitch(movement->CameraTrans()->LocalEulerAngles().x); }
    static float Turned(float from, float to) { return std::remainder(to - from, 360.0f); }

    test::GameUi game;
    GameManager* gm = nullptr;
    PlayScreen* hud = nullptr;
    PlayerMovement* movement = nullptr;
};

// A click in the 3D view captures the mouse; a captured motion of N pixels turns the view by N
// times the look speed (the player's rotateSpeed times the settings' camera speed), at once and
// however small; Esc frees the cursor and opens the settings, a second Esc closes them.
TEST_F(DesktopPlayTest, ACapturedMouseTurnsTheViewByItsPixelsTimesTheSensitivityAndEscBacksOut) {
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(movement, nullptr);
    ASSERT_NE(movement->mouseLookInput, nullptr);
    Play("click 1500 700");
    ASSERT_TRUE(Input().CursorCaptured());

    struct Case {
        float slider;  // where the settings' slider is
        float dx, dy;
    };
    for (const Case& c : {Case{1.0f / 6, 100, 0}, Case{0, 1, 0}, Case{1, 0, 40}, Case{1, -60, -20}}) {
        PopupSetting::Show()->HandleSetCamSensitive(c.slider);
        PopupSetting::Instance()->Close();
        Play("wait 0.3\nclick 1500 700");
        ASSERT_TRUE(Input().CursorCaptured());
        const float sensitivity = movement->rotateSpeed * gm->data.setting.cameraSpeed;
        const float yaw = Yaw(), pitch = Pitch();
        Play("mouse " + std::to_string(c.dx) + " " + std::to_string(c.dy));
        SCOPED_TRACE(std::to_string(c.dx) + " " + std::to_string(c.dy) + " at " + std::to_string(sensitivity));
        EXPECT_NEAR(Turned(yaw, Yaw()), c.dx * sensitivity, 1e-3);
        EXPECT_NEAR(Pitch() - pitch, -c.dy * sensitivity, 1e-3);
    }
    // A quarter of a degree a pixel at the default camera speed.
    EXPECT_FLOAT_EQ(movement->rotateSpeed * 0.2f, 0.25f);

    Play("key escape");
    EXPECT_FALSE(Input().CursorCaptured());
    ASSERT_NE(PopupSetting::Instance(), nullptr);
    const float yaw = Yaw();
    Play("mouse 200 0");  // a free cursor looks at nothing
    EXPECT_FLOAT_EQ(Yaw(), yaw);
    Play("click 1500 700");  // the settings wait for an answer
    EXPECT_FALSE(Input().CursorCaptured());
    Play("key escape");
    EXPECT_EQ(PopupSetting::Instance(), nullptr);
    EXPECT_FALSE(Input().CursorCaptured());
    // Over the HUD with nothing open, Esc opens the settings again.
    Play("wait 0.3\nkey escape");
    EXPECT_NE(PopupSetting::Instance(), nullptr);
}

// The stick and the look pad are for touch: the keyboard and mouse hide them, a touch (or a
// controller) brings them back. The control tutorial tells each what it uses: to drag the stick
// and the pad, or the keys and the mouse.
TEST_F(DesktopPlayTest, TheTouchControlsHideForTheMouseAndComeBackOnATouch) {
    engine::SceneObject& pad = hud->touchPad->Object();
    engine::SceneObject& stick = hud->joystick->Object();
    const engine::SceneObject* tutorial = &hud->controlTutCanvasGroup->Object();
    const auto hints = [&] {
        std::string shown;
        for (const char* hint : {"txtWalk", "txtLook", "imgStick", "imgLookPad", "txtWalkKeys", "txtLookMouse"}) {
            // Shown whenever the tutorial is (with the tutorial done, it is not).
            const engine::SceneObject* at = test::UiHarness::Find(hint, tutorial);
            bool on = at != nullptr;
            for (; on && at != tutorial; at = at->Parent()) on = at->ActiveSelf();
            if (on) shown += std::string(shown.empty() ? "" : " ") + hint;
        }
        return shown;
    };
    EXPECT_TRUE(pad.ActiveSelf());
    EXPECT_EQ(hints(), "txtWalk txtLook imgStick imgLookPad");
    Play("key e");
    EXPECT_FALSE(pad.ActiveSelf());
    EXPECT_FALSE(stick.ActiveSelf());
    EXPECT_EQ(hints(), "txtWalkKeys txtLookMouse");
    EXPECT_EQ(test::UiHarness::Find("txtWalkKeys", tutorial)->GetComponent<engine::UiText>()->Text(),
              "W A S D to walk");
    Play("tap 1500 700");
    EXPECT_TRUE(pad.ActiveSelf());
    EXPECT_TRUE(stick.ActiveSelf());
    EXPECT_EQ(hints(), "txtWalk txtLook imgStick imgLookPad");
    EXPECT_FALSE(Input().CursorCaptured());  // a touch does not capture
    Input().NoteDevice(engine::InputDevice::KeyboardMouse);
    Input().NoteDevice(engine::InputDevice::Gamepad);
    EXPECT_TRUE(pad.ActiveSelf());
}

class DesktopTutorialTest : public DesktopPlayTest {
protected:
    DesktopTutorialTest() : DesktopPlayTest(false) {}
};

// With the keyboard and mouse the control tutorial ends with the first look, as a touch of the
// stick or the pad ends it.
TEST_F(DesktopTutorialTest, TheFirstMouseLookEndsTheControlTutorial) {
    ASSERT_TRUE(hud->controlTutCanvasGroup->Object().ActiveSelf());
    Play("click 1500 700");
    EXPECT_FALSE(gm->data.user.controlTutFinished);
    Play("mouse 30 0");
    EXPECT_TRUE(gm->data.user.controlTutFinished);
}

}  // namespace
