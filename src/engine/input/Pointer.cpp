/*
 * Answers button questions by putting one test to the mouse and, if that fails, to the primary
 * touch, both read from the input system's state for this frame.
 */
#include "engine/input/Pointer.h"

#include "engine/input/InputSystem.h"

namespace engine {

namespace {

template <class Test>
bool MouseOrPrimaryTouch(Test test) {
    const InputSystem& input = InputSystem::Get();
    if (const PointerState* mouse = input.FindPointer(kMousePointer); mouse && test(*mouse)) return true;
    const PointerState* touch = input.PrimaryTouch() >= 0 ? input.FindPointer(input.PrimaryTouch()) : nullptr;
    return touch && test(*touch);
}

}  // namespace

bool Pointer::IsDown() {
    return MouseOrPrimaryTouch([](const PointerState& p) { return p.downThisFrame; });
}

bool Pointer::IsUp() {
    return MouseOrPrimaryTouch([](const PointerState& p) { return p.upThisFrame; });
}

bool Pointer::IsHeld() {
    return MouseOrPrimaryTouch([](const PointerState& p) { return p.pressed; });
}

// The touch position is a stored one, so on a touchscreen the point stays put after the finger
// lifts and its pointer is erased.
Vec2 Pointer::Position() {
    const InputSystem& input = InputSystem::Get();
    if (input.HasTouchscreen()) return input.LastPrimaryTouchPosition();
    const PointerState* mouse = input.FindPointer(kMousePointer);
    return mouse ? mouse->position : Vec2(0, 0);
}

}  // namespace engine
