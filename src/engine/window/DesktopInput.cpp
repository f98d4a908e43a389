/*
 * Turns SDL events into engine input in two steps. HandleEvent translates events into a queue of
 * changes, with positions in screen pixels and y up, and Poll plays that queue in order as control
 * values, pointer calls, text and device notes. What outlasts a single event, such as held move
 * keys, finger ids and stick positions, is kept in members. After the queue, Poll writes the
 * controls it works out once per call, such as movement and drag, and last brings SDL's relative
 * mouse mode in line with the input system's capture.
 */
#include "engine/window/DesktopInput.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/window/Window.h"

namespace engine {

namespace {

// Gives the last part of a button's control path. Null means the button has no control, and both
// callers skip it.
const char* ButtonName(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return "buttonSouth";
        case SDL_CONTROLLER_BUTTON_B:
            return "buttonEast";
        case SDL_CONTROLLER_BUTTON_X:
            return "buttonWest";
        case SDL_CONTROLLER_BUTTON_Y:
            return "buttonNorth";
        case SDL_CONTROLLER_BUTTON_BACK:
            return "select";
        case SDL_CONTROLLER_BUTTON_START:
            return "start";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return "leftStickPress";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return "rightStickPress";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return "leftShoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return "rightShoulder";
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "dpadUp";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "dpadDown";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "dpadLeft";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "dpadRight";
        default:
            return nullptr;
    }
}

// Other buttons, such as the side ones, give null and set no control.
const char* MouseButtonName(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return "left";
        case SDL_BUTTON_RIGHT:
            return "right";
        case SDL_BUTTON_MIDDLE:
            return "middle";
        default:
            return nullptr;
    }
}

// These keys feed the move control. The list must match the keys Poll looks up, since a key
// missing here never enters moveKeys_.
bool IsMoveKey(int key) {
    switch (key) {
        case SDLK_w:
        case SDLK_a:
        case SDLK_s:
        case SDLK_d:
        case SDLK_UP:
        case SDLK_DOWN:
        case SDLK_LEFT:
        case SDLK_RIGHT:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Registered by address, so the object must stay in place until its destructor removes it.
DesktopInput::DesktopInput(const Window* window) : window_(window) { InputSystem::Get().AddSource(this); }

DesktopInput::~DesktopInput() {
    // The map owns the handles that HandleEvent opened.
    for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
    if (captureShown_) SDL_SetRelativeMouseMode(SDL_FALSE);
    // In the runtime's teardown the input system may already be gone.
    if (Runtime* rt = Runtime::TryCurrent()) {
        if (InputSystem* input = rt->FindSystem<InputSystem>()) input->RemoveSource(this);
    }
}

std::string DesktopInput::KeyControl(int sdlKeycode) {
    std::string name;
    for (const char* c = SDL_GetKeyName(sdlKeycode); *c; ++c) {
        // "Left Shift" becomes "leftshift". The cast to unsigned char is needed because
        // std::tolower is undefined for negative values, which bytes of non-ASCII key names can
        // be.
        if (*c != ' ') name += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    }
    return "<Keyboard>/" + name;
}

Vec2 DesktopInput::Scale() const {
    // Window points to screen pixels (they differ on high-density displays).
    if (window_ && window_->Handle()) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_->Handle(), &w, &h);
        // A window without a size would divide by zero, so the scale stays 1.
        if (w > 0 && h > 0) {
            // A window 800 points wide with 1600 pixels gives 2.
            return {static_cast<float>(window_->Width()) / static_cast<float>(w),
                    static_cast<float>(window_->Height()) / static_cast<float>(h)};
        }
    }
    return {1, 1};
}

Vec2 DesktopInput::ToScreen(float x, float y) const {
    // Window points, y down, to screen pixels, y up.
    const Vec2 scale = Scale();
    // At scale 2 on a screen 1200 pixels high, the point (10, 100) becomes (20, 1000).
    return {x * scale.x, static_cast<float>(Screen::Height()) - y * scale.y};
}

// A finger keeps its id from its first event until HandleEvent erases it on the lift.
int DesktopInput::TouchPointer(int64_t finger) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    // The lowest touch id no finger holds.
    int id = 1;
    // With ids 1 and 3 held, 1 is taken and 2 is free; the break comes before the increment, so id
    // stays 2.
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (const auto& [f, pointer] : fingers_) taken = taken || pointer == id;
        if (!taken) break;
    }
    fingers_[finger] = id;
    return id;
}

void DesktopInput::ApplyCapture(const InputSystem& input) {
    const bool want = input.CursorCaptured();
    // SDL is told only when the capture changes, not on each poll.
    if (want == captureShown_) return;
    captureShown_ = want;
    // Without a window (or a driver that cannot) the capture is the input system's alone.
    SDL_SetRelativeMouseMode(want ? SDL_TRUE : SDL_FALSE);
}

// Works on the stick's length and not on each axis, so its direction is kept. With a dead zone of
// 0.2, a length of 0.6 becomes 0.4 / 0.8 = 0.5. A diagonal can be longer than 1, hence the cap.
Vec2 DesktopInput::DeadZone(Vec2 stick) {
    const float length = glm::length(stick);
    if (length < kDeadZone) return {0, 0};
    // Rescaled so the stick starts from zero at the dead zone's edge.
    return stick / length * std::min(1.0f, (length - kDeadZone) / (1 - kDeadZone));
}

// Carries buttons and triggers as well, with their value in x. The gamepad mark lets Poll tell a
// controller's zeros from real use.
void DesktopInput::SetAxis(const std::string& path, Vec2 value) {
    Change c{Change::Kind::Control, path, value};
    c.device = InputDevice::Gamepad;
    pending_.push_back(c);
}

void DesktopInput::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped, so a held Enter submits once. Repeated letters still arrive
            // as text input.
            if (e.key.repeat) break;
            const bool down = e.type == SDL_KEYDOWN;
            const int key = e.key.keysym.sym;
            // Esc always gives the cursor back.
            if (down && key == SDLK_ESCAPE) pending_.push_back({Change::Kind::Free, "", {}});
            // The held keys are updated at once and not queued, so Poll reads them as they stand
            // after the last event.
            if (IsMoveKey(key)) {
                if (down) {
                    moveKeys_.insert(key);
                } else {
                    moveKeys_.erase(key);
                }
            }
            pending_.push_back({Change::Kind::Control, KeyControl(key), Vec2(down ? 1.0f : 0.0f, 0)});
            if (down && (key == SDLK_RETURN || key == SDLK_KP_ENTER))
                pending_.push_back({Change::Kind::Submit, "", {}});
            break;
        }
        case SDL_TEXTINPUT:
            // The typed text travels in the path field, where Poll picks it up.
            pending_.push_back({Change::Kind::Text, e.text.text, {}});
            break;
        case SDL_MOUSEMOTION: {
            // SDL also makes mouse events out of touches. The finger events already cover those,
            // and taking both would work two pointers at once.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            const Vec2 scale = Scale();
            Change move{Change::Kind::Move, "",
                        ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))};
            // Kept beside the position because a captured cursor is read by its motion alone. It
            // is scaled and flipped like a position.
            move.motion =
                Vec2(static_cast<float>(e.motion.xrel) * scale.x, -static_cast<float>(e.motion.yrel) * scale.y);
            pending_.push_back(move);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Fingers come in as fractions of the window, y down.
            const Vec2 at(e.tfinger.x * static_cast<float>(Screen::Width()),
                          (1 - e.tfinger.y) * static_cast<float>(Screen::Height()));
            Change touch{e.type == SDL_FINGERDOWN ? Change::Kind::TouchDown
                         : e.type == SDL_FINGERUP ? Change::Kind::TouchUp
                                                  : Change::Kind::TouchMove,
                         "", at};
            // Looked up before the finger is erased, so a lift carries the same pointer id as its
            // press. Erasing then frees the id for the next finger.
            touch.pointer = TouchPointer(static_cast<int64_t>(e.tfinger.fingerId));
            touch.device = InputDevice::Touch;
            if (e.type == SDL_FINGERUP) fingers_.erase(static_cast<int64_t>(e.tfinger.fingerId));
            pending_.push_back(touch);
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) pending_.push_back({Change::Kind::Free, "", {}});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (const char* name = MouseButtonName(e.button.button)) {
                pending_.push_back(
                    {Change::Kind::Control, std::string("<Mouse>/") + name, Vec2(down ? 1.0f : 0.0f, 0)});
            }
            // The left button is also the pointer that works the UI, so it queues a second change,
            // with a position.
            if (e.button.button == SDL_BUTTON_LEFT) {
                const Vec2 at = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                pending_.push_back({down ? Change::Kind::Down : Change::Kind::Up, "", at});
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            pending_.push_back(
                {Change::Kind::Scroll, "", Vec2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y))});
            break;
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
                // SDL reports an added device by index but a removed one by instance id, so the
                // map is keyed by instance id.
                const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
                if (controllers_.count(id)) {
                    // Opening a controller that is already open only adds a reference, which this
                    // close gives back.
                    SDL_GameControllerClose(c);
                } else {
                    controllers_[id] = c;
                }
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = controllers_.find(e.cdevice.which); it != controllers_.end()) {
                SDL_GameControllerClose(it->second);
                controllers_.erase(it);
                // Nothing stays held on a controller that went away.
                leftStick_ = rightStick_ = Vec2(0, 0);
                SetAxis("<Gamepad>/leftStick", leftStick_);
                SetAxis("<Gamepad>/rightStick", rightStick_);
                SetAxis("<Gamepad>/leftTrigger", {});
                SetAxis("<Gamepad>/rightTrigger", {});
                for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
                    // Zeros go to each named button, held or not; Poll does not count them as use
                    // of the gamepad.
                    if (const char* name = ButtonName(b)) SetAxis(std::string("<Gamepad>/") + name, {});
                }
            }
            break;
        case SDL_CONTROLLERAXISMOTION: {
            // SDL's axes run from -32768 to 32767, so the lowest value falls just under -1 and is
            // cut.
            const float v = std::max(-1.0f, static_cast<float>(e.caxis.value) / 32767.0f);
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX:
                    leftStick_.x = v;
                    break;
                case SDL_CONTROLLER_AXIS_LEFTY:
                    // SDL's stick y grows downwards, while the controls take up as positive.
                    leftStick_.y = -v;
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTX:
                    rightStick_.x = v;
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTY:
                    rightStick_.y = -v;
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                    SetAxis("<Gamepad>/leftTrigger", {std::max(v, 0.0f), 0});
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                    SetAxis("<Gamepad>/rightTrigger", {std::max(v, 0.0f), 0});
                    break;
                default:
                    break;
            }
            // The raw axes are stored and the dead zone applied to the pair, since it depends on
            // both. One axis moving therefore sends the whole stick again.
            SetAxis("<Gamepad>/leftStick", DeadZone(leftStick_));
            SetAxis("<Gamepad>/rightStick", DeadZone(rightStick_));
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const char* name = ButtonName(e.cbutton.button)) {
                SetAxis(std::string("<Gamepad>/") + name, Vec2(e.type == SDL_CONTROLLERBUTTONDOWN ? 1.0f : 0.0f, 0));
            }
            break;
        default:
            break;
    }
}

void DesktopInput::Poll(InputSystem& input) {
    // The queue is taken over before it is played, so a change queued meanwhile waits for the next
    // poll. The clear leaves the moved-from vector surely empty.
    const std::vector<Change> changes = std::move(pending_);
    pending_.clear();
    EventSystem* events = EventSystem::Find();
    Vec2 drag(0, 0);
    for (const Change& c : changes) {
        switch (c.kind) {
            case Change::Kind::Control:
                // A controller reports noise and releases as zeros: only what it gives counts as its use.
                if (c.device != InputDevice::Gamepad || c.value != Vec2(0, 0)) input.NoteDevice(c.device);
                input.SetControl(c.path, c.value);
                break;
            case Change::Kind::Down:
                input.NoteDevice(InputDevice::KeyboardMouse);
                // A captured cursor is hidden: its presses are no pointer's.
                if (input.CursorCaptured()) break;
                // A press on the UI belongs to the UI (a touchpad there does its own looking).
                dragLook_ = !(events && events->Raycast(c.value));
                mouseHeld_ = true;
                // The next move measures its drag from here.
                mouseAt_ = c.value;
                input.PointerDown(kMousePointer, c.value);
                break;
            case Change::Kind::Move:
                input.NoteDevice(InputDevice::KeyboardMouse);
                if (input.CursorCaptured()) {
                    // While captured, only the motion is passed on and mouseAt_ keeps the last
                    // position from before.
                    input.MouseMotion(c.motion);
                    break;
                }
                // Moves within one poll add up: from x 100 to 104 and then 110 gives a drag of 10.
                if (mouseHeld_ && dragLook_) drag += c.value - mouseAt_;
                mouseAt_ = c.value;
                input.PointerMove(kMousePointer, c.value);
                break;
            case Change::Kind::Up:
                input.NoteDevice(InputDevice::KeyboardMouse);
                // A press made before the capture is still lifted.
                if (!mouseHeld_) break;
                mouseHeld_ = false;
                // During a capture the lift is placed where the pointer last was, as the event's
                // position is not one the pointer moved to.
                input.PointerUp(kMousePointer, input.CursorCaptured() ? mouseAt_ : c.value);
                break;
            case Change::Kind::Scroll:
                input.NoteDevice(InputDevice::KeyboardMouse);
                input.PointerScroll(kMousePointer, c.value);
                break;
            case Change::Kind::Text:
                if (events) events->SendText(c.path);
                break;
            case Change::Kind::Submit:
                if (events) events->SendSubmit();
                break;
            case Change::Kind::Free:
                // Changes the input system's state only; SDL's mode follows in ApplyCapture below.
                input.SetCursorCaptured(false);
                break;
            case Change::Kind::TouchDown:
                input.NoteDevice(InputDevice::Touch);
                input.PointerDown(c.pointer, c.value);
                break;
            case Change::Kind::TouchMove:
                input.NoteDevice(InputDevice::Touch);
                input.PointerMove(c.pointer, c.value);
                break;
            case Change::Kind::TouchUp:
                input.NoteDevice(InputDevice::Touch);
                input.PointerUp(c.pointer, c.value);
                break;
        }
    }
    Vec2 move(0, 0);
    // Two keys for one direction count once and opposite ones cancel: W with Up gives 1, A with D
    // gives 0.
    const auto held = [this](int a, int b) { return moveKeys_.count(a) || moveKeys_.count(b) ? 1.0f : 0.0f; };
    move.x = held(SDLK_d, SDLK_RIGHT) - held(SDLK_a, SDLK_LEFT);
    move.y = held(SDLK_w, SDLK_UP) - held(SDLK_s, SDLK_DOWN);
    // W and D together give (1, 1), brought down to about (0.71, 0.71) so diagonals are no faster.
    // The test also keeps a zero vector from being normalised.
    if (glm::length(move) > 1) move = glm::normalize(move);
    input.SetControl("<Keyboard>/move", move);
    // Written on each poll, zero included, so a drag does not linger after the mouse stops.
    input.SetControl("<Mouse>/drag", drag);
    const Vec2 stickLook = DeadZone(rightStick_);
    // A stick held still sends no events, so its look is made here from the stored position.
    // Multiplying by the frame's time turns a speed into this frame's amount.
    input.SetControl("<Gamepad>/rightStickDelta", stickLook * kStickLookSpeed * Time::UnscaledDeltaTime());
    // Comes last, so a capture freed or taken while the queue was played reaches SDL in the same
    // poll.
    ApplyCapture(input);
}

}  // namespace engine
