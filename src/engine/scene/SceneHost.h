#pragma once

namespace engine {

class Component;
class ObjectIndex;

// What scene objects need from the game loop that runs them. The runtime implements it and binds
// itself (Bound<SceneHost>) for as long as it exists, so the scene layer never names the runtime.
class SceneHost {
public:
    virtual ~SceneHost() = default;

    static SceneHost& Current();
    // Null when no game loop exists (objects outliving their runtime in tests).
    static SceneHost* TryCurrent();

    // Every live component, for searches by type.
    virtual ObjectIndex& Index() = 0;
    // A component became active and enabled (its per-step hooks start), or stopped being so.
    virtual void RegisterEnabled(Component* c) = 0;
    virtual void UnregisterEnabled(Component* c) = 0;
    // Stops the routines a component owns (it was deactivated or is going).
    virtual void StopRoutinesOf(const Component* c) = 0;
    // While content builds objects their lifecycle hooks wait; builds nest.
    virtual void BeginBuild() = 0;
    virtual void EndBuild() = 0;
    virtual bool Building() const = 0;
};

}  // namespace engine
