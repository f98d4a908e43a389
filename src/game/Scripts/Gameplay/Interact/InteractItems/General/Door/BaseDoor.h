#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Audio/TypeSound.h"
#include "Scripts/Gameplay/Interact/Interfaces/IInteractable.h"
#include "engine/core/Math.h"
#include "engine/nav/NavObstacle.h"
#include "engine/tween/Tween.h"

// A door, drawer or sliding panel of the house: using it opens or closes it. The state changes at
// once; the motion and the obstacle's carving follow over the next 0.25-0.3 s. Every motion first
// stops the pivot's running tweens, so a reversal starts from the current pose and the stopped
// motion's carving change never comes.
class BaseDoor : public QLMonoBehaviour, public IInteractable {
public:
    static constexpr float AnimDuration = 0.3f;

    engine::Ref<engine::Outline> highlight;
    bool hasObstacle = false;
    engine::Ref<engine::NavObstacle> obstacle;
    TypeSound openSound = TypeSound::OpenDoor;
    TypeSound closeSound = TypeSound::CloseDoor;
    bool IsOpen = false;

    engine::SceneObject* Context() override { return &Object(); }
    // Closes an open door; opens a closed one away from the player.
    void Interact(InteractData* interactData) override;
    bool CanInteract(InteractData*) override { return true; }
    void Highlight(bool highlighted, engine::Outline*& highlightEffect) override;

    // Opens from the side openPos (world) lies on; nothing when already open.
    void Open(const engine::Vec3& openPos);
    // Nothing when already closed.
    void Close();
    // Ignored by a door without an obstacle.
    void SetObstacleCarving(bool carving);

    static void Describe(engine::Fields<BaseDoor>& f);

protected:
    virtual void OpenInternal(const engine::Vec3& openPos) = 0;
    virtual void CloseInternal() = 0;

    // Turns the pivot to local Euler angles (degrees), stopping its running motion first; when the
    // turn completes, the obstacle's carving is set to carvingAtEnd unless that is left out.
    engine::Tween RotatePivot(engine::SceneObject* pivot, const engine::Vec3& euler, float duration,
                              int carvingAtEnd = kKeepCarving);
    // The same for a move to a local position.
    engine::Tween MovePivot(engine::SceneObject* pivot, const engine::Vec3& localPos, float duration,
                            int carvingAtEnd = kKeepCarving);
    static constexpr int kKeepCarving = -1;

private:
    void CarveAtEnd(engine::Tween& tween, int carvingAtEnd);
};
