/*
 * Plays a panel's entrance and exit as tweens: movement and scale go to the popup frame or the
 * panel's canvas, fading to the group's alpha. Setup comes first, as it stores the panel and the
 * rest positions that later calls restore. StartAnimIn and StartAnimOut then stop or finish
 * running tweens, put the frame back at rest and build new ones for the chosen type. The main
 * tween carries the completion callback, which raises an event and, on exit, hides the panel.
 */
#include "Scripts/UI/Animation/PanelAnim.h"

#include "Scripts/UI/UIPanel.h"
#include "engine/content/Fields.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

// Puts the tween on the unscaled clock when unscaleTime is set and otherwise leaves its clock
// alone. It hands back the same tween, so easing and callbacks can be chained on it.
template <class T>
T& PanelAnim::Timed(T& tween) const {
    if (unscaleTime) tween.SetUpdate(engine::TweenUpdate::UnscaledTime);
    return tween;
}

UIPanel* PanelAnim::Target() const { return _target.Get(); }

// Call it while the frame stands at rest: a call in mid-slide would record the displaced position,
// and later entrances would end there. The panel is stored first because CanvasTransform reads it.
void PanelAnim::Setup(UIPanel* panel) {
    _target = panel;
    // The frame's rest is where it stands, also when the animations only fade: every entrance and
    // exit puts a frame back at this rest first, and the animator's own place would move it there.
    _initLocalPosition = popup ? popup->GetTransform().LocalPosition() : GetTransform().LocalPosition();
    if (engine::Transform* canvas = CanvasTransform()) _canvasRest = canvas->LocalPosition();
}

engine::Transform* PanelAnim::CanvasTransform() const {
    UIPanel* panel = _target.Get();
    if (!panel) return &GetTransform();
    if (panel->root) return &panel->root->GetTransform();
    return &panel->GetTransform();
}

engine::Vec2 PanelAnim::CanvasSize() const {
    engine::Transform* canvas = CanvasTransform();
    if (auto* rect = canvas->Object().GetComponent<engine::UiRect>()) return rect->Size();
    return {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}

// Needs a popup and measures from where it stands now, in canvas coordinates with 0 taken as the
// canvas centre. With a canvas 1080 high and a frame 400 high at y = 100, the top gives 540 + 200
// - 100 = 640: the frame's centre goes to 740 and its lower edge to 540, level with the canvas
// top. The bottom gives 540 + 200 + 100 = 840.
float PanelAnim::EdgeDistance(bool vertical, bool positiveEdge) const {
    const engine::Vec3 world = popup->GetTransform().Position();
    const engine::Vec3 p = CanvasTransform()->InverseTransformPoint(world);
    const int axis = vertical ? 1 : 0;
    const float c = CanvasSize()[axis];
    const float s = popup->Size()[axis];
    return c / 2 + s / 2 + (positiveEdge ? -p[axis] : p[axis]);
}

// Resets alpha, place and scale before it looks at the type, so a skipped entrance still leaves
// the frame at rest and the group opaque. A skipped entrance raises no completion event.
void PanelAnim::StartAnimIn() {
    namespace T = engine::Tweens;
    if (rootGraphic) {
        rootGraphic->alpha = 1;
        T::Kill(rootGraphic.Get());
    }
    if (popup) {
        engine::Transform& f = popup->GetTransform();
        // The old tween has to go before the frame is moved, or its next step would overwrite the
        // rest position.
        T::Kill(&f);
        f.SetLocalPosition(_initLocalPosition);
        f.SetLocalScale(engine::Vec3(1));
    }
    engine::Transform* canvas = CanvasTransform();
    T::Kill(canvas);
    canvas->SetLocalScale(engine::Vec3(1));
    // A whole-panel exit leaves the panel a quarter screen away; it comes back to rest first.
    if (!popup) canvas->SetLocalPosition(_canvasRest);
    if (UIPanel* panel = _target.Get(); panel && panel->root) T::Complete(panel->root.Get());

    if (animIn == AnimInType::None) return;
    if (animIn == AnimInType::FadeAlpha && !rootGraphic) return;

    engine::Ref<PanelAnim> self = this;
    auto done = [self] {
        if (self) self->OnAnimInComplete();
    };
    auto eased = [this](auto&& tween) -> decltype(auto) {
        Timed(tween).SetDelay(delayAnimIn);
        return ApplyEasing(tween, animInEasingType, animInCurve);
    };

    // The side fade ends early: 0.75 of the default 0.35 s is about 0.26 s. It has no callback, so
    // the main tween alone reports completion. FadeAlpha is left out because its case below drives
    // the same alpha.
    if (rootGraphic && animInFade && animIn != AnimInType::FadeAlpha) {
        rootGraphic->alpha = 0;
        auto fade = T::To(rootGraphic.Get(), &engine::UiGroup::alpha, 1.0f, 0.75f * animInTime);
        eased(fade);
    }

    switch (animIn) {
        case AnimInType::FromTop:
        case AnimInType::FromBot:
        case AnimInType::FromLeft:
        case AnimInType::FromRight: {
            const bool vertical = animIn == AnimInType::FromTop || animIn == AnimInType::FromBot;
            const bool positive = animIn == AnimInType::FromTop || animIn == AnimInType::FromRight;
            const float sign = positive ? 1.0f : -1.0f;
            const int axis = vertical ? 1 : 0;
            if (popup) {
                engine::Transform& f = popup->GetTransform();
                // Measure before moving: with the frame already out at the edge, the same call
                // would return 0. The frame is set off by sign * d and the relative tween takes
                // back exactly that, for FromTop +640 and then -640, so it lands at rest.
                const float d = EdgeDistance(vertical, positive);
                engine::Vec3 p = f.LocalPosition();
                p[axis] += sign * d;
                f.SetLocalPosition(p);
                auto move =
                    vertical ? T::LocalMoveY(f, -sign * d, animInTime) : T::LocalMoveX(f, -sign * d, animInTime);
                eased(move.SetRelative()).OnComplete(done);
            } else {
                // Without a frame the whole canvas starts one full screen off and travels to 0 on
                // that axis; the other axis keeps its rest.
                const float screen = static_cast<float>(vertical ? engine::Screen::Height() : engine::Screen::Width());
                engine::Vec3 p = canvas->LocalPosition();
                p[axis] = sign * screen;
                canvas->SetLocalPosition(p);
                auto move = vertical ? T::LocalMoveY(*canvas, 0, animInTime) : T::LocalMoveX(*canvas, 0, animInTime);
                eased(move).OnComplete(done);
            }
            break;
        }
        case AnimInType::FadeAlpha: {
            rootGraphic->alpha = 0;
            auto fade = T::To(rootGraphic.Get(), &engine::UiGroup::alpha, 1.0f, animInTime);
            eased(fade).OnComplete(done);
            break;
        }
        case AnimInType::FromScale: {
            engine::Transform& t = popup ? popup->GetTransform() : *canvas;
            t.SetLocalScale({initScale, initScale, 1});
            if (separateAxisAnimIn) {
                auto x = T::ScaleX(t, 1, animInTime);
                Timed(x).SetDelay(delayAnimIn);
                // Both axes share one duration and delay, so the callback on x alone marks the end
                // of the pair and runs once.
                ApplyEasing(x, animInXAxisEasingType, animInXAxisCurve).OnComplete(done);
                auto y = T::ScaleY(t, 1, animInTime);
                Timed(y).SetDelay(delayAnimIn);
                ApplyEasing(y, animInYAxisEasingType, animInYAxisCurve);
            } else {
                auto s = T::Scale(t, engine::Vec3(1), animInTime);
                eased(s).OnComplete(done);
            }
            break;
        }
        default:
            break;
    }
}

// FadeAlpha counts only with a group to fade; slides and scales need no such check, since they
// fall back on the canvas when there is no popup.
bool PanelAnim::ExitHidesLater() const {
    if (animOut == AnimOutType::None) return false;
    return animOut != AnimOutType::FadeAlpha || static_cast<bool>(rootGraphic);
}

// Puts the frame back at rest even when no exit will play. An entrance cut short is thus not
// carried over: the frame leaves from its rest position at full scale.
void PanelAnim::StartAnimOut() {
    namespace T = engine::Tweens;
    if (popup) {
        engine::Transform& f = popup->GetTransform();
        T::Kill(&f);
        f.SetLocalPosition(_initLocalPosition);
        f.SetLocalScale(engine::Vec3(1));
    }
    if (UIPanel* panel = _target.Get(); panel && panel->root) T::Complete(panel->root.Get());
    // A fade without its group has nothing to wait for: the panel base hides at once.
    if (!ExitHidesLater()) return;

    engine::Ref<PanelAnim> self = this;
    auto done = [self] {
        if (self) self->OnAnimOutComplete();
    };
    auto eased = [this](auto&& tween) -> decltype(auto) {
        return ApplyEasing(Timed(tween), animOutEasingType, animOutCurve);
    };

    // The group's running tween is killed and alpha forced to 1, so the fade starts opaque even if
    // the entrance was still fading in.
    if (rootGraphic && animOutFade && animOut != AnimOutType::FadeAlpha) {
        T::Kill(rootGraphic.Get());
        rootGraphic->alpha = 1;
        auto fade = T::To(rootGraphic.Get(), &engine::UiGroup::alpha, 0.0f, 0.75f * animOutTime);
        eased(fade);
    }

    engine::Transform* canvas = CanvasTransform();
    switch (animOut) {
        case AnimOutType::ToTop:
        case AnimOutType::ToBot:
        case AnimOutType::ToLeft:
        case AnimOutType::ToRight: {
            const bool vertical = animOut == AnimOutType::ToTop || animOut == AnimOutType::ToBot;
            const bool positive = animOut == AnimOutType::ToTop || animOut == AnimOutType::ToRight;
            const float sign = positive ? 1.0f : -1.0f;
            if (popup) {
                engine::Transform& f = popup->GetTransform();
                const float d = EdgeDistance(vertical, positive);
                auto move =
                    vertical ? T::LocalMoveY(f, sign * d, animOutTime) : T::LocalMoveX(f, sign * d, animOutTime);
                eased(move.SetRelative()).OnComplete(done);
            } else {
                // The canvas goes only a quarter of the screen, to 270 for ToTop at a height of
                // 1080, before the callback hides the panel.
                const float screen = static_cast<float>(vertical ? engine::Screen::Height() : engine::Screen::Width());
                auto move = vertical ? T::LocalMoveY(*canvas, sign * screen / 4, animOutTime)
                                     : T::LocalMoveX(*canvas, sign * screen / 4, animOutTime);
                eased(move).OnComplete(done);
            }
            break;
        }
        case AnimOutType::FadeAlpha: {
            T::Kill(rootGraphic.Get());
            rootGraphic->alpha = 1;
            auto fade = T::To(rootGraphic.Get(), &engine::UiGroup::alpha, 0.0f, animOutTime);
            Timed(fade).OnComplete(done);
            break;
        }
        case AnimOutType::ToScale: {
            engine::Transform& t = popup ? popup->GetTransform() : *canvas;
            T::Kill(&t);
            t.SetLocalScale(engine::Vec3(1));
            if (separateAxisAnimOut) {
                auto x = T::ScaleX(t, targetScale, animOutTime);
                ApplyEasing(Timed(x), animOutXAxisEasingType, animOutXAxisCurve).OnComplete(done);
                auto y = T::ScaleY(t, targetScale, animOutTime);
                ApplyEasing(Timed(y), animOutYAxisEasingType, animOutYAxisCurve);
            } else {
                auto s = T::Scale(t, engine::Vec3(targetScale), animOutTime);
                eased(s).OnComplete(done);
            }
            break;
        }
        default:
            break;
    }
}

void PanelAnim::OnAnimInComplete() { animInCompletedEvent.Invoke(); }

// The event goes out first, so its listeners run before this call hides the panel. With no panel
// bound, only the event is raised.
void PanelAnim::OnAnimOutComplete() {
    animOutCompletedEvent.Invoke();
    if (UIPanel* panel = _target.Get()) panel->Hide();
}

// Ties the public fields to string names. The bound panel and the two rest positions are absent,
// since Setup fills them at run time.
void PanelAnim::Describe(engine::Fields<PanelAnim>& f) {
    f("animIn", &PanelAnim::animIn)("animInFade", &PanelAnim::animInFade);
    f("animInCompletedEvent", &PanelAnim::animInCompletedEvent)("animInTime", &PanelAnim::animInTime);
    f("delayAnimIn", &PanelAnim::delayAnimIn)("initScale", &PanelAnim::initScale);
    f("separateAxisAnimIn", &PanelAnim::separateAxisAnimIn);
    f("animInEasingType", &PanelAnim::animInEasingType)("animInCurve", &PanelAnim::animInCurve);
    f("animInXAxisEasingType", &PanelAnim::animInXAxisEasingType)("animInXAxisCurve", &PanelAnim::animInXAxisCurve);
    f("animInYAxisEasingType", &PanelAnim::animInYAxisEasingType)("animInYAxisCurve", &PanelAnim::animInYAxisCurve);
    f("animOut", &PanelAnim::animOut)("animOutFade", &PanelAnim::animOutFade);
    f("animOutCompletedEvent", &PanelAnim::animOutCompletedEvent)("animOutTime", &PanelAnim::animOutTime);
    f("targetScale", &PanelAnim::targetScale)("separateAxisAnimOut", &PanelAnim::separateAxisAnimOut);
    f("animOutEasingType", &PanelAnim::animOutEasingType)("animOutCurve", &PanelAnim::animOutCurve);
    f("animOutXAxisEasingType", &PanelAnim::animOutXAxisEasingType);
    f("animOutXAxisCurve", &PanelAnim::animOutXAxisCurve);
    f("animOutYAxisEasingType", &PanelAnim::animOutYAxisEasingType);
    f("animOutYAxisCurve", &PanelAnim::animOutYAxisCurve);
    f("unscaleTime", &PanelAnim::unscaleTime)("popup", &PanelAnim::popup)("rootGraphic", &PanelAnim::rootGraphic);
}

ENGINE_REGISTER(PanelAnim);
