#pragma once
#include <string>

#include "engine/core/Relay.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class UiRect;

// An on-screen stick: the pointer's offset from the rect's centre, up to movementRange canvas
// units, read as a vector of length up to 1. It is sent to its input control (the walking action
// binds it) from the press until the lift, which sends zero; the handle follows the pointer.
class UiStick : public Component,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IDragHandler,
                public IInitializePotentialDragHandler {
public:
    float movementRange = 50;
    std::string controlPath = "<Gamepad>/leftStick";
    // The knob moved with the pointer; may be unset.
    Ref<UiRect> handle;
    // Raised on each press.
    Relay<> pointerDown;

    Vec2 Value() const { return value_; }
    bool IsHeld() const { return held_; }

    void OnPointerDown(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnInitializePotentialDrag(PointerEvent& e) override { e.useDragThreshold = false; }
    void OnDisable() override;
    static void Describe(Fields<UiStick>& f);

private:
    void Follow(const PointerEvent& e);
    void Send(Vec2 value);

    Vec2 value_{0, 0};
    bool held_ = false;
};

}  // namespace engine
