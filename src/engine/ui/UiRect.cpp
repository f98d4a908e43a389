/*
 * Keeps a UI rectangle and its object's transform in step. The setters first call Absorb, which
 * turns a move made directly on the transform, or a new parent, into anchored position; they then
 * store the new value and call Apply, which writes the pivot's local position back. written_ and
 * writtenParent_ record the last known placement, which is how Absorb tells an outside change.
 * Sizes are not stored: Size works them out through the chain of parent rects at each call.
 */
#include "engine/ui/UiRect.h"

#include <cmath>

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScreenCamera.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiLayoutGroup.h"

namespace engine {

ENGINE_REGISTER(UiRect);

void UiRect::Describe(Fields<UiRect>& f) {
    f.Property<Vec2>(
        "anchorMin", [](const UiRect& r) { return r.AnchorMin(); }, [](UiRect& r, Vec2 v) { r.SetAnchorMin(v); });
    f.Property<Vec2>(
        "anchorMax", [](const UiRect& r) { return r.AnchorMax(); }, [](UiRect& r, Vec2 v) { r.SetAnchorMax(v); });
    f.Property<Vec2>(
        "pivot", [](const UiRect& r) { return r.Pivot(); }, [](UiRect& r, Vec2 v) { r.SetPivot(v); });
    f.Property<Vec2>(
        "anchoredPosition", [](const UiRect& r) { return r.AnchoredPosition(); },
        [](UiRect& r, Vec2 v) { r.SetAnchoredPosition(v); });
    f.Property<Vec2>(
        "sizeDelta", [](const UiRect& r) { return r.SizeDelta(); }, [](UiRect& r, Vec2 v) { r.SetSizeDelta(v); });
}

namespace {
// Absorb compares this id with the one last recorded; 0 stands for no parent.
uint64_t ParentId(const SceneObject& obj) { return obj.Parent() ? obj.Parent()->Id() : 0; }
}  // namespace

// A new version makes every rect look up its parent's rect again in ParentRect, so a cached null
// does not hide a rect added later.
UiRect::UiRect() { ++rectsVersion_; }

// Without this, children could go on using a cached pointer to the destroyed rect.
UiRect::~UiRect() { ++rectsVersion_; }

UiRect* UiRect::ParentRect() const {
    const SceneObject* parent = Object().Parent();
    // A parent without a rect is cached as null too, so the component search is not repeated on
    // each call.
    if (parent != parentRectOf_ || parentRectVersion_ != rectsVersion_) {
        parentRect_ = parent ? parent->GetComponent<UiRect>() : nullptr;
        parentRectOf_ = parent;
        parentRectVersion_ = rectsVersion_;
    }
    return parentRect_;
}

UiCanvas* UiRect::Canvas() const {
    for (SceneObject* o = &Object(); o; o = o->Parent()) {
        if (auto* c = o->GetComponent<UiCanvas>(); c && c->Enabled()) return c;
    }
    return nullptr;
}

const ScreenCamera* UiRect::EventCamera() const {
    const UiCanvas* canvas = Canvas();
    const UiCanvas* root = canvas ? canvas->RootCanvas() : nullptr;
    return root ? root->EventCamera() : nullptr;
}

Vec2 UiRect::AnchorReference() const {
    const UiRect* parent = ParentRect();
    if (!parent) return Vec2(0, 0);
    const Rect pr = parent->GetRect();
    // The pivot picks a point between the anchors. For a parent 200 wide with a centred pivot,
    // Min().x is -100; anchors 0 to 0.5 with pivot 0.5 give the fraction 0.25, so the reference x
    // is -100 + 50 = -50.
    return pr.Min() + pr.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void UiRect::Absorb() const {
    if (!hasWritten_) return;
    const Vec3 local = GetTransform().LocalPosition();
    const uint64_t parent = ParentId(Object());
    // Under a new parent the old offset means nothing, so the anchored position is worked out
    // afresh from where the transform now stands. Under the same parent only the distance moved
    // since the last write is added.
    if (parent != writtenParent_) {
        anchoredPosition_ = Vec2(local) - AnchorReference();
    } else if (local != written_) {
        anchoredPosition_ += Vec2(local - written_);
    } else {
        return;
    }
    written_ = local;
    writtenParent_ = parent;
}

void UiRect::Apply(bool children) {
    // Must come before the write below, which would otherwise overwrite a move made directly on
    // the transform.
    Absorb();
    Transform& t = GetTransform();
    const Vec2 p = AnchorReference() + anchoredPosition_;
    Vec3 local = t.LocalPosition();
    // Only x and y come from the anchors; the transform keeps its own z.
    local.x = p.x;
    local.y = p.y;
    if (local != t.LocalPosition()) t.SetLocalPosition(local);
    written_ = local;
    writtenParent_ = ParentId(Object());
    hasWritten_ = true;
    if (!children) return;
    // The walk stops at a child without a rect, so rects below such a child are not placed from
    // here.
    for (const auto& child : Object().Children()) {
        if (auto* r = child->GetComponent<UiRect>()) r->Apply(true);
    }
}

void UiRect::Refresh() { Apply(true); }

void UiRect::OnEnable() {
    UiLayout::MarkDirty(Object());
    // With no parent rect the anchor reference is (0, 0), so local x and y serve as the anchored
    // position unchanged. A rect written before goes on to Apply instead.
    if (!hasWritten_ && !ParentRect()) {
        // A rect with nothing above to anchor to starts where its object already is.
        written_ = GetTransform().LocalPosition();
        writtenParent_ = ParentId(Object());
        anchoredPosition_ = Vec2(written_);
        hasWritten_ = true;
        return;
    }
    Apply(false);
}

void UiRect::OnDisable() {
    // The layout the rect leaves is its parent's.
    UiLayout::MarkDirty(Object());
    if (SceneObject* parent = Object().Parent()) UiLayout::MarkDirty(*parent);
}

void UiRect::ApplyShape(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta) {
    const bool changed =
        anchorMin != anchorMin_ || anchorMax != anchorMax_ || pivot != pivot_ || sizeDelta != sizeDelta_;
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    pivot_ = pivot;
    sizeDelta_ = sizeDelta;
    // Children are placed again too, since their anchor references depend on this rect's size and
    // pivot.
    Apply(true);
    if (changed) UiLayout::MarkDirty(Object());
}

Vec2 UiRect::AnchoredPosition() const {
    Absorb();
    return anchoredPosition_;
}

void UiRect::SetAnchorMin(Vec2 v) {
    // Absorb has to run while the old anchors are still set, because after a change of parent it
    // measures from them. ApplyShape replaces them before its own Absorb runs.
    Absorb();
    ApplyShape(v, anchorMax_, pivot_, sizeDelta_);
}

void UiRect::SetAnchorMax(Vec2 v) {
    Absorb();
    ApplyShape(anchorMin_, v, pivot_, sizeDelta_);
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    Absorb();
    ApplyShape(min, max, pivot_, sizeDelta_);
}

void UiRect::SetPivot(Vec2 v) {
    Absorb();
    ApplyShape(anchorMin_, anchorMax_, v, sizeDelta_);
}

void UiRect::SetAnchoredPosition(Vec2 v) {
    Absorb();
    const bool changed = v != anchoredPosition_;
    anchoredPosition_ = v;
    // A move changes neither size nor pivot, so the children's local positions still hold.
    Apply(false);
    // A layout group places its children itself: one moved by hand goes back at the next pass.
    if (changed && !UiLayout::Rebuilding()) {
        if (const UiRect* parent = ParentRect()) {
            if (const auto* group = parent->GetComponent<UiLayoutGroup>(); group && group->IsActiveAndEnabled()) {
                UiLayout::MarkDirty(Object());
            }
        }
    }
}

void UiRect::SetSizeDelta(Vec2 v) {
    Absorb();
    ApplyShape(anchorMin_, anchorMax_, pivot_, v);
}

Vec2 UiRect::OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }

Vec2 UiRect::OffsetMax() const { return AnchoredPosition() + sizeDelta_ * (Vec2(1, 1) - pivot_); }

void UiRect::SetOffsetMin(Vec2 v) {
    Absorb();
    const Vec2 offset = v - OffsetMin();
    // Moves the pivot just enough to leave the upper-right corner in place. With size 100, pivot
    // 0.5 and position 0, raising the minimum from -50 to -30 gives an offset of 20, position 10
    // and size 80, so the maximum stays at 10 + 40 = 50.
    anchoredPosition_ += offset * (Vec2(1, 1) - pivot_);
    ApplyShape(anchorMin_, anchorMax_, pivot_, sizeDelta_ - offset);
}

void UiRect::SetOffsetMax(Vec2 v) {
    Absorb();
    const Vec2 offset = v - OffsetMax();
    anchoredPosition_ += offset * pivot_;
    ApplyShape(anchorMin_, anchorMax_, pivot_, sizeDelta_ + offset);
}

Vec2 UiRect::Size() const {
    const UiRect* parent = ParentRect();
    // Without a parent rect the anchors span nothing and the size is sizeDelta_ alone.
    const Vec2 parentSize = parent ? parent->Size() : Vec2(0, 0);
    return parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect UiRect::GetRect() const {
    const Vec2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void UiRect::SetSizeWithCurrentAnchors(int axis, float size) {
    const UiRect* parent = ParentRect();
    const float parentSize = parent ? parent->Size()[axis] : 0.0f;
    Vec2 delta = sizeDelta_;
    // In a parent 400 wide with anchors 0 to 1, a size of 300 needs a delta of -100.
    delta[axis] = size - parentSize * (anchorMax_[axis] - anchorMin_[axis]);
    SetSizeDelta(delta);
}

void UiRect::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Absorb();
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    Vec2 min = anchorMin_, max = anchorMax_, delta = sizeDelta_;
    min[axis] = anchor;
    max[axis] = anchor;
    delta[axis] = size;
    // The anchored position is the pivot's, not the edge's. For the right edge with inset 10, size
    // 100 and pivot 0.5 it is -10 - 50 = -60, which puts the rect's right side at -10.
    anchoredPosition_[axis] = end ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
    ApplyShape(min, max, pivot_, delta);
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
    const Rect r = GetRect();
    const Transform& t = GetTransform();
    return {t.TransformPoint(Vec3(r.x, r.y, 0)), t.TransformPoint(Vec3(r.x, r.y + r.height, 0)),
            t.TransformPoint(Vec3(r.x + r.width, r.y + r.height, 0)), t.TransformPoint(Vec3(r.x + r.width, r.y, 0))};
}

bool UiRect::ScreenPointToLocalPoint(Vec2 screen, const ScreenCamera* camera, Vec2& local) const {
    // Screen canvases are laid out in screen pixels, so a camera matters only on a world canvas.
    const UiCanvas* canvas = Canvas();
    const UiCanvas* root = canvas ? canvas->RootCanvas() : nullptr;
    if (!root || root->mode != CanvasMode::World) camera = nullptr;
    // Without a camera the ray runs straight along +z from far in front of the canvas, at the
    // screen point's own x and y.
    Vec3 origin(screen.x, screen.y, -10000.0f);
    Vec3 direction(0, 0, 1);
    if (camera) camera->ScreenPointToRay(screen, origin, direction);
    const Transform& t = GetTransform();
    const Vec3 normal = t.Rotation() * kForward;
    const float denom = glm::dot(direction, normal);
    // A ray almost parallel to the plane has no usable crossing, and dividing by denom would blow
    // up.
    if (std::abs(denom) < 1e-6f) return false;
    const float along = glm::dot(t.Position() - origin, normal) / denom;
    // The plane lies behind the ray's start.
    if (along < 0) return false;
    local = Vec2(t.InverseTransformPoint(origin + direction * along));
    return true;
}

bool UiRect::ContainsScreenPoint(Vec2 screen, const ScreenCamera* camera) const {
    Vec2 local;
    return ScreenPointToLocalPoint(screen, camera, local) && GetRect().Contains(local);
}

Vec2 UiRect::WorldToScreenPoint(const ScreenCamera* camera, const Vec3& world) {
    return camera ? Vec2(camera->WorldToScreenPoint(world)) : Vec2(world);
}

}  // namespace engine
