#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/UI/Indicators/PointerPositionMode.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiRect.h"

// The one pointing hand of the UI: it hovers by a target (a UI element or a world object) and
// follows it every frame, pointing from the left on the left half of its rect and from the right
// on the right half.
class UIPointerController : public QLMonoBehaviour {
public:
    // The rect the pointer is placed in; its local coordinates are the pointer's position.
    engine::Ref<engine::UiRect> root;
    // The pointer itself; active while it shows.
    engine::Ref<engine::UiRect> pointer;
    // The two looks: pointing from the left and from the right of the target.
    engine::SceneObject* left = nullptr;
    engine::SceneObject* right = nullptr;

    // Follows `target` (a UI element when `ui`, else a world object seen by the main camera) from
    // the end of this frame on; replaces any earlier target.
    void ShowPointer(engine::Transform* target, engine::Vec2 offset, bool ui, PointerPositionMode positionMode);
    void HidePointer();
    bool IsShowing() const;
    // The target's position in root's local coordinates.
    engine::Vec2 GetFocusAnchoredPosition(bool ui, const engine::Vec3& worldPosition) const;
    void ShowPointerDirection(engine::Vec2 anchoredPosition, PointerPositionMode positionMode);

    static void Describe(engine::Fields<UIPointerController>& f);

private:
    static engine::Routine Follow(engine::Ref<UIPointerController> self, engine::Ref<engine::SceneObject> target,
                                  engine::Vec2 offset, bool ui, PointerPositionMode positionMode);

    engine::RoutineHandle _follow;
};
