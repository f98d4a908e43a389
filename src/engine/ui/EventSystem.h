#pragma once
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Relay.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Component;
class SceneObject;
class UiCanvas;
class UiGraphic;
class UiTouchPad;

// One element under a point.
struct UiHit {
    SceneObject* object = nullptr;
    UiGraphic* graphic = nullptr;
};

// Turns the input system's pointers into UI events, keeps the canvases fitted to the screen and
// their layouts up to date. Each frame, after the input system: fit and lay out, then per pointer
// press, release, click, drag and scroll on the top-most element under it. Canvases are drawn
// (and hit) in order: camera and world ones, then overlays, each by sorting order, then within a
// canvas parents before children and siblings in order; the last drawn is on top. A group that
// does not block raycasts lets the pointer through everything under it; a mask clips hits on its
// descendants to its rect.
class EventSystem : public RuntimeSystem {
public:
    static constexpr int kOrder = -100;

    EventSystem();
    ~EventSystem() override;
    // The current runtime's event system, made on first use.
    static EventSystem& Get();
    // The event system if there is one (for teardown paths that must not make one).
    static EventSystem* Find();

    // How far (pixels) a pressed pointer moves before a drag starts.
    float dragThreshold = 10;

    void FrameStart() override;
    void Render() override;

    // The canvases that sort by themselves, in the order they are drawn (the last on top).
    std::vector<const UiCanvas*> DrawOrder() const;
    // Every element hit at a screen point, top-most first.
    std::vector<UiHit> RaycastAll(Vec2 screen) const;
    // The top-most element hit, or null.
    SceneObject* Raycast(Vec2 screen) const;
    // True when a UI element is under the pointer.
    bool IsPointerOverUi(int pointerId = kMousePointer) const;

    // The last pressed selectable element (a text field there takes typed text); null when none.
    SceneObject* Selected() const { return selected_.Get(); }
    void SetSelected(SceneObject* obj) { selected_ = obj; }
    // Typed text and the enter key, for the selected text field.
    void SendText(std::string_view text);
    void SendSubmit();

    // The enabled touchpad of that name, or null.
    UiTouchPad* FindTouchPad(std::string_view name) const;
    // Raised after each frame's pointer events.
    Relay<> pointerEventsDone;

    // Fits the root canvases to the screen and lays out the layouts marked since the last pass.
    void UpdateCanvases();
    // Lays out every layout, changed or not (what each pass did before layouts were marked).
    void RebuildAllLayouts();
    // The layouts around this object are laid out at the next pass (UiLayout::MarkDirty).
    void MarkLayoutDirty(SceneObject& obj);
    // How many layout trees the passes have laid out so far.
    uint64_t LayoutsRebuilt() const { return layoutsRebuilt_; }

    // The nearest object from `from` up with an enabled component of handler type H (an interface
    // of PointerEvents.h), or null; a click passed on through an overlay goes to this.
    template <class H>
    static SceneObject* FindHandler(SceneObject* from) {
        for (SceneObject* o = from; o; o = o->Parent()) {
            for (const auto& c : o->Components()) {
                if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) return o;
            }
        }
        return nullptr;
    }
    // Calls the handler on every enabled component of type H on the object; false when none.
    template <class H>
    static bool Execute(SceneObject* obj, void (H::*method)(PointerEvent&), PointerEvent& e) {
        if (!obj) return false;
        std::vector<Ref<Component>> handlers;
        for (const auto& c : obj->Components()) {
            if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) handlers.emplace_back(c.get());
        }
        for (auto& ref : handlers) {
            if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) (dynamic_cast<H*>(c)->*method)(e);
        }
        return !handlers.empty();
    }

    // Registration by the UI components themselves.
    void AddCanvas(UiCanvas* canvas);
    void RemoveCanvas(UiCanvas* canvas);
    void AddLayout(Component* controller);
    void RemoveLayout(Component* controller);
    void AddTouchPad(UiTouchPad* pad);
    void RemoveTouchPad(UiTouchPad* pad);

private:
    // What a pointer holds between frames.
    struct Track {
        Ref<SceneObject> press;
        Ref<SceneObject> drag;
        Vec2 pressPosition{0, 0};
        bool dragging = false;
        bool eligibleForClick = false;
        bool useDragThreshold = true;
    };
    void ProcessPointer(const PointerState& pointer);
    void Press(Track& t, PointerEvent& e);
    void Release(Track& t, PointerEvent& e);
    void Drag(Track& t, PointerEvent& e);
    void RebuildLayouts(bool all);

    std::vector<UiCanvas*> canvases_;
    std::vector<Component*> layouts_;
    std::vector<UiTouchPad*> touchPads_;
    std::unordered_map<int, Track> tracks_;
    Ref<SceneObject> selected_;
    // Objects changed since the last layout pass; past a few, every layout is laid out.
    std::vector<Ref<SceneObject>> dirty_;
    bool allDirty_ = true;
    uint64_t seenHierarchy_ = 0;
    uint64_t seenAllDirty_ = 0;
    uint64_t layoutsRebuilt_ = 0;
};

}  // namespace engine
