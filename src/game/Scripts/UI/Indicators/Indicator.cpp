/*
 * Applies to one widget what TargetIndicatorManager works out for its target: place, arrow angle,
 * scale, icon and fading. UpdatePositionAndRotation has to run before UpdateVisibility, which
 * reads the on-screen state it stores. Showing or hiding the widget also goes back to the assigned
 * target, so that its outline follows.
 */
#include "Scripts/UI/Indicators/Indicator.h"

#include "Scripts/UI/Indicators/IndicatorTarget.h"
#include "Scripts/UI/Indicators/WorldIndicatorHelper.h"
#include "engine/content/Fields.h"

void Indicator::OnCreate() {
    if (IndicatorButton) IndicatorButton->onClick.AddListener(this, [this] { WorldIndicatorHelper::Focus(this); });
}

void Indicator::AssignTarget(IndicatorTarget* target) { _currentTarget = target; }

void Indicator::UpdatePositionAndRotation(const engine::Vec3& screenPos, const engine::Vec3& eulerAngle,
                                          bool isTargetVisible) {
    GetTransform().SetPosition(engine::Vec3(screenPos.x, screenPos.y, 0));
    _onScreen = isTargetVisible;
    if (onScreenIndicator) onScreenIndicator->SetActive(isTargetVisible);
    if (offScreenIndicator) offScreenIndicator->SetActive(!isTargetVisible);
    if (isTargetVisible) return;
    if (offScreenRotate) offScreenRotate->GetTransform().SetLocalEulerAngles(eulerAngle);
    // This sets the world rotation, after the parent arrow has turned, so the icon stays upright
    // at any arrow angle.
    if (offScreenIcon) offScreenIcon->GetTransform().SetRotation(engine::IdentityQuat());
}

void Indicator::UpdateVisibility(bool isVisible, bool isFade) {
    // Off screen the ring is not swapped for the outline; a blocked target there only gets the
    // faded alpha.
    const bool hidden = isFade && _onScreen;
    // Active state equal to `hidden` means the ring is in the wrong state, so SetActive is called
    // on a change and not every frame.
    if (ring && ring->ActiveSelf() == hidden) ring->SetActive(!hidden);
    if (outline && outline->ActiveSelf() != hidden) outline->SetActive(hidden);
    for (auto& icon : icons) {
        if (icon && icon->Object().ActiveSelf() == hidden) icon->Object().SetActive(!hidden);
    }
    if (!canvasGroup) return;
    canvasGroup->alpha = !isVisible ? 0.0f : (isFade ? kFadedAlpha : 1.0f);
}

void Indicator::SetIcon(const std::string& sprite) {
    if (sprite.empty()) return;
    for (auto& icon : icons) {
        if (icon && icon->sprite != sprite) icon->sprite = sprite;
    }
}

void Indicator::UpdateScale(float scale) { GetTransform().SetLocalScale(engine::Vec3(scale)); }

void Indicator::SetActive(bool isShow) {
    Object().SetActive(isShow);
    // The target must still be assigned here, or its outline would keep its old state.
    if (_currentTarget) _currentTarget->TryHighlight(isShow);
}

void Indicator::Describe(engine::Fields<Indicator>& f) {
    f("onScreenIndicator", &Indicator::onScreenIndicator)("offScreenIndicator", &Indicator::offScreenIndicator)(
        "offScreenRotate", &Indicator::offScreenRotate)("offScreenIcon", &Indicator::offScreenIcon)(
        "canvasGroup", &Indicator::canvasGroup)("IndicatorButton", &Indicator::IndicatorButton);
    f("ring", &Indicator::ring)("outline", &Indicator::outline)("icons", &Indicator::icons);
}

ENGINE_REGISTER(Indicator);
