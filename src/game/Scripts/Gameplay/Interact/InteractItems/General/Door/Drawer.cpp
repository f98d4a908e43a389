/*
 * Slides a pivot between two local positions and raises events for listeners. Opening raises
 * onOpen as its tween starts, closing raises onClosed once its tween completes.
 */
#include "Scripts/Gameplay/Interact/InteractItems/General/Door/Drawer.h"

#include "engine/content/Fields.h"

void Drawer::OnStart() {
    // Tells listeners the stored state; the pivot is not moved here.
    if (IsOpen) {
        onOpen.Invoke();
    } else {
        onClosed.Invoke();
    }
}

void Drawer::OpenInternal(const engine::Vec3&) {
    engine::Tween tween = MovePivot(pivot.Get(), localOpenPos, AnimDuration, 1);
    engine::Ref<Drawer> self = this;
    tween.SetUpdate(engine::TweenUpdate::FixedStep).OnStart([self] {
        if (self) self->onOpen.Invoke();
    });
}

void Drawer::CloseInternal() {
    // No carving value is passed, because the completion callback below clears the carving itself
    // before raising onClosed.
    engine::Tween tween = MovePivot(pivot.Get(), localClosePos, AnimDuration);
    engine::Ref<Drawer> self = this;
    tween.SetUpdate(engine::TweenUpdate::FixedStep).OnComplete([self] {
        if (!self) return;
        self->SetObstacleCarving(false);
        self->onClosed.Invoke();
    });
}

void Drawer::Describe(engine::Fields<Drawer>& f) {
    f.Inherit<BaseDoor>();
    f("pivot", &Drawer::pivot)("localClosePos", &Drawer::localClosePos)("localOpenPos", &Drawer::localOpenPos);
    f("onOpen", &Drawer::onOpen)("onClosed", &Drawer::onClosed);
}

ENGINE_REGISTER(Drawer);
