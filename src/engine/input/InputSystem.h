#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Relay.h"
#include "engine/runtime/Runtime.h"

namespace engine {

class InputAction;
class InputSystem;
class ScriptedInput;

// The mouse's pointer id; touches use 1 and up.
inline constexpr int kMousePointer = 0;

// The kind of device the player gave input with last: a game shows its on-screen controls to
// touch and hides them from a keyboard and mouse.
ENGINE_ENUM(InputDevice, int, Touch, KeyboardMouse, Gamepad)

// One pointer (the mouse or a finger) as of this frame. Positions are screen pixels from the
// bottom-left corner.
struct PointerState {
    int id = kMousePointer;
    Vec2 position{0, 0};
    // Movement this frame.
    Vec2 delta{0, 0};
    Vec2 pressPosition{0, 0};
    Vec2 scroll{0, 0};
    bool pressed = false;
    bool downThisFrame = false;
    bool upThisFrame = false;
};

// Something that feeds input each frame: ScriptedInput now, the window's keyboard, mouse, touch
// and game controllers later.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void Poll(InputSystem& input) = 0;
};

// The runtime's input: named control values, pointers and the actions bound to controls. At the
// start of each frame it polls its sources (the scripted source first); controls written then, or
// at any other time, update their actions at once, so a press and release in one call is one
// complete press of the action.
class InputSystem : public RuntimeSystem {
public:
    static constexpr int kOrder = -200;
    // The action map loaded when the system starts, when the content has one.
    static constexpr const char* kDefaultActionMap = "input/actions.json";

    InputSystem();
    ~InputSystem() override;
    // The current runtime's input system, made on first use.
    static InputSystem& Get();

    void FrameStart() override;

    void SetControl(std::string_view path, Vec2 value);
    void SetControl(std::string_view path, float value) { SetControl(path, Vec2(value, 0)); }
    // A control's value; zero for a control nothing has written.
    Vec2 ReadControl(std::string_view path) const;

    // Pointer changes, from sources. A press and a release may both fall in one frame.
    void PointerDown(int id, Vec2 position);
    void PointerMove(int id, Vec2 position);
    void PointerUp(int id, Vec2 position);
    void PointerScroll(int id, Vec2 delta);
    const PointerState* FindPointer(int id) const;
    // The pointers known this frame, mouse first, touches in the order they went down.
    const std::vector<PointerState>& Pointers() const { return pointers_; }
    // The touch that went down first while no other was held; -1 when there is none.
    int PrimaryTouch() const { return primaryTouch_; }
    bool HasTouchscreen() const { return hasTouchscreen_; }
    // Set by a back-end whose device has a touchscreen.
    void SetHasTouchscreen(bool has) { hasTouchscreen_ = has; }
    // Where the primary touch was last; kept after it lifts.
    Vec2 LastPrimaryTouchPosition() const { return lastPrimaryPosition_; }

    // The control a captured mouse's motion goes to: pixels this frame, y up.
    static constexpr const char* kMouseLookControl = "<Mouse>/look";
    // The desktop mouse held by the game: the window hides the cursor and keeps it inside, and the
    // mouse's motion is look input (kMouseLookControl) rather than pointer movement. The window
    // frees it on Esc and when it loses focus; the game captures and frees it as it likes.
    bool CursorCaptured() const { return cursorCaptured_; }
    void SetCursorCaptured(bool captured);
    // Raised with the new state when the capture changes.
    Relay<bool> cursorCaptureChanged;
    // Motion of the mouse itself (pixels, y up), from a source: while the cursor is captured it
    // adds to this frame's kMouseLookControl, otherwise nothing.
    void MouseMotion(Vec2 delta);

    // The device of the last input a source reported (touch until another is used).
    InputDevice LastDevice() const { return lastDevice_; }
    void NoteDevice(InputDevice device);
    // Raised with the new device when it changes.
    Relay<InputDevice> deviceChanged;

    void AddSource(InputSource* source);
    void RemoveSource(InputSource* source);
    ScriptedInput& Scripted() { return *scripted_; }

    // Enabled actions register themselves here.
    void Register(InputAction* action);
    void Unregister(InputAction* action);
    InputAction* FindAction(std::string_view name) const;
    // Loads every action of an action-map bundle; broken content throws ContentError.
    std::vector<InputAction*> LoadActionMap(const std::string& path);

private:
    PointerState& Touch(int id);

    std::unordered_map<std::string, Vec2> controls_;
    std::vector<PointerState> pointers_;
    std::vector<InputAction*> actions_;
    std::vector<InputSource*> sources_;
    std::unique_ptr<ScriptedInput> scripted_;
    int primaryTouch_ = -1;
    bool hasTouchscreen_ = false;
    Vec2 lastPrimaryPosition_{0, 0};
    bool cursorCaptured_ = false;
    // Captured motion taken in since the last frame start.
    Vec2 mouseLook_{0, 0};
    InputDevice lastDevice_ = InputDevice::Touch;
};

}  // namespace engine
