#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/UiLayout.h"

namespace engine {

// Overrides the layout sizes of its rect (negative values leave a size to the others), or takes
// the rect out of its parent's layout.
class UiLayoutElement : public Component, public ILayoutSource {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    int layoutPriority = 1;

    float MinSize(int axis) const override { return axis == 0 ? minWidth : minHeight; }
    float PreferredSize(int axis) const override { return axis == 0 ? preferredWidth : preferredHeight; }
    float FlexibleSize(int axis) const override { return axis == 0 ? flexibleWidth : flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<UiLayoutElement>& f);
};

}  // namespace engine
