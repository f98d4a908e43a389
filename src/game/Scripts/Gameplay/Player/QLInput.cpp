/*
 * Answers pointer questions from the mouse and the primary touch together. The button queries
 * accept either one, asking the mouse first, while the position query prefers the touch on a
 * device with a touchscreen. Nothing is stored here; each call reads the engine's current input
 * state.
 */
#include "Scripts/Gameplay/Player/QLInput.h"

#include "engine/input/InputSystem.h"

namespace {
const engine::PointerState* Mouse() { return engine::InputSystem::Get().FindPointer(engine::kMousePointer); }
const engine::PointerState* PrimaryTouch() {
    const engine::InputSystem& input = engine::InputSystem::Get();
    // A negative id means there is no primary touch, so callers must expect null.
    return input.PrimaryTouch() >= 0 ? input.FindPointer(input.PrimaryTouch()) : nullptr;
}
}  // namespace

bool QLInput::IsMouseDown() {
    const engine::PointerState* mouse = Mouse();
    if (mouse && mouse->downThisFrame) return true;
    const engine::PointerState* touch = PrimaryTouch();
    return touch && touch->downThisFrame;
}

bool QLInput::IsMouseUp() {
    const engine::PointerState* mouse = Mouse();
    if (mouse && mouse->upThisFrame) return true;
    const engine::PointerState* touch = PrimaryTouch();
    return touch && touch->upThisFrame;
}

bool QLInput::IsMouseHeld() {
    const engine::PointerState* mouse = Mouse();
    if (mouse && mouse->pressed) return true;
    const engine::PointerState* touch = PrimaryTouch();
    return touch && touch->pressed;
}

engine::Vec2 QLInput::GetMousePosition() {
    engine::InputSystem& input = engine::InputSystem::Get();
    if (input.HasTouchscreen()) {
        const engine::PointerState* touch = PrimaryTouch();
        // With no finger down the last touched place is given, so a release can still be located.
        return touch ? touch->position : input.LastPrimaryTouchPosition();
    }
    if (const engine::PointerState* mouse = Mouse()) return mouse->position;
    return {0, 0};
}
