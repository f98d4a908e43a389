#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class LineView;
class SceneObject;
class Transform;
}  // namespace engine

// The guide line drawn on the floor between two points (the baby tutorial leads the player to
// the baby with it). It follows both points every frame, each end dropped to the first solid
// surface below its point (a point in the air, such as the player's centre, would otherwise hang
// the line across the view), and hides itself 300 s after each Show.
class TutorialLine : public engine::Component {
public:
    static constexpr float MaxShowTime = 300.0f;
    // How far above the points the line runs, so the floor does not hide it.
    static constexpr float kLift = 0.03f;
    // How far below a point the floor is looked for; with none that near, the end stays at the point.
    static constexpr float kFloorReach = 3.0f;

    // The line of the scene, or null.
    static TutorialLine* Instance() { return _instance.Get(); }

    engine::Ref<engine::LineView> line;

    // Draws the line between the two points from now on, for at most MaxShowTime.
    void Show(engine::Transform& from, engine::Transform& to);
    // Forgets both points and clears the line.
    void Hide();
    // From Show until Hide or the time limit. A point whose object is destroyed stops the
    // updates (and the clock) but leaves the last points drawn until Hide.
    bool IsShowing() const { return _hasPoints; }
    float ShowTime() const { return _showTime; }

    void OnCreate() override;
    void OnUpdate() override;

    static void Describe(engine::Fields<TutorialLine>& f);

private:
    static inline engine::Ref<TutorialLine> _instance;

    engine::Ref<engine::SceneObject> _from;
    engine::Ref<engine::SceneObject> _to;
    bool _hasPoints = false;
    float _showTime = 0;
};
