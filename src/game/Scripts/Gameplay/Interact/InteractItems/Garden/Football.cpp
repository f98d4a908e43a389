/*
 * Turns kicks into a physics impulse on the ball. A kick is given either as a point to fly away
 * from or as a target to fly towards; both are reduced to a level direction and end in
 * GetKickedAlong, which pushes the body, completes the quest step and tells the listeners.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Garden/Football.h"

#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/content/Fields.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Outline.h"

namespace {
constexpr float kMinDistance = 0.00001f;

engine::Vec3 Direction(const engine::Vec3& from, const engine::Vec3& to) {
    const engine::Vec3 d = to - from;
    const float length = glm::length(d);
    // Points that nearly coincide give a zero vector, which avoids dividing by a length near zero.
    // Otherwise the result has length 1: from (0, 0, 0) to (3, 0, 4) the length is 5 and the
    // direction (0.6, 0, 0.8).
    return length <= kMinDistance ? engine::Vec3(0) : d / length;
}
}  // namespace

void Football::Interact(InteractData* interactData) {
    Player* player = interactData ? interactData->GetPlayer() : nullptr;
    if (player) GetKickedFrom(player->GetTransform().Position(), defaultStrength);
}

void Football::Highlight(bool highlighted, engine::Outline*& highlightEffect) {
    if (engine::Outline* outline = highlight.Get()) outline->SetEnabled(highlighted);
    highlightEffect = highlight.Get();
}

void Football::GetKickedFrom(const engine::Vec3& sourcePosition, float strength) {
    engine::Vec3 ball = GetTransform().Position();
    // Taking the source's height keeps the kick level: a source at (0, 1, 0) and a ball at (0,
    // 0.2, 2) give (0, 0, 1), with no downward part.
    ball.y = sourcePosition.y;
    GetKickedAlong(Direction(sourcePosition, ball), strength);
}

void Football::GetKickedTo(const engine::Vec3& targetPosition, float strength) {
    engine::Vec3 ball = GetTransform().Position();
    // Levelled the same way, so a target higher than the ball does not lift it.
    ball.y = targetPosition.y;
    GetKickedAlong(Direction(ball, targetPosition), strength);
}

void Football::GetKickedAlong(const engine::Vec3& direction, float strength) {
    if (engine::RigidBody* body = rb.Get()) body->AddForce(direction * strength, engine::ForceMode::Impulse);
    if (kickStep) kickStep->Done();
    onGetKicked.Invoke();
}

void Football::ResetVelocity() {
    if (engine::RigidBody* body = rb.Get()) {
        // Both velocities are cleared, since a ball stopped in place but still spinning could roll
        // off again.
        body->SetVelocity(engine::Vec3(0));
        body->SetAngularVelocity(engine::Vec3(0));
    }
}

void Football::Describe(engine::Fields<Football>& f) {
    f("rb", &Football::rb)("defaultStrength", &Football::defaultStrength)("highlight", &Football::highlight);
    f("kickStep", &Football::kickStep)("onGetKicked", &Football::onGetKicked);
    f.Method("ResetVelocity", &Football::ResetVelocity);
}

ENGINE_REGISTER(Football);
