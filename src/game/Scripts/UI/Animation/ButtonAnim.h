#pragma once
#include <functional>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Audio/TypeSound.h"
#include "Scripts/UI/Animation/EasingType.h"
#include "engine/core/Enum.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiGroup.h"

class QLButton;

ENGINE_ENUM(ShowAnimType, int, None = 0, FadeIn = 1, FromScale = 2)
ENGINE_ENUM(PressAnimType, int, None = 0, Scale = 1)
ENGINE_ENUM(HideAnimType, int, None = 0, FadeOut = 1, ToScale = 2)

// How a kit button shows, hides and answers a press. It works on its own object: the button's
// transform scales, the object's group fades. A fade without a group counts as no animation, so
// its completion still comes (at once).
class ButtonAnim : public QLMonoBehaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    TypeSound btnSound = TypeSound::None;
    bool unscaleTime = false;

    ShowAnimType showAnimType = ShowAnimType::None;
    float showAnimTime = 0.35f;
    float initScale = 0;
    bool separateAxisShowAnim = false;
    EasingType showAnimEasingType = EasingType::OutQuad;
    engine::Curve showAnimCurve = DefaultEaseCurve();
    EasingType showAnimXAxisEasingType = EasingType::OutQuad;
    engine::Curve showAnimXAxisCurve = DefaultEaseCurve();
    EasingType showAnimYAxisEasingType = EasingType::OutQuad;
    engine::Curve showAnimYAxisCurve = DefaultEaseCurve();

    PressAnimType pressAnimType = PressAnimType::None;
    float pressAnimTime = 0.2f;
    float releaseAnimTime = 0.2f;
    engine::Vec2 pressedTargetScale{0.95f, 0.95f};
    EasingType pressAnimEasingType = EasingType::OutQuad;
    engine::Curve pressAnimCurve = DefaultEaseCurve();
    EasingType releaseAnimEasingType = EasingType::OutQuad;
    engine::Curve releaseAnimCurve = DefaultEaseCurve();

    HideAnimType hideAnimType = HideAnimType::None;
    float hideAnimTime = 0.35f;
    float targetScale = 0;
    bool separateAxisHideAnim = false;
    EasingType hideAnimEasingType = EasingType::OutQuad;
    engine::Curve hideAnimCurve = DefaultEaseCurve();
    EasingType hideAnimXAxisEasingType = EasingType::OutQuad;
    engine::Curve hideAnimXAxisCurve = DefaultEaseCurve();
    EasingType hideAnimYAxisEasingType = EasingType::OutQuad;
    engine::Curve hideAnimYAxisCurve = DefaultEaseCurve();

    // onComplete runs when the animation ends (at once without one).
    void ShowAnim(std::function<void()> onComplete);
    void HideAnim(std::function<void()> onComplete);
    // Press and release, only while the button is interactable; every release plays btnSound.
    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

    // Takes the button and the group of its object, and becomes the button's animation (its own
    // colour change goes off).
    void OnCreate() override;
    static void Describe(engine::Fields<ButtonAnim>& f);

private:
    bool Interactable() const;
    template <class T>
    T& Timed(T& tween) const;

    engine::Ref<QLButton> _qlBtn;
    engine::Ref<engine::UiGroup> _canvasGroup;
};
