/*
 * Runs an endless walk-and-pause loop from the moment the component is enabled. Each round of
 * Wander picks a point far enough away, turns the model, moves it with a tween and waits for that
 * tween to end before idling. Disabling kills the tween.
 */
#include "Scripts/Gameplay/Interact/BasicPet/WanderingAnimal.h"

#include "Scripts/Gameplay/Interact/BasicPet/AmbientRandom.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

engine::SceneObject* WanderingAnimal::PickWanderingPoint() {
    // Returning null here also covers Wander, which uses the model unchecked once it has a point.
    if (!model) return nullptr;
    const engine::Vec3 at = model->GetTransform().Position();
    std::vector<engine::SceneObject*> far;
    for (const auto& p : wanderingPoints) {
        if (p && glm::distance(p->GetTransform().Position(), at) > kMinWanderDistance) far.push_back(p.Get());
    }
    return far.empty() ? nullptr : far[_random.Range(0, static_cast<int>(far.size()))];
}

void WanderingAnimal::OnEnable() {
    SeedAmbientRandom(_random, Object());
    engine::StartRoutine(this, Wander());
}

void WanderingAnimal::OnDisable() { _move.Kill(); }

void WanderingAnimal::Play(const engine::ClipTransition& clip) {
    if (clipPlayer && clip.IsValid()) clipPlayer->Layer(0).Play(clip);
}

// Walk to a point, idle for one or two seconds, again. With no point to walk to (none set, or
// every one where the animal stands) it only idles and looks again next time round.
engine::Routine WanderingAnimal::Wander() {
    for (;;) {
        engine::SceneObject* point = PickWanderingPoint();
        // A speed of zero would give the speed-based tween no finite length, so the animal only
        // idles then.
        if (point && speed > 0) {
            _currentWanderingPoint = point;
            engine::Transform& body = model->GetTransform();
            // The goal is read once per walk; a point that moves meanwhile is not followed.
            const engine::Vec3 goal = point->GetTransform().Position();
            body.SetRotation(engine::LookRotation(goal - body.Position(), engine::kUp));
            Play(walkAnim);
            _move = engine::Tweens::Move(body, goal, speed).SetSpeedBased().SetEase(engine::Ease::Linear);
            const engine::Tween& move = _move;
            auto walking = [&move] { return move.IsActive(); };
            co_await engine::WaitWhile(walking);
        }
        Play(idleAnim);
        // This wait also keeps the loop from spinning within one frame when there is no point to
        // walk to.
        co_await engine::Wait(static_cast<float>(_random.Range(1, 3)));
    }
}

void WanderingAnimal::Describe(engine::Fields<WanderingAnimal>& f) {
    f("clipPlayer", &WanderingAnimal::clipPlayer);
    f("walkAnim", &WanderingAnimal::walkAnim);
    f("idleAnim", &WanderingAnimal::idleAnim);
    f("model", &WanderingAnimal::model);
    f("wanderingPoints", &WanderingAnimal::wanderingPoints);
    f("speed", &WanderingAnimal::speed);
}

ENGINE_REGISTER(WanderingAnimal);
