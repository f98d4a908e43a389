#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

// Lets a quick, still tap on an overlay reach the element under it: the click goes to the first
// element hit below the overlay (to the nearest click handler up from it).
class ForwardClick : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // Longest press, in seconds, that still counts as a tap.
    float clickThreshold = 0.3f;

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

    static void Describe(engine::Fields<ForwardClick>& f);

private:
    float _pointerDownTime = 0;
    engine::Vec2 _pointerDownPosition{0, 0};
};
