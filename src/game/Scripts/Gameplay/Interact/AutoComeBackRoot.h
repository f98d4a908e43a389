#pragma once
#include <optional>
#include <vector>

#include "engine/content/SceneEvent.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

// Sends an item back to its home: on demand, or by itself once armed, when neither the item nor
// its home is on screen and the camera is far enough away.
class AutoComeBackRoot : public engine::Component {
public:
    // Take `root` as the home when the component starts.
    bool assignRootInEditor = false;
    engine::Ref<engine::SceneObject> root;
    // Metres, across the floor, between the camera and the item beyond which it may return.
    float maxDistance = 5;
    // The item that moves; its own object when the content names none.
    engine::Ref<engine::SceneObject> context;
    engine::SceneEvent<> onComeback;

    engine::SceneObject* Context() const { return context.Get(); }
    engine::SceneObject* Root() const { return root.Get(); }
    bool IsComeBackFlagOn() const { return _comeBackFlag; }
    // Where a return puts the item, in the world: its home's pose, or the pose it started in;
    // false before it started without a home.
    bool TryGetHomePose(engine::Vec3& position, engine::Quat& rotation) const;

    // Home now, disarmed, onComeback raised.
    void ComeBackRoot();
    // Home now, then hidden by the house for at least 5 s.
    void ComeBackRootWithDelayShow();
    void AssignRoot(engine::SceneObject* newRoot) { _root = newRoot; }
    // Arms the automatic return 1 s from now.
    void EnableComeBackFlag();
    // Cancels pending armings and disarms.
    void DisableComeBackFlag();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    static void Describe(engine::Fields<AutoComeBackRoot>& f);

private:
    bool IsOnScreen(const engine::Vec3& position) const;
    // Where a return puts the item: its home, or without one the spot it started at.
    std::optional<engine::Vec3> HomePosition() const;

    engine::Ref<engine::SceneObject> _root;
    bool _comeBackFlag = false;
    engine::Ref<engine::Camera> _camera;
    std::vector<engine::RoutineHandle> _pendingFlags;
    // Where the item stood when it started, its home while none was assigned.
    struct StartPose {
        engine::Ref<engine::SceneObject> parent;
        engine::Vec3 localPosition{0, 0, 0};
        engine::Quat localRotation{1, 0, 0, 0};
    };
    std::optional<StartPose> _startPose;
};
