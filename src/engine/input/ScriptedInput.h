#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"

namespace engine {

// Input for headless runs and tests. Calls made between frames take effect in the next frame's
// input step (as a device's would): action values stay until changed; pointer gestures are laid
// out over frames, each after the ones already queued for that pointer. A script runs through the
// same calls, one step per frame.
class ScriptedInput : public InputSource {
public:
    // Gives the action's scripted control a value (buttons: 1 pressed, 0 released).
    void SetValue(std::string_view action, Vec2 value);
    void SetValue(std::string_view action, float value) { SetValue(action, Vec2(value, 0)); }
    void Press(std::string_view action) { SetValue(action, 1.0f); }
    void Release(std::string_view action) { SetValue(action, 0.0f); }

    // Presses at the point in one frame and lifts the next.
    void Tap(Vec2 point, int pointer = kMousePointer);
    // Presses at `from`, moves in `frames` equal steps to `to`, and lifts the frame after.
    void Drag(Vec2 from, Vec2 to, int frames, int pointer = kMousePointer);
    // Single pointer changes, each in the frame after the pointer's queued ones.
    void PointerDown(Vec2 point, int pointer = kMousePointer);
    void PointerMove(Vec2 point, int pointer = kMousePointer);
    void PointerUp(Vec2 point, int pointer = kMousePointer);
    // Turns the wheel (or scrolls the touchpad) by delta, where the pointer is.
    void Scroll(Vec2 delta, int pointer = kMousePointer);
    // The desktop's keyboard and mouse, as the window gives them: a key pressed in the next frame
    // and lifted in the one after (`key` is the control's name after "<Keyboard>/"), a left click
    // of the mouse at a point, and motion of the mouse itself (see InputSystem::MouseMotion).
    void KeyTap(std::string_view key);
    void Click(Vec2 point);
    void MoveMouse(Vec2 delta);

    // True while pointer changes are still queued.
    bool Busy() const;

    // Runs the script from its first command, replacing a running one.
    void Run(InputScript script);
    bool ScriptRunning() const { return script_.has_value(); }

    void Poll(InputSystem& input) override;

    // What the script's "close" does: set by the window to send its own close event.
    std::function<void()> closeWindow;

private:
    struct Op {
        // Control sets the control named by `action`; Value the action's scripted control.
        enum class Kind { Value, Down, Move, Up, Scroll, Control, MouseMotion };
        Kind kind;
        int pointer = kMousePointer;
        Vec2 point{0, 0};
        std::string action;
        // Who the input is reported as coming from (pointer gestures: touch unless a click).
        InputDevice device = InputDevice::Touch;
    };
    // Pointer gestures and keys are queued after what is already queued for them; values are not.
    static bool IsGesture(const Op& op) { return op.kind != Op::Kind::Value && op.kind != Op::Kind::MouseMotion; }
    // The first frame, counted from the next, at which the pointer has nothing queued.
    size_t FreeFrame(int pointer) const;
    void Queue(size_t frame, Op op);
    void StepScript(InputSystem& input);

    std::deque<std::vector<Op>> frames_;
    std::optional<InputScript> script_;
    size_t next_ = 0;
    double resumeAt_ = 0;
    int framesLeft_ = 0;
    bool waitGestures_ = false;
    bool polling_ = false;
};

}  // namespace engine
