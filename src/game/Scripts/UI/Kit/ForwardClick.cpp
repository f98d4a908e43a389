/*
 * Remembers when and where a press began and, on release, decides whether it was a tap. If so, it
 * casts a ray at the release point and runs the click on the handler found for the first object
 * that isn't this one.
 */
#include "Scripts/UI/Kit/ForwardClick.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"

namespace {
// Squared pixels a tap may drift and still be a tap.
constexpr float kStillDistance2 = 0.1f;
}  // namespace

void ForwardClick::OnPointerDown(engine::PointerEvent& e) {
    // Unscaled time keeps the measured hold true when game time is slowed or paused.
    _pointerDownTime = static_cast<float>(engine::Time::UnscaledTime());
    _pointerDownPosition = e.position;
}

void ForwardClick::OnPointerUp(engine::PointerEvent& e) {
    const float held = static_cast<float>(engine::Time::UnscaledTime()) - _pointerDownTime;
    const engine::Vec2 moved = e.position - _pointerDownPosition;
    // Both distances are squared: a drift of 0.3 pixels gives 0.09 and passes, 0.4 gives 0.16 and
    // doesn't.
    if (held >= clickThreshold || glm::dot(moved, moved) >= kStillDistance2) return;
    engine::EventSystem* events = engine::EventSystem::Find();
    if (!events) return;
    for (const engine::UiHit& hit : events->RaycastAll(e.position)) {
        if (!hit.object || hit.object == &Object()) continue;
        engine::SceneObject* handler = engine::EventSystem::FindHandler<engine::IPointerClickHandler>(hit.object);
        engine::EventSystem::Execute(handler, &engine::IPointerClickHandler::OnPointerClick, e);
        // Only the first object below is tried, so a click never falls through it to something
        // deeper.
        return;
    }
}

void ForwardClick::Describe(engine::Fields<ForwardClick>& f) { f("clickThreshold", &ForwardClick::clickThreshold); }

ENGINE_REGISTER(ForwardClick);
