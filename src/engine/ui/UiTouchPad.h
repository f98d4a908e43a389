#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Relay.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

// A screen area that turns dragging into look input: its axes are how far the pointer moved over
// it this frame, in canvas units times the sensitivity, and zero on frames it did not move.
// Touchpads are found by name ("Rotate", "PreviewRotate"); with a control path the axes also feed
// an input control each frame.
class UiTouchPad : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IDragHandler,
                   public IInitializePotentialDragHandler {
public:
    std::string padName;
    Vec2 sensitivity{1, 1};
    std::string controlPath;
    // Raised on each press.
    Relay<> pointerDown;

    // The enabled touchpad of that name, or null.
    static UiTouchPad* Find(std::string_view name);

    float Horizontal() const { return Axes().x; }
    float Vertical() const { return Axes().y; }
    Vec2 Axes() const;
    bool IsHeld() const { return held_; }

    void OnPointerDown(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnInitializePotentialDrag(PointerEvent& e) override { e.useDragThreshold = false; }
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<UiTouchPad>& f);

private:
    // After the frame's pointer events: feeds the control.
    void EndOfPointerEvents();

    Vec2 axes_{0, 0};
    int64_t frame_ = -1;
    Vec2 sent_{0, 0};
    bool held_ = false;
};

}  // namespace engine
