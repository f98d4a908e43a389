#pragma once
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/input/InputSystem.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class Window;

// The desktop's keyboard, mouse and game controllers as input controls. Window events are taken
// in as they come and applied at the next input step, in order, so a press and release between
// two frames still makes one press. Controls written:
//   <Keyboard>/KEY        1 while held; KEY is SDL's key name in lower case without spaces
//                         ("w", "space", "leftshift", "return")
//   <Keyboard>/move       WASD and the arrow keys as a stick of length up to 1
//   <Mouse>/left|right|middle   1 while held
//   <Mouse>/drag          pixels the mouse moved this frame while its left button is held,
//                         when the press did not land on the UI
//   <Mouse>/look          pixels the mouse moved this frame while the cursor is captured (the
//                         input system's capture: the cursor is hidden and held in the window, its
//                         presses and moves are no pointer's; Esc and focus loss free it)
//   <Gamepad>/leftStick, rightStick   -1..1, y up, with a dead zone
//   <Gamepad>/rightStickDelta         the right stick as a drag: kStickLookSpeed pixels a second
//   <Gamepad>/leftTrigger, rightTrigger   0..1
//   <Gamepad>/buttonSouth|East|West|North, leftShoulder, rightShoulder, start, select,
//            leftStickPress, rightStickPress, dpadUp|Down|Left|Right   1 while held
// The mouse is the mouse pointer (left button = press, wheel = scroll), fingers on a touchscreen
// are touch pointers; typed text and Enter go to the selected text field. Each input is reported
// to the input system as the keyboard and mouse's, a touch's or a game controller's.
class DesktopInput : public InputSource {
public:
    static constexpr float kDeadZone = 0.2f;
    static constexpr float kStickLookSpeed = 600;

    // Adds itself to the input system; `window` maps window points to screen pixels (none: they
    // are the same).
    explicit DesktopInput(const Window* window);
    ~DesktopInput() override;
    DesktopInput(const DesktopInput&) = delete;
    DesktopInput& operator=(const DesktopInput&) = delete;

    // Takes in a window event for the next input step.
    void HandleEvent(const SDL_Event& e);
    void Poll(InputSystem& input) override;

    // The control a key writes ("<Keyboard>/space"), from SDL's key name.
    static std::string KeyControl(int sdlKeycode);

private:
    struct Change {
        enum class Kind { Control, Down, Move, Up, Scroll, Text, Submit, Free, TouchDown, TouchMove, TouchUp };
        Kind kind = Kind::Control;
        std::string path;
        Vec2 value{0, 0};
        // A mouse move's own motion (pixels, y up); a touch's pointer id.
        Vec2 motion{0, 0};
        int pointer = 0;
        InputDevice device = InputDevice::KeyboardMouse;
    };
    Vec2 ToScreen(float x, float y) const;
    // Window points to pixels, for a motion.
    Vec2 Scale() const;
    // Shows the input system's cursor capture on the window.
    void ApplyCapture(const InputSystem& input);
    int TouchPointer(int64_t finger);
    void SetAxis(const std::string& path, Vec2 value);
    static Vec2 DeadZone(Vec2 stick);

    const Window* window_;
    std::vector<Change> pending_;
    std::unordered_set<int> moveKeys_;
    std::unordered_map<int, _SDL_GameController*> controllers_;
    Vec2 leftStick_{0, 0}, rightStick_{0, 0};
    // SDL's finger ids and the touch pointers they are.
    std::unordered_map<int64_t, int> fingers_;
    bool captureShown_ = false;
    bool mouseHeld_ = false;
    bool dragLook_ = false;
    Vec2 mouseAt_{0, 0};
    Vec2 dragSent_{0, 0};
};

}  // namespace engine
