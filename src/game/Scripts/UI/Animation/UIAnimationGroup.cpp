/*
 * Forwards each call to the listed animations in order, skipping empty references. Kill and
 * PlayAnim are virtual, so each member applies its own reset or start, while Complete leaves idle
 * members alone.
 */
#include "Scripts/UI/Animation/UIAnimationGroup.h"

#include "engine/content/Fields.h"

void UIAnimationGroup::PlayAnims() {
    for (auto& a : anims) {
        if (a) a->PlayAnim();
    }
}

void UIAnimationGroup::CompleteAll() {
    for (auto& a : anims) {
        if (a) a->Complete();
    }
}

void UIAnimationGroup::KillAll() {
    for (auto& a : anims) {
        if (a) a->Kill();
    }
}

// Stops at the first playing member; an empty list gives false.
bool UIAnimationGroup::CheckPlaying() const {
    for (const auto& a : anims) {
        if (a && a->IsPlaying()) return true;
    }
    return false;
}

void UIAnimationGroup::Describe(engine::Fields<UIAnimationGroup>& f) {
    f("anims", &UIAnimationGroup::anims);
    f.Method("PlayAnims", &UIAnimationGroup::PlayAnims)
        .Method("CompleteAll", &UIAnimationGroup::CompleteAll)
        .Method("KillAll", &UIAnimationGroup::KillAll);
}

ENGINE_REGISTER(UIAnimationGroup);
