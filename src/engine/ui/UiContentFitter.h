#pragma once
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiLayout.h"

namespace engine {

ENGINE_ENUM(FitMode, int, Unconstrained, MinSize, PreferredSize)

// Sizes its own rect to its layout size (its text's, its group's) along each axis it fits.
class UiContentFitter : public Component, public ILayoutController {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout(int axis) override;
    bool ControlsSelf() const override { return true; }

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<UiContentFitter>& f);
};

}  // namespace engine
