/*
 * While enabled, it is registered with the event system as a layout; SetLayout then resizes its
 * own rect along one axis to the minimum or preferred size UiLayout reports.
 */
#include "engine/ui/UiContentFitter.h"

#include "engine/content/Fields.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRect.h"

namespace engine {

ENGINE_REGISTER(UiContentFitter);

void UiContentFitter::Describe(Fields<UiContentFitter>& f) {
    f("horizontalFit", &UiContentFitter::horizontalFit)("verticalFit", &UiContentFitter::verticalFit);
}

void UiContentFitter::OnEnable() { EventSystem::Get().AddLayout(this); }

void UiContentFitter::OnDisable() {
    if (EventSystem* events = EventSystem::Find()) events->RemoveLayout(this);
}

void UiContentFitter::SetLayout(int axis) {
    const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    auto* rect = GetComponent<UiRect>();
    if (fit == FitMode::Unconstrained || !rect) return;
    const float size = fit == FitMode::MinSize ? UiLayout::MinSize(*rect, axis) : UiLayout::PreferredSize(*rect, axis);
    // Writing only on a difference leaves a rect that already fits untouched when layouts run
    // again.
    if (rect->Size()[axis] != size) rect->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine
