/*
 * Scales a bubble in and out and closes it on a press. Show activates the object and grows it from
 * zero; Close shrinks it and deactivates it at the end, while CloseInstant skips the animation.
 */
#include "Scripts/UI/Widgets/InfoPopup.h"

#include "Scripts/Gameplay/Player/QLInput.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

void InfoPopup::Show() {
    Object().SetActive(true);
    _isClosed = false;
    _shownFrame = engine::Time::FrameCount();
    engine::Transform& t = GetTransform();
    // Stops a shrink still running from an earlier Close, which would work against the new growth.
    engine::Tweens::Kill(&t);
    t.SetLocalScale(engine::Vec3(0));
    engine::Tweens::Scale(t, 1.0f, kAnimTime).SetEase(engine::Ease::OutBack);
}

void InfoPopup::Close() {
    _isClosed = true;
    engine::Transform& t = GetTransform();
    engine::Tweens::Kill(&t);
    // Held as a Ref so the completion can tell whether the object still exists.
    engine::Ref<engine::SceneObject> self = &Object();
    engine::Tweens::Scale(t, 0.0f, kAnimTime).SetEase(engine::Ease::InBack).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

void InfoPopup::CloseInstant() {
    _isClosed = true;
    engine::Tweens::Kill(&GetTransform());
    Object().SetActive(false);
}

void InfoPopup::OnUpdate() {
    // Once closing has begun, further presses are ignored and do not restart the shrink.
    if (_isClosed || engine::Time::FrameCount() == _shownFrame) return;
    if (QLInput::IsMouseDown()) Close();
}

void InfoPopup::Describe(engine::Fields<InfoPopup>& f) {
    f.Method("Show", &InfoPopup::Show)
        .Method("Close", &InfoPopup::Close)
        .Method("CloseInstant", &InfoPopup::CloseInstant);
}

ENGINE_REGISTER(InfoPopup);
