#include "Scripts/Quests/SayByeTriggerPoint.h"

#include <algorithm>

#include "Scripts/EventGlobalManager.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "Scripts/Utils/GameHelper.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

void SayByeTriggerPoint::OnCreate() {
    // Dormant until its quest starts.
    if (engine::Collider* zone = col.Get()) zone->SetEnabled(false);
    ToggleAura(false);
}

void SayByeTriggerPoint::OnQuestStart() {
    _armed = true;
    if (engine::Collider* zone = col.Get()) zone->SetEnabled(true);
    ToggleAura(true);
}

void SayByeTriggerPoint::ToggleAura(bool enabled) {
    if (engine::SceneObject* glow = auraFx.Get()) glow->SetActive(enabled);
}

void SayByeTriggerPoint::OnTriggerEnter(engine::Collider& other) {
    if (!_armed || !GameHelper::BelongsToPlayer(other)) return;
    _armed = false;
    if (engine::Collider* zone = col.Get()) zone->SetEnabled(false);
    ToggleAura(false);
    engine::StartRoutine(this, TurnToLookPoint());
    engine::StartRoutine(this, FadeOut());
}

engine::Routine SayByeTriggerPoint::TurnToLookPoint() {
    engine::Camera* camera = engine::Camera::Main();
    engine::Ref<engine::Camera> cam = camera;
    const engine::Quat from = camera ? camera->GetTransform().Rotation() : engine::Quat(1, 0, 0, 0);
    for (float t = 0; t < kTurnSeconds;) {
        co_await engine::NextFrame{};
        t += engine::Time::DeltaTime();
        engine::SceneObject* look = lookPoint.Get();
        if (cam && look) {
            const float k = std::min(1.0f, t / kTurnSeconds);
            cam->GetTransform().SetRotation(glm::slerp(from, look->GetTransform().Rotation(), k));
        }
    }
    if (EventGlobalManager* hub = Evm()) hub->OnStartWaving.Invoke();
    co_await engine::Wait{kWaveStepDelay};
    if (startWavingStep) startWavingStep->Done();
}

engine::Routine SayByeTriggerPoint::FadeOut() {
    co_await engine::Wait{kFadeSeconds};
    if (wavingStep) wavingStep->Done();
}

void SayByeTriggerPoint::Describe(engine::Fields<SayByeTriggerPoint>& f) {
    f("wavingStep", &SayByeTriggerPoint::wavingStep)("startWavingStep", &SayByeTriggerPoint::startWavingStep);
    f("col", &SayByeTriggerPoint::col)("lookPoint", &SayByeTriggerPoint::lookPoint)("auraFx",
                                                                                    &SayByeTriggerPoint::auraFx);
    f.Method("OnQuestStart", &SayByeTriggerPoint::OnQuestStart);
    f.Method("ToggleAura", &SayByeTriggerPoint::ToggleAura);
}

ENGINE_REGISTER(SayByeTriggerPoint);
