/*
 * Keeps the pointer over one target at a time through a single Follow routine. ShowPointer
 * restarts that routine; on each frame it converts the target's position into root's local space,
 * adds the offset, moves the pointer and picks the left or right look. It ends by hiding the
 * pointer once the target is gone, or just stops when the controller itself no longer exists.
 */
#include "Scripts/UI/Indicators/UIPointerController.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"

void UIPointerController::ShowPointer(engine::Transform* target, engine::Vec2 offset, bool ui,
                                      PointerPositionMode positionMode) {
    // Without this stop, the earlier routine would go on and pull the pointer back to its own
    // target.
    engine::StopRoutine(_follow);
    _follow = engine::StartRoutine(this, Follow(this, target ? &target->Object() : nullptr, offset, ui, positionMode));
}

void UIPointerController::HidePointer() {
    engine::StopRoutine(_follow);
    if (pointer) pointer->Object().SetActive(false);
}

bool UIPointerController::IsShowing() const { return pointer && pointer->Object().ActiveSelf(); }

engine::Vec2 UIPointerController::GetFocusAnchoredPosition(bool ui, const engine::Vec3& worldPosition) const {
    // A UI target's position is taken as screen coordinates as it is. A world position also passes
    // through unprojected when there is no main camera.
    engine::Vec2 screen{worldPosition.x, worldPosition.y};
    if (!ui) {
        engine::Camera* cam = engine::Camera::Main();
        if (cam) {
            const engine::Vec3 s = cam->WorldToScreenPoint(worldPosition);
            screen = {s.x, s.y};
        }
    }
    engine::Vec2 local{0, 0};
    if (root) root->ScreenPointToLocalPoint(screen, nullptr, local);
    return local;
}

void UIPointerController::ShowPointerDirection(engine::Vec2 anchoredPosition, PointerPositionMode positionMode) {
    // Auto goes by the position with the offset added, and the exact middle counts as left: x of
    // -40 or 0 shows left, 40 shows right.
    const bool fromLeft = positionMode == PointerPositionMode::Left ||
                          (positionMode == PointerPositionMode::Auto && anchoredPosition.x <= 0);
    if (left && left->ActiveSelf() != fromLeft) left->SetActive(fromLeft);
    if (right && right->ActiveSelf() == fromLeft) right->SetActive(!fromLeft);
}

engine::Routine UIPointerController::Follow(engine::Ref<UIPointerController> self,
                                            engine::Ref<engine::SceneObject> target, engine::Vec2 offset, bool ui,
                                            PointerPositionMode positionMode) {
    co_await engine::EndOfFrame{};
    if (!self) co_return;
    if (self->pointer) self->pointer->Object().SetActive(true);
    while (self) {
        if (!target) {
            // A null target ends here too, on the first pass, so the pointer doesn't stay up with
            // nothing to follow.
            self->HidePointer();
            co_return;
        }
        const engine::Vec2 at = self->GetFocusAnchoredPosition(ui, target->GetTransform().Position()) + offset;
        if (self->pointer) {
            engine::Transform& pt = self->pointer->GetTransform();
            // Only x and y follow the target; the pointer keeps its own z.
            pt.SetLocalPosition(engine::Vec3(at.x, at.y, pt.LocalPosition().z));
        }
        self->ShowPointerDirection(at, positionMode);
        co_await engine::NextFrame{};
    }
}

void UIPointerController::Describe(engine::Fields<UIPointerController>& f) {
    f("root", &UIPointerController::root)("pointer", &UIPointerController::pointer);
    f("left", &UIPointerController::left)("right", &UIPointerController::right);
}

ENGINE_REGISTER(UIPointerController);
