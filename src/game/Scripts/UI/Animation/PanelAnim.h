#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/UI/Animation/EasingType.h"
#include "engine/content/SceneEvent.h"
#include "engine/core/Enum.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

class UIPanel;

ENGINE_ENUM(AnimInType, int, None = 0, FromTop = 1, FromLeft = 2, FromRight = 3, FromBot = 4, FadeAlpha = 5,
            FromScale = 6)
ENGINE_ENUM(AnimOutType, int, None = 0, ToTop = 1, ToLeft = 2, ToRight = 3, ToBot = 4, FadeAlpha = 5, ToScale = 6)

// A panel's entrance and exit: a slide from or to a screen edge, a fade or a scale, of its popup
// frame or (without one) of the whole panel. The panel starts them as it appears and disappears;
// the exit's end hides the panel. An animation whose target is missing (a fade without a group)
// counts as none: the entrance is skipped and the exit hides at once.
class PanelAnim : public QLMonoBehaviour {
public:
    AnimInType animIn = AnimInType::None;
    bool animInFade = true;
    engine::SceneEvent<> animInCompletedEvent;
    float animInTime = 0.35f;
    float delayAnimIn = 0;
    float initScale = 0;
    bool separateAxisAnimIn = false;
    EasingType animInEasingType = EasingType::OutQuad;
    engine::Curve animInCurve = DefaultEaseCurve();
    EasingType animInXAxisEasingType = EasingType::OutQuad;
    engine::Curve animInXAxisCurve = DefaultEaseCurve();
    EasingType animInYAxisEasingType = EasingType::OutQuad;
    engine::Curve animInYAxisCurve = DefaultEaseCurve();

    AnimOutType animOut = AnimOutType::None;
    bool animOutFade = true;
    engine::SceneEvent<> animOutCompletedEvent;
    float animOutTime = 0.35f;
    float targetScale = 0;
    bool separateAxisAnimOut = false;
    EasingType animOutEasingType = EasingType::OutQuad;
    engine::Curve animOutCurve = DefaultEaseCurve();
    EasingType animOutXAxisEasingType = EasingType::OutQuad;
    engine::Curve animOutXAxisCurve = DefaultEaseCurve();
    EasingType animOutYAxisEasingType = EasingType::OutQuad;
    engine::Curve animOutYAxisCurve = DefaultEaseCurve();

    bool unscaleTime = false;
    // The frame that slides or scales; without it the whole panel does.
    engine::Ref<engine::UiRect> popup;
    // The group that fades; without it nothing fades.
    engine::Ref<engine::UiGroup> rootGraphic;

    // Binds the animator to its panel and notes the frame's rest position.
    void Setup(UIPanel* panel);
    void StartAnimIn();
    void StartAnimOut();
    virtual void OnAnimInComplete();
    // Raises the exit's event and hides the panel.
    virtual void OnAnimOutComplete();
    // Whether the exit will hide the panel at its end; false when Close must hide it at once.
    bool ExitHidesLater() const;

    UIPanel* Target() const;
    engine::Vec3 InitLocalPosition() const { return _initLocalPosition; }

    static void Describe(engine::Fields<PanelAnim>& f);

private:
    // The object of the panel's canvas (the panel itself when it has none) and its rectangle.
    engine::Transform* CanvasTransform() const;
    engine::Vec2 CanvasSize() const;
    // The distance from the frame's rest position to just beyond the edge, along that edge's axis.
    float EdgeDistance(bool vertical, bool positiveEdge) const;
    template <class T>
    T& Timed(T& tween) const;

    engine::Ref<UIPanel> _target;
    engine::Vec3 _initLocalPosition{0, 0, 0};
    engine::Vec3 _canvasRest{0, 0, 0};
};
