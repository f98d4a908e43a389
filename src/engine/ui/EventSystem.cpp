/*
 * Sends pointer, scroll and text input to UI objects and keeps their layouts up to date.
 * FrameStart fits the canvases and rebuilds changed layouts, then turns each pointer's state into
 * presses, drags, releases and scrolls aimed at the topmost graphic under it; Render repeats the
 * layout pass for what changed since. A Track per pointer carries the pressed and dragged objects
 * from press to release. Canvases, layout components and touch pads are held as bare pointers, so
 * they have to be removed before they are destroyed.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "engine/scene/HierarchyVersion.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiContentFitter.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiLayoutGroup.h"
#include "engine/ui/UiMask.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSelectable.h"
#include "engine/ui/UiTextField.h"
#include "engine/ui/UiTouchPad.h"

namespace engine {

namespace {

// A layout component's settings as last laid out, so that fields set on it directly are seen.
using Settings = std::array<float, 12>;
// Keyed by address, so RemoveLayout has to erase the entry; otherwise a new component at the same
// address would be compared with the settings of the old one.
std::unordered_map<const Component*, Settings>& LastSettings() {
    static std::unordered_map<const Component*, Settings> settings;
    return settings;
}
// Turns everything into floats so that both kinds of component compare as one array; unused slots
// are 0. A new layout field has to be listed here, or setting it directly goes unnoticed. Other
// component types give all zeros and so never look changed.
Settings SettingsOf(const Component* c) {
    if (const auto* g = dynamic_cast<const UiLayoutGroup*>(c)) {
        return {static_cast<float>(g->padding.left), static_cast<float>(g->padding.right),
                static_cast<float>(g->padding.top), static_cast<float>(g->padding.bottom), g->spacing,
                static_cast<float>(g->childAlignment), static_cast<float>(g->reverseArrangement),
                static_cast<float>(g->childControlWidth), static_cast<float>(g->childControlHeight),
                static_cast<float>(g->childForceExpandWidth), static_cast<float>(g->childForceExpandHeight), 0};
    }
    if (const auto* f = dynamic_cast<const UiContentFitter*>(c)) {
        return {static_cast<float>(f->horizontalFit), static_cast<float>(f->verticalFit)};
    }
    return {};
}


const ScreenCamera* CameraOf(const SceneObject* obj) {
    const UiRect* rect = obj ? obj->GetComponent<UiRect>() : nullptr;
    return rect ? rect->EventCamera() : nullptr;
}

// Collects the raycast targets hit at `point` under `obj`, in draw order.
void Walk(SceneObject& obj, bool allowed, bool clipped, const ScreenCamera* camera, Vec2 point, bool top,
          std::vector<UiHit>& out) {
    // An inactive object hides its whole subtree from the pointer.
    if (!obj.ActiveInHierarchy()) return;
    if (!top) {
        // A nested canvas with overrideSorting has its own place in the draw order, so it is left
        // out of its parent's walk. The object the walk starts from is exempt, or such a canvas
        // would reject itself.
        if (const auto* canvas = obj.GetComponent<UiCanvas>();
            canvas && (!canvas->Enabled() || canvas->overrideSorting)) {
            return;
        }
    }
    // With several groups on one object, each has to let raycasts through, while a single one with
    // ignoreParentGroups is enough to cut off the groups above.
    bool own = true;
    bool ignoreParents = false;
    for (const auto& c : obj.Components()) {
        if (const auto* g = dynamic_cast<const UiGroup*>(c.get()); g && g->Enabled()) {
            own = own && g->blocksRaycasts;
            ignoreParents = ignoreParents || g->ignoreParentGroups;
        }
    }
    // A blocked parent does not end the walk, because a group further down may ignore its parents
    // and make its own subtree reachable again.
    allowed = ignoreParents ? own : allowed && own;
    if (allowed && !clipped) {
        for (const auto& c : obj.Components()) {
            auto* graphic = dynamic_cast<UiGraphic*>(c.get());
            if (graphic && graphic->Enabled() && graphic->Raycast(point, camera)) out.push_back({&obj, graphic});
        }
    }
    // Comes after the object's own graphics, so a mask clips its children but not itself. Once
    // set, clipped stays set for everything below, and a mask without a rect clips all its
    // children.
    if (const auto* mask = obj.GetComponent<UiMask>(); mask && mask->Enabled()) {
        const auto* rect = obj.GetComponent<UiRect>();
        if (!rect || !rect->ContainsScreenPoint(point, camera)) clipped = true;
    }
    // Parents are collected before children and siblings in order, so a later hit is drawn over an
    // earlier one.
    for (const auto& child : obj.Children()) Walk(*child, allowed, clipped, camera, point, false, out);
}

}  // namespace

EventSystem::EventSystem() { InputSystem::Get(); }

EventSystem::~EventSystem() = default;

EventSystem& EventSystem::Get() { return Runtime::Current().GetOrCreateSystem<EventSystem>(kOrder); }

// Unlike Get, this does not create the system, and it returns null when there is no current
// runtime, so callers have to check.
EventSystem* EventSystem::Find() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->FindSystem<EventSystem>() : nullptr;
}

void EventSystem::AddCanvas(UiCanvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}
void EventSystem::RemoveCanvas(UiCanvas* canvas) { std::erase(canvases_, canvas); }
// Marks the layout dirty even when the controller was already listed.
void EventSystem::AddLayout(Component* controller) {
    if (std::find(layouts_.begin(), layouts_.end(), controller) == layouts_.end()) layouts_.push_back(controller);
    MarkLayoutDirty(controller->Object());
}
void EventSystem::RemoveLayout(Component* controller) {
    std::erase(layouts_, controller);
    LastSettings().erase(controller);
    MarkLayoutDirty(controller->Object());
    // The parent may have arranged this object according to the removed component, so it is marked
    // as well.
    if (SceneObject* parent = controller->Object().Parent()) MarkLayoutDirty(*parent);
}

// Marks are dropped during a rebuild, which already covers them. The list is searched linearly and
// so kept short: a 33rd distinct object replaces it with a single flag that rebuilds everything.
void EventSystem::MarkLayoutDirty(SceneObject& obj) {
    if (allDirty_ || UiLayout::rebuilding_) return;
    constexpr size_t kMostMarked = 32;
    for (const auto& d : dirty_) {
        if (d.Get() == &obj) return;
    }
    if (dirty_.size() >= kMostMarked) {
        allDirty_ = true;
        dirty_.clear();
        return;
    }
    dirty_.emplace_back(&obj);
}
void EventSystem::AddTouchPad(UiTouchPad* pad) {
    if (std::find(touchPads_.begin(), touchPads_.end(), pad) == touchPads_.end()) touchPads_.push_back(pad);
}
void EventSystem::RemoveTouchPad(UiTouchPad* pad) { std::erase(touchPads_, pad); }

// When two pads share a name, the one registered first is found.
UiTouchPad* EventSystem::FindTouchPad(std::string_view name) const {
    for (UiTouchPad* pad : touchPads_) {
        if (pad->padName == name) return pad;
    }
    return nullptr;
}

void EventSystem::UpdateCanvases() {
    // Fitting a canvas may add or remove others, so the loop runs over a copy and looks each
    // pointer up in the live list before touching it.
    const auto canvases = canvases_;
    for (UiCanvas* c : canvases) {
        if (std::find(canvases_.begin(), canvases_.end(), c) != canvases_.end() && c->FitToScreen()) {
            MarkLayoutDirty(c->Object());
        }
    }
    RebuildLayouts(false);
}

void EventSystem::RebuildAllLayouts() { RebuildLayouts(true); }

namespace {
// An object counts as above itself.
bool IsAtOrAbove(const SceneObject* above, const SceneObject* obj) {
    for (const SceneObject* o = obj; o; o = o->Parent()) {
        if (o == above) return true;
    }
    return false;
}
}  // namespace

void EventSystem::RebuildLayouts(bool all) {
    for (Component* c : layouts_) {
        const Settings now = SettingsOf(c);
        // A component seen for the first time only has its settings recorded, since AddLayout has
        // already marked it.
        auto [it, added] = LastSettings().try_emplace(c, now);
        if (!added && it->second != now) {
            it->second = now;
            MarkLayoutDirty(c->Object());
        }
    }
    // A new parent or sibling order anywhere, or a new font, may move any layout.
    all = all || allDirty_ || HierarchyVersion() != seenHierarchy_ ||
          UiLayout::AllDirtyCount() != seenAllDirty_;
    if (!all && dirty_.empty()) return;
    std::vector<const SceneObject*> marked;
    for (const auto& d : dirty_) {
        if (const SceneObject* o = d.Get()) marked.push_back(o);
    }
    // The state is taken over before any layout runs, so a hierarchy change made while laying out
    // shows up as new in the next pass.
    dirty_.clear();
    allDirty_ = false;
    seenHierarchy_ = HierarchyVersion();
    seenAllDirty_ = UiLayout::AllDirtyCount();
    // Every marked object may have been destroyed since it was marked, which leaves nothing to do.
    if (!all && marked.empty()) return;

    // Held as Ref because laying out one tree may destroy the root of another; the loop below
    // skips those that are gone.
    std::vector<std::pair<int, Ref<UiRect>>> roots;
    for (Component* c : layouts_) {
        auto* rect = c->IsActiveAndEnabled() ? c->GetComponent<UiRect>() : nullptr;
        if (!rect) continue;
        // Several controllers can share one layout root, and each tree needs laying out only once.
        UiRect* root = &UiLayout::LayoutRoot(*rect);
        if (std::any_of(roots.begin(), roots.end(), [root](const auto& r) { return r.second.Get() == root; })) continue;
        int depth = 0;
        for (const SceneObject* o = root->Object().Parent(); o; o = o->Parent()) ++depth;
        roots.emplace_back(depth, root);
    }
    // Outer layouts first: they may resize the inner ones.
    std::stable_sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // What the layouts change while they are laid out is already laid out with them: a tree is
    // laid out whole, and a root's own fitter changes nothing above it.
    UiLayout::rebuilding_ = true;
    for (auto& [depth, ref] : roots) {
        UiRect* r = ref.Get();
        if (!r) continue;
        // A change inside a tree, or above it (a parent's new size), moves it; one beside it does not.
        const SceneObject* root = &r->Object();
        const bool moved = all || std::any_of(marked.begin(), marked.end(), [root](const SceneObject* m) {
                               return IsAtOrAbove(root, m) || IsAtOrAbove(m, root);
                           });
        if (!moved) continue;
        UiLayout::ForceRebuildLayoutImmediate(*r);
        ++layoutsRebuilt_;
    }
    // Until this is cleared, MarkLayoutDirty ignores every change.
    UiLayout::rebuilding_ = false;
}

// Gives the sorting roots from back to front. Overlay canvases come after all others whatever
// their order: a camera canvas of order 100 is still behind an overlay of order 0. The stable sort
// leaves ties in the order of registration.
std::vector<const UiCanvas*> EventSystem::DrawOrder() const {
    std::vector<const UiCanvas*> roots;
    for (const UiCanvas* c : canvases_) {
        if (c->IsActiveAndEnabled() && c->IsSortingRoot()) roots.push_back(c);
    }
    auto tier = [](const UiCanvas* c) { return c->RootCanvas()->mode == CanvasMode::Overlay ? 1 : 0; };
    std::stable_sort(roots.begin(), roots.end(), [&](const UiCanvas* a, const UiCanvas* b) {
        if (tier(a) != tier(b)) return tier(a) < tier(b);
        return a->EffectiveSortingOrder() < b->EffectiveSortingOrder();
    });
    return roots;
}

std::vector<UiHit> EventSystem::RaycastAll(Vec2 screen) const {
    std::vector<UiHit> drawn;
    for (const UiCanvas* root : DrawOrder()) {
        // A sorting root may sit below other objects, so the walk starts with the state of the
        // groups above it. Masks above it do not count, as clipped starts out false.
        const GroupState above = root->Object().Parent() ? UiGroup::StateOf(*root->Object().Parent()) : GroupState{};
        Walk(root->Object(), above.blocksRaycasts, false, root->EventCamera(), screen, true, drawn);
    }
    // Collected from back to front, returned with the topmost first, which Raycast relies on.
    std::reverse(drawn.begin(), drawn.end());
    return drawn;
}

SceneObject* EventSystem::Raycast(Vec2 screen) const {
    const auto hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front().object;
}

// An unknown pointer id counts as not over the UI.
bool EventSystem::IsPointerOverUi(int pointerId) const {
    const PointerState* p = InputSystem::Get().FindPointer(pointerId);
    return p && Raycast(p->position) != nullptr;
}

// Text goes to the object selected by the last press, and is dropped unless that has an active,
// enabled text field.
void EventSystem::SendText(std::string_view text) {
    SceneObject* obj = selected_.Get();
    if (auto* field = obj ? obj->GetComponent<UiTextField>() : nullptr; field && field->IsActiveAndEnabled()) {
        field->AppendText(text);
    }
}

void EventSystem::SendSubmit() {
    SceneObject* obj = selected_.Get();
    if (auto* field = obj ? obj->GetComponent<UiTextField>() : nullptr; field && field->IsActiveAndEnabled()) {
        field->Submit();
    }
}

void EventSystem::FrameStart() {
    // Layouts come first, so the raycasts below test against where things are now.
    UpdateCanvases();
    // A copy, so that handlers run from ProcessPointer cannot disturb the loop.
    const std::vector<PointerState> pointers = InputSystem::Get().Pointers();
    // Forgets pointers that no longer exist; no release events are sent for them.
    std::erase_if(tracks_, [&pointers](const auto& entry) {
        return std::none_of(pointers.begin(), pointers.end(),
                            [&entry](const PointerState& p) { return p.id == entry.first; });
    });
    for (const PointerState& p : pointers) ProcessPointer(p);
    pointerEventsDone.Invoke();
}

void EventSystem::Render() { UpdateCanvases(); }

void EventSystem::ProcessPointer(const PointerState& pointer) {
    const bool moving = pointer.delta != Vec2(0, 0);
    const bool scrolling = pointer.scroll != Vec2(0, 0);
    // Leaves before the raycast when nothing happened, so hovering, or holding still, sends no
    // events.
    if (!pointer.downThisFrame && !pointer.upThisFrame && !scrolling && !(pointer.pressed && moving)) return;
    Track& t = tracks_[pointer.id];
    PointerEvent e;
    e.pointerId = pointer.id;
    e.position = pointer.position;
    e.delta = pointer.delta;
    e.scrollDelta = pointer.scroll;
    e.hit = Raycast(pointer.position);
    // A pointer that goes down and up within one frame gets both calls in this order, and so can
    // still click. On the frame of a release no drag is sent, even if the pointer moved.
    if (pointer.downThisFrame) Press(t, e);
    if (pointer.upThisFrame) {
        Release(t, e);
    } else if (pointer.pressed && moving) {
        Drag(t, e);
    }
    if (scrolling) {
        // Release has reset the track by now if the pointer went up, so press and drag are read
        // again and a scroll in that frame sees neither.
        e.press = t.press.Get();
        e.drag = t.drag.Get();
        Execute(FindHandler<IScrollHandler>(e.hit), &IScrollHandler::OnScroll, e);
    }
}

void EventSystem::Press(Track& t, PointerEvent& e) {
    t = Track{};
    t.pressPosition = e.position;
    t.eligibleForClick = true;
    e.pressPosition = e.position;
    e.eligibleForClick = true;
    e.pressCamera = CameraOf(e.hit);
    SceneObject* pressed = FindHandler<IPointerDownHandler>(e.hit);
    e.press = pressed;
    Execute(pressed, &IPointerDownHandler::OnPointerDown, e);
    // An object that handles clicks but not presses still becomes the pressed one, or Release
    // would have nothing to click.
    if (!pressed) pressed = FindHandler<IPointerClickHandler>(e.hit);
    t.press = pressed;
    const bool selectable = pressed && pressed->GetComponent<UiSelectable>();
    // Pressing empty space, or an object without a UiSelectable, clears the selection.
    selected_ = selectable ? pressed : nullptr;
    SceneObject* drag = FindHandler<IDragHandler>(e.hit);
    t.drag = drag;
    if (drag) {
        e.press = pressed;
        e.drag = drag;
        Execute(drag, &IInitializePotentialDragHandler::OnInitializePotentialDrag, e);
        // The handler may change the flag in the event, which lasts only this frame, so the track
        // keeps it for later drags.
        t.useDragThreshold = e.useDragThreshold;
    }
}

void EventSystem::Release(Track& t, PointerEvent& e) {
    SceneObject* press = t.press.Get();
    SceneObject* drag = t.drag.Get();
    e.press = press;
    e.drag = drag;
    e.pressPosition = t.pressPosition;
    e.pressCamera = CameraOf(press ? press : drag);
    e.dragging = t.dragging;
    e.eligibleForClick = t.eligibleForClick;
    Execute(press, &IPointerUpHandler::OnPointerUp, e);
    // Clicks only when the click handler under the pointer is still the pressed object; sliding
    // off before letting go cancels the click. Up comes first, then the click, then the end of the
    // drag.
    if (press && t.eligibleForClick && FindHandler<IPointerClickHandler>(e.hit) == press) {
        Execute(press, &IPointerClickHandler::OnPointerClick, e);
    }
    if (drag && t.dragging) Execute(drag, &IEndDragHandler::OnEndDrag, e);
    t = Track{};
}

void EventSystem::Drag(Track& t, PointerEvent& e) {
    SceneObject* drag = t.drag.Get();
    if (!drag) return;
    e.press = t.press.Get();
    e.drag = drag;
    e.pressPosition = t.pressPosition;
    e.pressCamera = CameraOf(e.press ? e.press : drag);
    e.eligibleForClick = t.eligibleForClick;
    e.useDragThreshold = t.useDragThreshold;
    const Vec2 moved = e.position - t.pressPosition;
    // Compares squared lengths, which avoids a square root. With a threshold of 10, a move of (6,
    // 8) gives 100 against 100 and starts the drag.
    if (!t.dragging && (!t.useDragThreshold || glm::dot(moved, moved) >= dragThreshold * dragThreshold)) {
        e.dragging = true;
        Execute(drag, &IBeginDragHandler::OnBeginDrag, e);
        t.dragging = true;
    }
    if (!t.dragging) return;
    e.dragging = true;
    // When the pressed and dragged objects are the same, the press survives, so a release over it
    // can still click, with dragging set in the event.
    if (SceneObject* press = t.press.Get(); press != drag) {
        // Dragging something else than the pressed element (a list under a button) ends the press.
        e.eligibleForClick = false;
        Execute(press, &IPointerUpHandler::OnPointerUp, e);
        t.press = nullptr;
        t.eligibleForClick = false;
        e.press = nullptr;
    }
    Execute(drag, &IDragHandler::OnDrag, e);
}

}  // namespace engine
