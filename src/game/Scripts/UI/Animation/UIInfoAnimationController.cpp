/*
 * Makes a tap either skip the animations of animGroup or raise onCompleted, depending on the tap
 * count since Init.
 */
#include "Scripts/UI/Animation/UIInfoAnimationController.h"

#include "engine/content/Fields.h"

void UIInfoAnimationController::Init() { _clickCount = 0; }

void UIInfoAnimationController::CheckCompleted() {
    ++_clickCount;
    // Only tap 1 can skip: on tap 2 onCompleted is raised even if the group still plays.
    if (_clickCount == 1 && animGroup && animGroup->CheckPlaying()) {
        animGroup->CompleteAll();
        return;
    }
    onCompleted.Invoke();
}

void UIInfoAnimationController::Describe(engine::Fields<UIInfoAnimationController>& f) {
    f("animGroup", &UIInfoAnimationController::animGroup)("onCompleted", &UIInfoAnimationController::onCompleted);
    f.Method("Init", &UIInfoAnimationController::Init)
        .Method("CheckCompleted", &UIInfoAnimationController::CheckCompleted);
}

ENGINE_REGISTER(UIInfoAnimationController);
