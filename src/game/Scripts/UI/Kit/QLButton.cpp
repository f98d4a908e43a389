/*
 * Switches the button's object on and off, going through buttonAnim when there is one and the
 * caller doesn't ask for an instant change.
 */
#include "Scripts/UI/Kit/QLButton.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

void QLButton::Show(bool instant) {
    Object().SetActive(true);
    if (!instant && buttonAnim) {
        buttonAnim->ShowAnim(nullptr);
    } else {
        GetTransform().SetLocalScale(engine::Vec3(1));
    }
}

void QLButton::Hide(bool instant) {
    if (instant || !buttonAnim) {
        Object().SetActive(false);
        return;
    }
    // The button may be destroyed before the hide animation ends, so the callback holds a Ref and
    // tests it rather than using a raw this.
    engine::Ref<QLButton> self = this;
    buttonAnim->HideAnim([self] {
        if (self) self->Object().SetActive(false);
    });
}

void QLButton::Setup() { buttonAnim = Object().GetComponent<ButtonAnim>(); }

void QLButton::Describe(engine::Fields<QLButton>& f) {
    f.Inherit<engine::UiButton>();
    f("buttonAnim", &QLButton::buttonAnim);
    f.Method("Setup", &QLButton::Setup);
}

ENGINE_REGISTER(QLButton);
