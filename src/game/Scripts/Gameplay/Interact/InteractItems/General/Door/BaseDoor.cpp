/*
 * Holds the open/closed logic shared by the doors, while subclasses supply the motion. Interact
 * picks Open or Close; each checks IsOpen, starts the subclass's motion, flips the state and plays
 * its sound. Subclasses move their pivots through RotatePivot or MovePivot, which can also
 * schedule a carving change for the end.
 */
#include "Scripts/Gameplay/Interact/InteractItems/General/Door/BaseDoor.h"

#include "Scripts/Audio/AudioAssistant.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "engine/content/Fields.h"
#include "engine/render/Outline.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

void BaseDoor::Interact(InteractData* interactData) {
    if (IsOpen) {
        Close();
        return;
    }
    Player* player = interactData ? interactData->GetPlayer() : nullptr;
    // Without a player to swing away from, the door opens as from its own plane.
    Open(player ? player->GetTransform().Position() : GetTransform().Position());
}

void BaseDoor::Highlight(bool highlighted, engine::Outline*& highlightEffect) {
    if (engine::Outline* outline = highlight.Get()) outline->SetEnabled(highlighted);
    highlightEffect = highlight.Get();
}

void BaseDoor::Open(const engine::Vec3& openPos) {
    if (IsOpen) return;
    // Runs while IsOpen is still false; the flag flips right after the motion starts, without
    // waiting for it to end.
    OpenInternal(openPos);
    IsOpen = true;
    AudioAssistant::Shot(openSound);
}

void BaseDoor::Close() {
    if (!IsOpen) return;
    CloseInternal();
    IsOpen = false;
    AudioAssistant::Shot(closeSound);
}

void BaseDoor::SetObstacleCarving(bool carving) {
    if (!hasObstacle) return;
    if (engine::NavObstacle* o = obstacle.Get()) o->carving = carving;
}

void BaseDoor::CarveAtEnd(engine::Tween& tween, int carvingAtEnd) {
    // The value has three meanings: -1 leaves the carving alone, 0 turns it off and 1 turns it on
    // at the end.
    if (carvingAtEnd == kKeepCarving) return;
    // The callback runs later, when the door may be gone, so it holds a Ref and tests it instead
    // of capturing this.
    engine::Ref<BaseDoor> self = this;
    tween.OnComplete([self, carvingAtEnd] {
        if (self) self->SetObstacleCarving(carvingAtEnd != 0);
    });
}

engine::Tween BaseDoor::RotatePivot(engine::SceneObject* pivot, const engine::Vec3& euler, float duration,
                                    int carvingAtEnd) {
    // Without a pivot there is no motion and no carving change, yet Open and Close still flip
    // IsOpen and play the sound.
    if (!pivot) return {};
    engine::Transform& t = pivot->GetTransform();
    // Must precede the new tween, which has the same target. Otherwise a door closed 0.1 s into
    // its 0.3 s opening would have two tweens turning one pivot.
    engine::Tweens::Kill(&t);
    engine::Tween tween = engine::Tweens::LocalRotate(t, euler, duration);
    CarveAtEnd(tween, carvingAtEnd);
    return tween;
}

engine::Tween BaseDoor::MovePivot(engine::SceneObject* pivot, const engine::Vec3& localPos, float duration,
                                  int carvingAtEnd) {
    if (!pivot) return {};
    engine::Transform& t = pivot->GetTransform();
    // Same order as in RotatePivot: stop the old motion, then create the new one.
    engine::Tweens::Kill(&t);
    engine::Tween tween = engine::Tweens::LocalMove(t, localPos, duration);
    CarveAtEnd(tween, carvingAtEnd);
    return tween;
}

void BaseDoor::Describe(engine::Fields<BaseDoor>& f) {
    f("highlight", &BaseDoor::highlight)("hasObstacle", &BaseDoor::hasObstacle)("obstacle", &BaseDoor::obstacle);
    f("openSound", &BaseDoor::openSound)("closeSound", &BaseDoor::closeSound)("IsOpen", &BaseDoor::IsOpen);
}
