/*
 * Feeds hand-made SDL events into a DesktopInput and checks what the input system makes of them:
 * actions, pointers, cursor capture and the device in use. Events are sent first and take effect
 * at the next world step, so the order of sends and steps decides what falls into the same frame.
 * The small builders at the top make the events, and the fixture loads the game's own content, so
 * the action names and bindings tested are the real ones. SDL counts y from the top and the engine
 * from the bottom, so expected values are flipped.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/InputAction.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/Screen.h"
#include "engine/window/DesktopInput.h"
#include "support/TestWorld.h"
#include "support/UiKit.h"

using namespace engine;

namespace {

// SDL_Event is a union, so each builder zeroes it before filling in one kind of event. Fields not
// set here then have a definite value; a key's repeat count of 0, for example, marks a fresh
// press.
SDL_Event Key(int key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    return e;
}
SDL_Event MouseButton(int button, bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = static_cast<Uint8>(button);
    e.button.x = x;
    e.button.y = y;
    return e;
}
// The relative fields stay 0, so a test using this shows that pointer movement is worked out from
// successive positions.
SDL_Event Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
// Carries the relative movement too, which is what a captured mouse is read by.
SDL_Event RelativeMotion(int x, int y, int dx, int dy) {
    SDL_Event e = Motion(x, y);
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
}
SDL_Event Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}
// SDL gives touch positions as fractions of the window from 0 to 1, not as pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
SDL_Event PadButton(int button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}
// The value is SDL's signed 16-bit range, up to 32767, and a positive y axis means the stick is
// pulled down.
SDL_Event PadAxis(int axis, int value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = static_cast<Sint16>(value);
    return e;
}

// The game's own action map, fed by a desktop source with no window (points are pixels).
class DesktopInputTest : public ::testing::Test {
protected:
    DesktopInputTest() : world(Options()), desktop(nullptr) {}
    static test::TestWorld::Options Options() {
        test::TestWorld::Options o;
        // The action map comes from this folder, so renaming an action or changing a binding there
        // makes these tests fail.
        o.contentDir = HEARTH_CONTENT_DIR;
        return o;
    }
    // The name must be one in the loaded map; a missing one is reported by name before the
    // reference is used.
    InputAction& Action(const char* name) {
        InputAction* a = InputSystem::Get().FindAction(name);
        EXPECT_NE(a, nullptr) << name;
        return *a;
    }
    void Send(const SDL_Event& e) { desktop.HandleEvent(e); }

    // Declared before the desktop source, so the world is built first and destroyed last.
    test::TestWorld world;
    DesktopInput desktop;
};

TEST_F(DesktopInputTest, KeysMouseAndPadButtonsPressTheGamesActions) {
    struct Case {
        const char* action;
        SDL_Event down, up;
    };
    const Case cases[] = {
        {"Interact", Key(SDLK_e, true), Key(SDLK_e, false)},
        {"Throw", Key(SDLK_r, true), Key(SDLK_r, false)},
        {"Throw", MouseButton(SDL_BUTTON_RIGHT, true, 5, 5), MouseButton(SDL_BUTTON_RIGHT, false, 5, 5)},
        {"Drop", Key(SDLK_q, true), Key(SDLK_q, false)},
        {"Use", Key(SDLK_f, true), Key(SDLK_f, false)},
        {"Jump", Key(SDLK_SPACE, true), Key(SDLK_SPACE, false)},
        {"Jump", PadButton(SDL_CONTROLLER_BUTTON_A, true), PadButton(SDL_CONTROLLER_BUTTON_A, false)},
        {"Interact", PadButton(SDL_CONTROLLER_BUTTON_X, true), PadButton(SDL_CONTROLLER_BUTTON_X, false)},
        {"Drop", PadButton(SDL_CONTROLLER_BUTTON_B, true), PadButton(SDL_CONTROLLER_BUTTON_B, false)},
        {"Use", PadButton(SDL_CONTROLLER_BUTTON_Y, true), PadButton(SDL_CONTROLLER_BUTTON_Y, false)},
        {"Throw", PadButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true),
         PadButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false)},
    };
    // Stepping between down and up makes each press last a frame, so the held state and both edges
    // can be seen. Every case ends released, which matters because several share an action.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        InputAction& action = Action(c.action);
        Send(c.down);
        world.Step();
        EXPECT_TRUE(action.IsPressed());
        EXPECT_TRUE(action.WasPressedThisFrame());
        Send(c.up);
        world.Step();
        EXPECT_FALSE(action.IsPressed());
        EXPECT_TRUE(action.WasReleasedThisFrame());
    }
}

TEST_F(DesktopInputTest, AKeyTappedBetweenFramesIsStillOnePress) {
    InputAction& jump = Action("Jump");
    int started = 0;
    jump.started.Add(this, [&started] { ++started; });
    Send(Key(SDLK_SPACE, true));
    Send(Key(SDLK_SPACE, false));
    // Down and up both arrive before this step. The frame must still report one press, although by
    // its end the key is up again and the control reads 0.
    world.Step();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(jump.WasPressedThisFrame());
    EXPECT_FALSE(jump.IsPressed());
    EXPECT_EQ(InputSystem::Get().ReadControl("<Keyboard>/space"), Vec2(0, 0));
}

TEST_F(DesktopInputTest, WasdArrowsAndTheLeftStickMove) {
    InputAction& move = Action("Move");
    Send(Key(SDLK_w, true));
    Send(Key(SDLK_d, true));
    world.Step();
    // Up and right together are scaled to length 1, so each axis is 1 / sqrt(2) = 0.7071 and a
    // diagonal is no faster than a straight move.
    EXPECT_NEAR(move.ReadValue<Vec2>().x, 0.7071f, 1e-3f);
    EXPECT_NEAR(move.ReadValue<Vec2>().y, 0.7071f, 1e-3f);
    Send(Key(SDLK_w, false));
    Send(Key(SDLK_d, false));
    Send(Key(SDLK_LEFT, true));
    world.Step();
    EXPECT_EQ(move.ReadValue<Vec2>(), Vec2(-1, 0));
    Send(Key(SDLK_LEFT, false));
    world.Step();
    EXPECT_FALSE(move.IsInProgress());

    // Inside the dead zone the stick rests; pushed fully down it walks backwards (y is up).
    Send(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 3000));
    world.Step();
    EXPECT_EQ(move.ReadValue<Vec2>(), Vec2(0, 0));
    // Puts the x axis back to rest so that the next reading comes from y alone.
    Send(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 0));
    Send(PadAxis(SDL_CONTROLLER_AXIS_LEFTY, 32767));
    world.Step();
    EXPECT_NEAR(move.ReadValue<Vec2>().x, 0, 1e-5f);
    EXPECT_NEAR(move.ReadValue<Vec2>().y, -1, 1e-5f);
}

TEST_F(DesktopInputTest, TheMouseIsThePointerAndDraggingOffTheUiLooks) {
    InputAction& look = Action("Look");
    const float h = static_cast<float>(Screen::Height());
    // No canvas exists yet, so this press cannot land on a UI element and the drag is free to turn
    // the view.
    Send(MouseButton(SDL_BUTTON_LEFT, true, 100, 200));
    world.Step();
    const PointerState* mouse = InputSystem::Get().FindPointer(kMousePointer);
    ASSERT_NE(mouse, nullptr);
    EXPECT_TRUE(mouse->downThisFrame);
    EXPECT_EQ(mouse->position, Vec2(100, h - 200));

    // Both motions fall into one frame and are added up: 130 - 100 = 30 across, and 200 - 180 = 20
    // upwards once y is flipped.
    Send(Motion(110, 190));
    Send(Motion(130, 180));
    world.Step();
    EXPECT_EQ(look.ReadValue<Vec2>(), Vec2(30, 20));
    EXPECT_EQ(InputSystem::Get().FindPointer(kMousePointer)->delta, Vec2(30, 20));
    // A frame without motion must bring the value back to 0; otherwise the view would keep turning
    // while the mouse rests.
    world.Step();
    EXPECT_EQ(look.ReadValue<Vec2>(), Vec2(0, 0));
    Send(MouseButton(SDL_BUTTON_LEFT, false, 130, 180));
    // Moving with the button up still moves the pointer but is not a look.
    Send(Motion(150, 180));
    world.Step();
    EXPECT_FALSE(InputSystem::Get().FindPointer(kMousePointer)->pressed);
    EXPECT_EQ(look.ReadValue<Vec2>(), Vec2(0, 0));

    // A drag that starts on a UI element is the UI's.
    UiCanvas* canvas = test::MakeCanvas();
    test::MakeRect(canvas, "Panel", {0, 0}, {200, 200}, {0, 0}, {0, 0})->Object().AddComponent<UiImage>();
    // Gives the new panel a frame before it is pressed. It covers the lower-left 200 x 200 pixels,
    // so a press 50 from both edges lands on it.
    world.Step();
    Send(MouseButton(SDL_BUTTON_LEFT, true, 50, static_cast<int>(h) - 50));
    world.Step();
    Send(Motion(80, static_cast<int>(h) - 50));
    world.Step();
    EXPECT_EQ(look.ReadValue<Vec2>(), Vec2(0, 0));
}

// Captured, the mouse is for looking: its motion is the MouseLook action (pixels, y up) and no
// pointer's, its presses reach no UI; a press made before the capture is still lifted. Esc and
// the window's focus loss give the cursor back.
TEST_F(DesktopInputTest, ACapturedMouseLooksAndEscOrFocusLossFreesIt) {
    InputSystem& input = InputSystem::Get();
    InputAction& mouseLook = Action("MouseLook");
    InputAction& look = Action("Look");
    const int h = Screen::Height();
    // Pressed before the capture on purpose: its release arrives during the capture and must still
    // reach the pointer, or the button would seem held for good.
    Send(MouseButton(SDL_BUTTON_LEFT, true, 300, 300));
    world.Step();
    input.SetCursorCaptured(true);
    Send(RelativeMotion(340, 280, 40, 20));
    Send(MouseButton(SDL_BUTTON_LEFT, false, 340, 280));
    world.Step();
    // SDL's 20 downwards becomes -20 with y up. The ordinary Look stays 0, so the same motion is
    // not counted twice.
    EXPECT_EQ(mouseLook.ReadValue<Vec2>(), Vec2(40, -20));
    EXPECT_EQ(look.ReadValue<Vec2>(), Vec2(0, 0));
    const PointerState* mouse = input.FindPointer(kMousePointer);
    // The pointer stays where it was pressed, not at the 340, 280 carried by the captured events.
    EXPECT_EQ(mouse->position, Vec2(300, h - 300));
    EXPECT_FALSE(mouse->pressed);
    EXPECT_TRUE(mouse->upThisFrame);
    world.Step();
    EXPECT_EQ(mouseLook.ReadValue<Vec2>(), Vec2(0, 0));
    // A press that begins under the capture is kept from the pointer altogether, unlike the
    // release of the earlier one.
    Send(MouseButton(SDL_BUTTON_LEFT, true, 340, 280));
    world.Step();
    EXPECT_FALSE(input.FindPointer(kMousePointer)->downThisFrame);
    Send(MouseButton(SDL_BUTTON_LEFT, false, 340, 280));

    Send(Key(SDLK_ESCAPE, true));
    world.Step();
    EXPECT_FALSE(input.CursorCaptured());
    // Freeing the cursor does not use up the key: the same Esc press also reaches the Back action.
    EXPECT_TRUE(Action("Back").IsPressed());
    Send(Key(SDLK_ESCAPE, false));
    Send(RelativeMotion(360, 280, 20, 0));
    world.Step();
    // With the cursor free, relative movement no longer feeds MouseLook, and the pointer follows
    // the absolute position again.
    EXPECT_EQ(mouseLook.ReadValue<Vec2>(), Vec2(0, 0));
    EXPECT_EQ(input.FindPointer(kMousePointer)->position, Vec2(360, h - 280));

    // Captured afresh so that the focus loss alone is what frees it; no key is sent this time.
    input.SetCursorCaptured(true);
    Send(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    world.Step();
    EXPECT_FALSE(input.CursorCaptured());
}

// The device of the last input: keys and the mouse, a finger (a touch pointer of its own), a
// controller's stick or button; a controller's noise inside the dead zone is no use of it.
TEST_F(DesktopInputTest, EachInputReportsItsDevice) {
    InputSystem& input = InputSystem::Get();
    std::vector<InputDevice> changes;
    input.deviceChanged.Add(&changes, [&changes](InputDevice d) { changes.push_back(d); });
    Send(Key(SDLK_w, true));
    world.Step();
    Send(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f));
    world.Step();
    // SDL's finger id of 7 does not become the pointer's id; the first touch is found as pointer
    // 1.
    const PointerState* touch = input.FindPointer(1);
    ASSERT_NE(touch, nullptr);
    EXPECT_TRUE(touch->pressed);
    EXPECT_EQ(touch->position, Vec2(Screen::Width() * 0.25f, Screen::Height() * 0.5f));
    Send(Finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
    // 2000 of 32767 is about 0.06, so the controller must not take over as the current device.
    Send(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 2000));  // inside the dead zone
    world.Step();
    // A lifted touch may be gone or may still be listed as not pressed; either is accepted.
    EXPECT_FALSE(input.FindPointer(1) && input.FindPointer(1)->pressed);
    Send(PadAxis(SDL_CONTROLLER_AXIS_RIGHTX, 30000));
    world.Step();
    Send(Motion(10, 10));
    world.Step();
    // Even the first key counts as a change. Lifting the finger and the stick's noise add no
    // entry, so the list goes straight from touch to the firmly pushed stick, and the mouse motion
    // then brings back the first device.
    EXPECT_EQ(changes, (std::vector<InputDevice>{InputDevice::KeyboardMouse, InputDevice::Touch, InputDevice::Gamepad,
                                                 InputDevice::KeyboardMouse}));
}

}  // namespace
