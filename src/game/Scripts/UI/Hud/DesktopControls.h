#pragma once
#include <vector>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/input/InputSystem.h"

namespace engine {
class InputAction;
}
class PlayScreen;

// The HUD on a desktop. A click of the mouse in the 3D view (on nothing of the HUD) captures the
// cursor for looking, while the HUD is the screen in play and no popup waits for an answer. The
// on-screen stick and look pad are shown to touch and to a game controller and hidden while the
// keyboard and mouse are in use. A first walk or look with a keyboard, a mouse or a controller
// ends the control tutorial, as a first touch of the stick or the pad does.
class DesktopControls : public QLMonoBehaviour {
public:
    engine::Ref<PlayScreen> playScreen;
    // What only touch uses: the stick and the look pad, and the control tutorial's hints to drag them.
    std::vector<engine::Ref<engine::SceneObject>> touchControls;
    // What only the keyboard and mouse use: the control tutorial's hints to walk with the keys and
    // to look with the mouse.
    std::vector<engine::Ref<engine::SceneObject>> keyboardMouseControls;
    engine::InputAction* moveInput = nullptr;
    engine::InputAction* lookInput = nullptr;
    engine::InputAction* mouseLookInput = nullptr;

    void OnEnable() override;
    void OnUpdate() override;
    // Shows the touch controls for touch and a controller and the keyboard and mouse's for them.
    void ShowControlsFor(engine::InputDevice device);

    static void Describe(engine::Fields<DesktopControls>& f);

private:
    bool InPlay();
};
