/*
 * Runs a short farewell scene each time its quest arms it. OnQuestStart opens the zone, and the
 * player's entry closes it again, takes away her controls and the HUD, and starts two timelines
 * side by side. TurnToLookPoint turns the camera, starts the wave and reports startWavingStep; the
 * screen fade, or FadeOut in its place, leads to EndScene, which reports wavingStep and gives
 * everything back. Player parts are looked up afresh at each stage, so a missing one skips its
 * share and the rest goes on.
 */
#include "Scripts/Quests/SayByeTriggerPoint.h"

#include <algorithm>

#include "Scripts/EventGlobalManager.h"
#include "Scripts/Gameplay/Animation/PlayerAnimation.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerMovement.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "Scripts/UI/GUIManager.h"
#include "Scripts/UI/Indicators/IndicatorTarget.h"
#include "Scripts/UI/Panels/PlayScreen.h"
#include "Scripts/UI/Panels/PopupFadeTransition.h"
#include "Scripts/Utils/GameHelper.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace {

// The scene's player parts, null when there is no player or no such part.
Player* ThePlayer() { return Player::TryInstance(); }
PlayerMovement* PlayerMovementOf() {
    Player* player = ThePlayer();
    return player ? player->Movement.Get() : nullptr;
}
PlayerAnimation* PlayerAnimationOf() {
    Player* player = ThePlayer();
    return player ? player->Animation.Get() : nullptr;
}

}  // namespace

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
    // Other colliders leave the spot armed. The flag drops before anything else happens, so a
    // second player collider or a repeated entry returns here instead of starting the scene twice.
    if (!_armed || !GameHelper::BelongsToPlayer(other)) return;
    _armed = false;
    if (IndicatorTarget* target = indicator.Get()) target->SetIndicator(false);
    if (engine::Collider* zone = col.Get()) zone->SetEnabled(false);
    if (PlayScreen* hud = PlayScreen::Instance()) hud->SetActiveAlpha(false);
    PlayerMovement* movement = PlayerMovementOf();
    if (movement) movement->SetAllMovementCapability(false);
    if (engine::SceneObject* look = lookPoint.Get(); movement && look) {
        engine::Vec3 toLook = look->GetTransform().Position() - movement->GetTransform().Position();
        // Without the height the turn stays level. A look point straight above or below leaves no
        // direction to face, such as (0, 2, 0) becoming (0, 0, 0), so the length test skips the
        // turn.
        toLook.y = 0;
        if (glm::length(toLook) > 1e-4f) movement->RotateLookDirection(toLook, kTurnSeconds);
    }
    engine::StartRoutine(this, TurnToLookPoint());
    ToggleAura(false);
    // The callback runs seconds later and tests this Ref first, so a spot destroyed during the
    // fade is not touched.
    engine::Ref<SayByeTriggerPoint> self = this;
    // Without the GUI (a bare scene) the same timing runs on a timer.
    const bool faded = GUIManager::HasInstance() && PopupFadeTransition::Show(
                                                        [self] {
                                                            if (self) self->EndScene();
                                                        },
                                                        kFadeDelay);
    // Just one of the two paths may reach EndScene, or wavingStep would be reported twice.
    if (!faded) engine::StartRoutine(this, FadeOut());
}

void SayByeTriggerPoint::EndScene() {
    if (wavingStep) wavingStep->Done();
    if (PlayerAnimation* animation = PlayerAnimationOf()) animation->EndAction();
    if (PlayerMovement* movement = PlayerMovementOf()) movement->SetAllMovementCapability(true);
    if (PlayScreen* hud = PlayScreen::Instance()) hud->SetActiveAlpha(true);
}

engine::Routine SayByeTriggerPoint::TurnToLookPoint() {
    engine::Camera* camera = engine::Camera::Main();
    // The coroutine spans several frames, so the camera is tested through a Ref after each wait,
    // not through the bare pointer.
    engine::Ref<engine::Camera> cam = camera;
    // Taken once, so every frame blends from the same start. The identity rotation merely fills
    // the gap without a camera and is not applied.
    const engine::Quat from = camera ? camera->GetTransform().Rotation() : engine::Quat(1, 0, 0, 0);
    for (float t = 0; t < kTurnSeconds;) {
        co_await engine::NextFrame{};
        t += engine::Time::DeltaTime();
        engine::SceneObject* look = lookPoint.Get();
        if (cam && look) {
            // The cap makes a long last frame land exactly on the target: t = 0.15 gives 0.5,
            // while t = 0.35 would give about 1.17 and is held at 1.
            const float k = std::min(1.0f, t / kTurnSeconds);
            cam->GetTransform().SetRotation(glm::slerp(from, look->GetTransform().Rotation(), k));
        }
    }
    if (PlayerAnimation* animation = PlayerAnimationOf()) animation->Waving();
    if (EventGlobalManager* hub = Evm()) hub->OnStartWaving.Invoke();
    // Counted from the start of the wave, so the step comes about 0.3 + 1.5 = 1.8 s after entry,
    // ahead of wavingStep at 3 s.
    co_await engine::Wait{kWaveStepDelay};
    if (startWavingStep) startWavingStep->Done();
}

engine::Routine SayByeTriggerPoint::FadeOut() {
    co_await engine::Wait{kFadeSeconds};
    EndScene();
}

std::vector<const QuestStepConfig*> SayByeTriggerPoint::StepsItCompletes() const {
    std::vector<const QuestStepConfig*> steps;
    // Unset steps are left out, so the list holds no nulls and may be empty.
    for (const QuestStepConfig* step : {startWavingStep, wavingStep}) {
        if (step) steps.push_back(step);
    }
    return steps;
}

void SayByeTriggerPoint::Describe(engine::Fields<SayByeTriggerPoint>& f) {
    f("wavingStep", &SayByeTriggerPoint::wavingStep)("startWavingStep", &SayByeTriggerPoint::startWavingStep);
    f("indicator", &SayByeTriggerPoint::indicator);
    f("col", &SayByeTriggerPoint::col)("lookPoint", &SayByeTriggerPoint::lookPoint)("auraFx",
                                                                                    &SayByeTriggerPoint::auraFx);
    f.Method("OnQuestStart", &SayByeTriggerPoint::OnQuestStart);
    f.Method("ToggleAura", &SayByeTriggerPoint::ToggleAura);
}

ENGINE_REGISTER(SayByeTriggerPoint);
