/*
 * Keeps a two-point line on the floor between two scene objects: Show stores them, OnUpdate
 * redraws both ends and runs the clock, and Hide clears everything once the time is up.
 */
#include "Scripts/Quests/TutorialLine.h"

#include "engine/content/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineView.h"

namespace {

// Where the line touches the floor under a point: the first solid surface below it, lifted a little.
engine::Vec3 OnTheFloor(const engine::Vec3& point) {
    // Triggers are ignored because a zone is no surface the line could lie on.
    const auto hit = engine::Physics::Raycast(point, -engine::kUp, TutorialLine::kFloorReach,
                                              engine::kDefaultRaycastLayers, engine::QueryTriggers::Ignore);
    return (hit ? hit->point : point) + engine::kUp * TutorialLine::kLift;
}

}  // namespace

void TutorialLine::Show(engine::Transform& from, engine::Transform& to) {
    _from = &from.Object();
    _to = &to.Object();
    _hasPoints = true;
    // A repeated Show restarts the full time for the new pair.
    _showTime = 0;
}

void TutorialLine::Hide() {
    _from = nullptr;
    _to = nullptr;
    _hasPoints = false;
    // The drawn points must be cleared here, since OnUpdate returns early once the Refs are empty.
    if (engine::LineView* view = line.Get()) view->SetPositionCount(0);
}

void TutorialLine::OnCreate() { _instance = this; }

void TutorialLine::OnUpdate() {
    engine::SceneObject* from = _from.Get();
    engine::SceneObject* to = _to.Get();
    if (!from || !to) return;
    if (engine::LineView* view = line.Get()) {
        view->SetPositions({OnTheFloor(from->GetTransform().Position()), OnTheFloor(to->GetTransform().Position())});
    }
    _showTime += engine::Time::DeltaTime();
    if (_showTime >= MaxShowTime) Hide();
}

void TutorialLine::Describe(engine::Fields<TutorialLine>& f) { f("line", &TutorialLine::line); }

ENGINE_REGISTER(TutorialLine);
