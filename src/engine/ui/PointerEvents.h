#pragma once
#include "engine/core/Math.h"

namespace engine {

class SceneObject;
class ScreenCamera;

// What a UI handler learns of a pointer. Positions are screen pixels from the bottom-left.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0, 0};
    // Movement since the last frame.
    Vec2 delta{0, 0};
    Vec2 pressPosition{0, 0};
    Vec2 scrollDelta{0, 0};
    // The top-most element under the pointer.
    SceneObject* hit = nullptr;
    // The element that took the press, and the one being dragged.
    SceneObject* press = nullptr;
    SceneObject* drag = nullptr;
    // The camera the pressed element's canvas is reached through (null for screen canvases).
    const ScreenCamera* pressCamera = nullptr;
    bool dragging = false;
    // A release over the pressed element clicks it while this holds; a drag clears it.
    bool eligibleForClick = false;
    // Handlers of a potential drag may clear this so the drag starts with the first movement.
    bool useDragThreshold = true;
};

// Pointer handlers are interfaces of components. The event system finds the nearest object up
// from the hit element with an enabled component that handles the event and calls every such
// component on that object.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& e) = 0;
};

// The element that took the press, when the pointer lifts (wherever it is then).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& e) = 0;
};

// Pressed and released over the same element without dragging it.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& e) = 0;
};

// The press found a drag handler; it may stop motion or turn the threshold off.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEvent& e) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& e) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEvent& e) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& e) = 0;
};

// The wheel turned over the element.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEvent& e) = 0;
};

}  // namespace engine
