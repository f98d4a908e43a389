#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class UiRect;

// Space kept inside a layout group's edges.
struct UiPadding {
    int left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return static_cast<float>(left + right); }
    float Vertical() const { return static_cast<float>(top + bottom); }
    static void Describe(Fields<UiPadding>& f);
};

// Places its active children in a row or a column, in sibling order, and reports the space they
// need. With child control it sets their sizes from their layout sizes (min, then preferred, then
// shares of the surplus by flexible size); with force expand every child is at least flexible 1.
// Children out of the layout (inactive, or a layout element that ignores layout) are skipped.
class UiLayoutGroup : public Component, public ILayoutSource, public ILayoutController {
public:
    UiPadding padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool reverseArrangement = false;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    bool IsVertical() const { return vertical_; }
    // The children it lays out, in order.
    std::vector<UiRect*> LayoutChildren() const;

    void CalculateLayout(int axis) override;
    void SetLayout(int axis) override;
    float MinSize(int axis) const override { return totalMin_[axis]; }
    float PreferredSize(int axis) const override { return totalPreferred_[axis]; }
    float FlexibleSize(int axis) const override { return totalFlexible_[axis]; }

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<UiLayoutGroup>& f);

protected:
    explicit UiLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    void ChildSizes(const UiRect& child, int axis, float& min, float& preferred, float& flexible) const;
    float StartOffset(int axis, float requiredWithoutPadding) const;

    bool vertical_;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

// A column, top to bottom.
class UiVerticalLayout : public UiLayoutGroup {
public:
    UiVerticalLayout() : UiLayoutGroup(true) {}
};

// A row, left to right.
class UiHorizontalLayout : public UiLayoutGroup {
public:
    UiHorizontalLayout() : UiLayoutGroup(false) {}
};

}  // namespace engine
