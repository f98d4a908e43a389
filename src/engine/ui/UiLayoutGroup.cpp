/*
 * Measures and places the children of a row or column, one axis at a time. CalculateLayout adds up
 * the children's sizes into per-axis totals, which parents read as this group's own sizes;
 * SetLayout then compares those totals with the rect's actual size to share out the room. It must
 * therefore run after CalculateLayout for the same axis, with the children unchanged between. Both
 * use LayoutChildren and ChildSizes, so they agree on which children count and how large they are.
 */
#include "engine/ui/UiLayoutGroup.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiLayoutElement.h"
#include "engine/ui/UiRect.h"

namespace engine {

ENGINE_REGISTER(UiVerticalLayout);
ENGINE_REGISTER(UiHorizontalLayout);

void UiPadding::Describe(Fields<UiPadding>& f) {
    f("left", &UiPadding::left)("right", &UiPadding::right)("top", &UiPadding::top)("bottom", &UiPadding::bottom);
}

void UiLayoutGroup::Describe(Fields<UiLayoutGroup>& f) {
    f("padding", &UiLayoutGroup::padding)("spacing", &UiLayoutGroup::spacing);
    f("childAlignment", &UiLayoutGroup::childAlignment)("reverseArrangement", &UiLayoutGroup::reverseArrangement);
    f("childControlWidth", &UiLayoutGroup::childControlWidth)("childControlHeight", &UiLayoutGroup::childControlHeight);
    f("childForceExpandWidth", &UiLayoutGroup::childForceExpandWidth);
    f("childForceExpandHeight", &UiLayoutGroup::childForceExpandHeight);
}

void UiLayoutGroup::OnEnable() { EventSystem::Get().AddLayout(this); }

// Takes back the pointer handed over in OnEnable; if there is no event system, there is nothing to
// leave.
void UiLayoutGroup::OnDisable() {
    if (EventSystem* events = EventSystem::Find()) events->RemoveLayout(this);
}

std::vector<UiRect*> UiLayoutGroup::LayoutChildren() const {
    std::vector<UiRect*> out;
    for (const auto& child : Object().Children()) {
        if (!child->ActiveInHierarchy()) continue;
        auto* rect = child->GetComponent<UiRect>();
        if (!rect) continue;
        const auto* element = child->GetComponent<UiLayoutElement>();
        if (element && element->Enabled() && element->ignoreLayout) continue;
        out.push_back(rect);
    }
    // Both measuring and placing see the reversed order, so the last sibling comes first in the
    // row or column.
    if (reverseArrangement) std::reverse(out.begin(), out.end());
    return out;
}

// A child whose size is not controlled counts with its present size as both min and preferred.
// Force expand still makes it flexible, so it gets a larger slot without being resized.
void UiLayoutGroup::ChildSizes(const UiRect& child, int axis, float& min, float& preferred, float& flexible) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (!control) {
        min = child.SizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = UiLayout::MinSize(child, axis);
        preferred = UiLayout::PreferredSize(child, axis);
        flexible = UiLayout::FlexibleSize(child, axis);
    }
    if (expand) flexible = std::max(flexible, 1.0f);
}

// In a column, x runs across and y along; in a row it is the other way round. Along the axis, mins
// of 20 and 30 with spacing 5 and padding 10 total 10 + 25 + 35 - 5 = 65; across, they give 40.
void UiLayoutGroup::CalculateLayout(int axis) {
    const float padding = axis == 0 ? this->padding.Horizontal() : this->padding.Vertical();
    // The axis across the row or column takes the largest child; the one along it the sum.
    const bool across = vertical_ != (axis == 1);
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    const auto children = LayoutChildren();
    for (const UiRect* child : children) {
        float min = 0, preferred = 0, flexible = 0;
        ChildSizes(*child, axis, min, preferred, flexible);
        if (across) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a spacing after each child, one more than there are gaps. An empty group
    // added none and needs its padding alone.
    if (!across && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalMin_[axis] = totalMin;
    // SetLayout divides by preferred minus min, so preferred must not fall below min.
    totalPreferred_[axis] = std::max(totalMin, totalPreferred);
    totalFlexible_[axis] = totalFlexible;
}

// Needs a UiRect on the object, which SetLayout checks first. With 200 available, 100 required,
// paddings of 10 on each side and a fraction of 0.5, the start is 10 + 80 * 0.5 = 50.
float UiLayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    const float required = requiredWithoutPadding + (axis == 0 ? padding.Horizontal() : padding.Vertical());
    const float available = GetComponent<UiRect>()->Size()[axis];
    const float alignment = axis == 0 ? HorizontalFraction(childAlignment) : VerticalFraction(childAlignment);
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + (available - required) * alignment;
}

namespace {
// Anchors the child to the parent's upper-left corner and puts it `pos` in from the left (x) or
// down from the top (y), with this size.
void PlaceChild(UiRect& child, int axis, float pos, float size) {
    // With both anchors at one point, the size delta serves as the size and the position counts
    // from that corner.
    child.SetAnchors(Vec2(0, 1), Vec2(0, 1));
    Vec2 delta = child.SizeDelta();
    delta[axis] = size;
    child.SetSizeDelta(delta);
    Vec2 p = child.AnchoredPosition();
    // The position is that of the pivot, and y points up, so going down is negative. With pos 10,
    // size 40 and pivot 0.5, x becomes 30 and y becomes -30.
    p[axis] = axis == 0 ? pos + size * child.Pivot()[axis] : -pos - size * (1 - child.Pivot()[axis]);
    child.SetAnchoredPosition(p);
}
}  // namespace

void UiLayoutGroup::SetLayout(int axis) {
    const UiRect* own = GetComponent<UiRect>();
    if (!own) return;
    const float size = own->Size()[axis];
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float alignment = axis == 0 ? HorizontalFraction(childAlignment) : VerticalFraction(childAlignment);
    const bool across = vertical_ != (axis == 1);
    const float padding = axis == 0 ? this->padding.Horizontal() : this->padding.Vertical();
    const auto children = LayoutChildren();

    if (across) {
        const float inner = size - padding;
        for (UiRect* child : children) {
            float min = 0, preferred = 0, flexible = 0;
            ChildSizes(*child, axis, min, preferred, flexible);
            // A flexible child fills the inner size; another stops at its preferred size. With
            // inner 180, min 50 and preferred 100, the first gets 180 and the second 100.
            const float required = std::clamp(inner, min, flexible > 0 ? size : preferred);
            const float start = StartOffset(axis, required);
            if (control) {
                PlaceChild(*child, axis, start, required);
            } else {
                const float own = child->SizeDelta()[axis];
                // The child keeps its size and is aligned within its slot: 60 wide in a slot of
                // 180 at fraction 0.5, it moves in by 60.
                PlaceChild(*child, axis, start + (required - own) * alignment, own);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? this->padding.left : this->padding.top);
    float flexibleShare = 0;
    const float surplus = size - totalPreferred_[axis];
    if (surplus > 0) {
        if (totalFlexible_[axis] == 0) {
            // Nobody takes the surplus, so the children are aligned as one block. Padding is taken
            // off because StartOffset adds it again.
            pos = StartOffset(axis, totalPreferred_[axis] - padding);
        } else {
            // A size of 300 against a preferred 200 leaves 100; with a flexible total of 4, each
            // unit is worth 25.
            flexibleShare = surplus / totalFlexible_[axis];
        }
    }
    float minToPreferred = 0;
    if (totalMin_[axis] != totalPreferred_[axis]) {
        // How far the children grow from min (0) to preferred (1): totals of 100 and 200 in a size
        // of 150 give 0.5. Below the total min it stays 0, so children keep their min and run past
        // the edge. Equal totals skip the division.
        minToPreferred = std::clamp((size - totalMin_[axis]) / (totalPreferred_[axis] - totalMin_[axis]), 0.0f, 1.0f);
    }
    for (UiRect* child : children) {
        float min = 0, preferred = 0, flexible = 0;
        ChildSizes(*child, axis, min, preferred, flexible);
        // At 0.5, a child of min 20 and preferred 40 gets 30; the flexible part is added only when
        // there is a surplus.
        const float childSize = min + (preferred - min) * minToPreferred + flexible * flexibleShare;
        if (control) {
            PlaceChild(*child, axis, pos, childSize);
        } else {
            const float own = child->SizeDelta()[axis];
            PlaceChild(*child, axis, pos + (childSize - own) * alignment, own);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children keep to
        // their slots.
        pos += childSize + spacing;
    }
}

}  // namespace engine
