/*
 * Creates a badge on the first show and then only toggles it, with _isShow making repeated calls
 * do nothing.
 */
#include "Scripts/UI/Indicators/UIIndicatorBasic.h"

#include "engine/content/Fields.h"
#include "engine/runtime/World.h"

void UIIndicatorBasic::ShowIndicator() {
    if (_isShow) return;
    _isShow = true;
    // The instance survives hiding, so later shows reuse it.
    if (!_indicator && indicatorTemplate) _indicator = engine::Instantiate(indicatorTemplate, &GetTransform());
    if (_indicator) _indicator->SetActive(true);
}

void UIIndicatorBasic::HideIndicator() {
    if (!_isShow) return;
    _isShow = false;
    if (_indicator) _indicator->SetActive(false);
}

void UIIndicatorBasic::Describe(engine::Fields<UIIndicatorBasic>& f) {
    f("indicatorTemplate", &UIIndicatorBasic::indicatorTemplate);
}

ENGINE_REGISTER(UIIndicatorBasic);
