#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

class IndicatorTarget;

// The widget over one world target: a ring with the step's icon while the target is on screen
// (a thin outline of the ring alone while a wall stands in front of it), an edge arrow that turns
// towards it while it is off screen. Tapping it turns the player towards the target.
class Indicator : public engine::Component {
public:
    static constexpr float kFadedAlpha = 0.6f;

    engine::Ref<engine::SceneObject> onScreenIndicator;
    engine::Ref<engine::SceneObject> offScreenIndicator;
    // Turned to the arrow's angle.
    engine::Ref<engine::UiRect> offScreenRotate;
    // Kept upright inside the turning arrow.
    engine::Ref<engine::UiRect> offScreenIcon;
    engine::Ref<engine::UiGroup> canvasGroup;
    engine::Ref<engine::UiButton> IndicatorButton;
    // The on-screen ring and its outline, shown in its place while the target is hidden.
    engine::Ref<engine::SceneObject> ring;
    engine::Ref<engine::SceneObject> outline;
    // The images that show the step's icon (in the ring and in the arrow).
    std::vector<engine::Ref<engine::UiImage>> icons;

    engine::UiRect* RectTrans() const { return GetComponent<engine::UiRect>(); }
    IndicatorTarget* CurrentTarget() const { return _currentTarget.Get(); }
    float Alpha() const { return canvasGroup ? canvasGroup->alpha : 1.0f; }

    void AssignTarget(IndicatorTarget* target);
    // screenPos in pixels; eulerAngle turns the arrow while off screen.
    void UpdatePositionAndRotation(const engine::Vec3& screenPos, const engine::Vec3& eulerAngle, bool isTargetVisible);
    // Alpha 0 when hidden, kFadedAlpha when something stands in front of the target, 1 otherwise;
    // on screen a hidden target shows the ring's outline alone.
    void UpdateVisibility(bool isVisible, bool isFade);
    // Shows the sprite (a content sprite name) as the icon; an empty name keeps the one there.
    void SetIcon(const std::string& sprite);
    void UpdateScale(float scale);
    // Shows or hides the widget and the target's outline with it.
    void SetActive(bool isShow);

    void OnCreate() override;
    static void Describe(engine::Fields<Indicator>& f);

private:
    engine::Ref<IndicatorTarget> _currentTarget;
    bool _onScreen = true;
};
