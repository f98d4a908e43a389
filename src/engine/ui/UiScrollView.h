#pragma once
#include "engine/content/SceneEvent.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Rect.h"

namespace engine {

class UiRect;

// Unrestricted content moves freely; elastic content springs back into the view; clamped content
// stops at the view's edges.
ENGINE_ENUM(ScrollMovement, int, Unrestricted, Elastic, Clamped)

// A viewport onto larger content (a child of the viewport): drags and the wheel move the content,
// which keeps gliding with its velocity after a drag (inertia) and is held to the view by the
// movement type. Normalised positions run 0 to 1: left to right, bottom to top.
class UiScrollView : public Component,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
public:
    Ref<UiRect> content;
    // The visible area; its own rect when unset.
    Ref<UiRect> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    // The share of velocity kept after one second.
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    // Raised with the normalised position whenever the content moved.
    SceneEvent<Vec2> onValueChanged;

    // Content units per second.
    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = Vec2(0, 0); }
    bool IsDragging() const { return dragging_; }

    Vec2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vec2 p);
    float HorizontalNormalizedPosition() const;
    float VerticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOn(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOn(value, 1); }

    UiRect* ViewRect() const;
    // The view and the content's bounds, both in the view's space.
    Rect ViewBounds() const;
    Rect ContentBounds() const;

    void OnInitializePotentialDrag(PointerEvent& e) override;
    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEndDrag(PointerEvent& e) override;
    void OnScroll(PointerEvent& e) override;
    void OnLateUpdate() override;
    void OnDisable() override;
    static void Describe(Fields<UiScrollView>& f);

private:
    void SetNormalizedPositionOn(float value, int axis);
    // How far the content must move (after moving by delta) to come back inside the view.
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 position);
    void NotifyIfMoved();

    Vec2 velocity_{0, 0};
    Vec2 pointerStart_{0, 0};
    Vec2 contentStart_{0, 0};
    Vec2 previousPosition_{0, 0};
    Rect previousView_{};
    Rect previousContent_{};
    bool dragging_ = false;
    bool scrolling_ = false;
};

}  // namespace engine
