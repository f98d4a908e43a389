#pragma once
#include <array>
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class ScreenCamera;
class UiCanvas;

// The rectangle of a UI element, placed in its parent's rectangle by anchors (fractions of the
// parent), a pivot (a fraction of its own size), the pivot's offset from the anchors and the size
// beyond the anchors' span. The object's transform carries the result (the pivot's local
// position), plus rotation and scale; moving the transform directly moves the anchored position.
//
// Changes that can move a layout (the anchors, pivot and size here, activation, a new parent)
// mark the layouts around the rect for the event system's next pass (UiLayout::MarkDirty).
class UiRect : public Component {
public:
    UiRect();
    ~UiRect() override;
    enum class Edge { Left, Right, Bottom, Top };

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const;
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);

    // The lower-left and upper-right corners relative to the anchors.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    // The rectangle in its own space (the pivot at the origin).
    Rect GetRect() const;
    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    // Makes the size along an axis (0 = x, 1 = y) this, whatever the anchors span.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Anchors to one parent edge, `inset` in from it, with this size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // World corners: lower-left, upper-left, upper-right, lower-right.
    std::array<Vec3, 4> WorldCorners() const;
    // The rect of a parent object, if it has one (kept until the parent or the rects change).
    UiRect* ParentRect() const;
    // The nearest enabled canvas at or above this object.
    UiCanvas* Canvas() const;
    // The camera screen points reach this rect through: a world canvas's camera, else none (screen
    // canvases are laid out in screen pixels).
    const ScreenCamera* EventCamera() const;

    // The point of this rect's plane under a screen point, in its own space. A camera given for a
    // rect on a screen canvas is not needed and is not used. False when the plane is edge-on.
    bool ScreenPointToLocalPoint(Vec2 screen, const ScreenCamera* camera, Vec2& local) const;
    bool ScreenPointToLocalPoint(Vec2 screen, Vec2& local) const {
        return ScreenPointToLocalPoint(screen, EventCamera(), local);
    }
    bool ContainsScreenPoint(Vec2 screen, const ScreenCamera* camera) const;
    bool ContainsScreenPoint(Vec2 screen) const { return ContainsScreenPoint(screen, EventCamera()); }
    // The point's screen position through the camera, or its x and y without one (screen canvases).
    static Vec2 WorldToScreenPoint(const ScreenCamera* camera, const Vec3& world);

    // Places the transform from the anchors again, and the children after it. Changes through the
    // setters do this themselves; the layout and the canvases call it after moving things above.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<UiRect>& f);

private:
    friend class UiCanvas;
    // The anchor reference point in the parent's space, where the anchored position starts.
    Vec2 AnchorReference() const;
    // Takes in a move of the transform (or a new parent) made behind the rect's back.
    void Absorb() const;
    void Apply(bool children);
    // Applies a change of anchors, pivot or size, and marks the layouts when anything changed.
    void ApplyShape(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    mutable Vec2 anchoredPosition_{0, 0};
    Vec2 sizeDelta_{100, 100};
    mutable Vec3 written_{0, 0, 0};
    mutable uint64_t writtenParent_ = 0;
    mutable bool hasWritten_ = false;
    // The parent's rect as last found, for the parent object and the count of rects then.
    mutable UiRect* parentRect_ = nullptr;
    mutable const SceneObject* parentRectOf_ = nullptr;
    mutable uint64_t parentRectVersion_ = 0;
    // Made and destroyed rects: a parent's rect found before is found again after any change.
    static inline uint64_t rectsVersion_ = 1;
};

}  // namespace engine
