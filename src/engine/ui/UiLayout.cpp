/*
 * Settles a rect's layout sizes from its components and runs the layout over a tree. For each
 * axis, Calculate works from the leaves up, so a source can read its children's sizes, and Control
 * then works from the top down, so a child is laid out within the size its parent has just given
 * it. Marking dirty lays out nothing: it passes the object to the event system or raises a
 * counter.
 */
#include "engine/ui/UiLayout.h"

#include <limits>

#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiLayoutGroup.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {

// Negative answers are skipped before the best priority is raised, so a source without an opinion
// does not hide lower ones. If priority 1 says -1 and two sources of priority 0 say 40 and 60, the
// result is 60; with no opinion at all it is 0.
template <class Fn>
float LayoutProperty(const UiRect& rect, Fn property) {
    float value = 0;
    int best = std::numeric_limits<int>::min();
    for (const auto& c : rect.Object().Components()) {
        const auto* source = dynamic_cast<const ILayoutSource*>(c.get());
        if (!source || !c->IsActiveAndEnabled()) continue;
        const int priority = source->LayoutPriority();
        if (priority < best) continue;
        const float v = property(*source);
        if (v < 0) continue;
        if (priority > best) {
            value = v;
            best = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

void Calculate(UiRect& rect, int axis) {
    if (!rect.Object().ActiveInHierarchy()) return;
    for (const auto& child : rect.Object().Children()) {
        if (auto* r = child->GetComponent<UiRect>()) Calculate(*r, axis);
    }
    for (const auto& c : rect.Object().Components()) {
        if (auto* source = dynamic_cast<ILayoutSource*>(c.get()); source && c->IsActiveAndEnabled()) {
            source->CalculateLayout(axis);
        }
    }
}

void Control(UiRect& rect, int axis) {
    if (!rect.Object().ActiveInHierarchy()) return;
    // The first pass takes the controllers of the rect's own size, since a group on the same
    // object divides up that size in the second.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& c : rect.Object().Components()) {
            auto* controller = dynamic_cast<ILayoutController*>(c.get());
            if (controller && c->IsActiveAndEnabled() && controller->ControlsSelf() == (pass == 0)) {
                controller->SetLayout(axis);
            }
        }
    }
    for (const auto& child : rect.Object().Children()) {
        if (auto* r = child->GetComponent<UiRect>()) Control(*r, axis);
    }
}

}  // namespace

void UiLayout::MarkDirty(SceneObject& obj) {
    // With no event system the mark is simply dropped as well.
    if (rebuilding_) return;
    if (EventSystem* events = EventSystem::Find()) events->MarkLayoutDirty(obj);
}

void UiLayout::MarkAllDirty() { ++allDirty_; }

float UiLayout::MinSize(const UiRect& rect, int axis) {
    return LayoutProperty(rect, [axis](const ILayoutSource& s) { return s.MinSize(axis); });
}

float UiLayout::PreferredSize(const UiRect& rect, int axis) {
    const float min = MinSize(rect, axis);
    const float preferred = LayoutProperty(rect, [axis](const ILayoutSource& s) { return s.PreferredSize(axis); });
    // Preferred is at least min: a min of 50 with a preferred of 30 gives 50.
    return preferred > min ? preferred : min;
}

float UiLayout::FlexibleSize(const UiRect& rect, int axis) {
    return LayoutProperty(rect, [axis](const ILayoutSource& s) { return s.FlexibleSize(axis); });
}

void UiLayout::ForceRebuildLayoutImmediate(UiRect& rect) {
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(rect, axis);
        Control(rect, axis);
    }
}

// A parent without an active layout group ends the climb, so a rect outside any group is its own
// root.
UiRect& UiLayout::LayoutRoot(UiRect& rect) {
    UiRect* root = &rect;
    while (UiRect* parent = root->ParentRect()) {
        auto* group = parent->GetComponent<UiLayoutGroup>();
        if (!group || !group->IsActiveAndEnabled()) break;
        root = parent;
    }
    return *root;
}

}  // namespace engine
