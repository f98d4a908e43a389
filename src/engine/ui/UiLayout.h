#pragma once
#include <cstdint>

namespace engine {

class SceneObject;
class UiRect;

// Reports the sizes a layout should give its rect: texts, layout groups and layout elements.
class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    // Works out its sizes along an axis (0 x, 1 y); the children's are already worked out.
    virtual void CalculateLayout(int /*axis*/) {}
    // A negative size means no opinion.
    virtual float MinSize(int /*axis*/) const { return -1; }
    virtual float PreferredSize(int /*axis*/) const { return -1; }
    virtual float FlexibleSize(int /*axis*/) const { return -1; }
    // Among the sources on one object, the highest priority with an opinion decides.
    virtual int LayoutPriority() const { return 0; }
};

// Sets sizes and positions along an axis: a layout group its children's, a fitter its own.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayout(int axis) = 0;
    // Fitters control their own rect and go before the groups on the same object.
    virtual bool ControlsSelf() const { return false; }
};

// Layout sizes and rebuilds. The event system lays out, before the pointer is handled and again
// before the frame is drawn, the layouts that something has changed around since its last pass:
// a rect's anchors, pivot or size, a text, a rect made, activated, deactivated or moved to
// another parent or place among its siblings, a layout component turned on or off, the screen's
// size or the font; a layout group's or fitter's own settings (spacing, padding, alignment, fit)
// are compared at each pass. Other fields set directly (an element's sizes, a text's font size)
// after the element is on screen need MarkDirty; code that adds elements and needs their places
// at once forces a rebuild.
class UiLayout {
public:
    // The layouts around this object (its own, those above it and those below) are laid out at
    // the next pass.
    static void MarkDirty(SceneObject& obj);
    // Every layout is laid out at the next pass (a new font measures every text differently).
    static void MarkAllDirty();
    static uint64_t AllDirtyCount() { return allDirty_; }
    // True while the event system lays out: what layouts change then is their own doing.
    static bool Rebuilding() { return rebuilding_; }

    static float MinSize(const UiRect& rect, int axis);
    static float PreferredSize(const UiRect& rect, int axis);
    static float FlexibleSize(const UiRect& rect, int axis);
    // Lays out the tree under the rect now: widths (children first, then the controllers), then
    // heights, which may depend on the widths.
    static void ForceRebuildLayoutImmediate(UiRect& rect);
    // Where a rebuild for this rect starts: the topmost rect up a chain of layout groups.
    static UiRect& LayoutRoot(UiRect& rect);

private:
    friend class EventSystem;
    static inline uint64_t allDirty_ = 0;
    static inline bool rebuilding_ = false;
};

}  // namespace engine
