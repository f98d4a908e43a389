/*
 * Turns mischief into anger, and anger at its limit into a chase of the player. GetAngry adds up
 * the points and ChasePlayer starts Chasing, which ends in an escape, a catch, or calming down
 * because another neighbour's catch is under way. A catch carries on in ResetAfterCaught with the
 * slap, the fade, the respawn and the popup. The neighbours share _catcher to see a running catch,
 * while _holdingPlayer records whose job it is to free the player. ReturnToNormalBehavior leads
 * back to wandering, and OnDisable unwinds a chase or catch that is cut short.
 */
#include "Scripts/Gameplay/Interact/Human/Neighbour/Neighbour.h"

#include "Scripts/Audio/Sfx3D.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/Events/VoidEvent.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Animation/NeighbourAnimation.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/Human/NPCBaseInteractController.h"
#include "Scripts/Gameplay/Interact/Human/Neighbour/NeighbourTradingController.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "Scripts/Gameplay/Player/PlayerMovement.h"
#include "Scripts/UI/GUIManager.h"
#include "Scripts/UI/Panels/PlayScreen.h"
#include "Scripts/UI/Panels/PopupFade.h"
#include "Scripts/UI/Panels/PopupPrankNeighbor.h"
#include "Scripts/Utils/AnimatorParam.h"
#include "Scripts/Utils/Yielders.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr float kFirstTurn = 0.3f;
constexpr float kCaughtTurn = 0.2f;
// The catch, step by step: the slap gesture, the slap itself, the fade, the respawn, the popup.
constexpr float kAttackDelay = 0.3f;
constexpr float kSlapDelay = 0.5f;
constexpr float kFadeDelay = 1.0f;
constexpr float kFadeIn = 0.3f;
constexpr float kFadeHold = 0.5f;
constexpr float kFadeOut = 0.3f;
// Must fall between kFadeIn and kFadeIn + kFadeHold. Counted from the start of the fade, 0.7 s
// lies between 0.3 s and 0.8 s, when the screen is covered, so the player's jump to the respawn
// point is hidden.
constexpr float kRespawnDelay = 0.7f;
constexpr float kPrankPopupDelay = 0.5f;

PlayerMovement* MovementOf(Player* player) { return player ? player->Movement.Get() : nullptr; }

void SetHudVisible(bool visible) {
    if (PlayScreen* hud = PlayScreen::Instance()) hud->SetActiveAlpha(visible);
}
}  // namespace

// Judged by the catcher's routine and not by a flag: the catch lasts until ResetAfterCaught ends,
// and a catcher that no longer exists counts as none.
bool Neighbour::IsCatchUnderWay() {
    Neighbour* catcher = _catcher.Get();
    return catcher && engine::IsRoutineRunning(catcher->_resetCrt);
}

CharacterAnimationBase* Neighbour::NpcAnimation() { return neighbourAnimation.Get(); }

void Neighbour::Init() {
    ActingNPC::Init();
    HouseManager* house = HouseManager::Instance();
    WanderingPoints* points = nullptr;
    if (house) {
        points = neighbourType == NeighbourType::Woman ? house->NeighbourWanderingPointWoman.Get()
                                                       : house->NeighbourWanderingPoint.Get();
    }
    SetWanderingPoints(points);
    // Tied to the event and not to one ending: an escape, a catch, and calming down during another
    // neighbour's catch all raise onStopChase.
    _stopChaseConnection = onStopChase.listeners.Connect(this, &Neighbour::ResetAngry);
}

void Neighbour::PrepareWandering() {
    BaseNPC::PrepareWandering();
    if (NeighbourAnimation* animation = neighbourAnimation.Get()) animation->RandomIdle();
}

// Points add up until they reach angryPointLimit. With a limit of 3, two calls of 1 leave 2, and a
// third starts the chase. The event, and the sound when asked for, come with each call, even when
// the limit is already reached.
void Neighbour::GetAngry(float point, bool hasSound) {
    onAngry.Invoke();
    if (hasSound) {
        if (Sfx3D* source = sfx.Get()) source->Play(heySound);
    }
    // A chase runs or is about to: overlapping mischief starts no second one.
    if (_angryPoint >= angryPointLimit) return;
    _angryPoint += point;
    if (_angryPoint >= angryPointLimit) ChasePlayer();
}

void Neighbour::GetHit(float angryPoint) {
    // No hey sound here, because a hit plays the ouch instead.
    GetAngry(angryPoint, false);
    if (NeighbourAnimation* animation = neighbourAnimation.Get()) animation->Hit();
    if (Sfx3D* source = sfx.Get()) source->Play(ouchSound);
}

// Adds the whole limit at once, so a single call is enough to start a chase from zero.
void Neighbour::GetAngryMax() { GetAngry(angryPointLimit, true); }

void Neighbour::GetHitMax() { GetHit(angryPointLimit); }

void Neighbour::ChasePlayer() {
    if (_currentBehaviorAction == NeighbourAction::Trading) {
        if (NeighbourTradingController* trading = TradingController.Get()) trading->OnCancelAction();
    }
    _currentBehaviorAction = NeighbourAction::None;
    DisableGraphBehavior();
    CheckCancelCurrentAction();
    engine::StopRoutine(_chaseCrt);
    engine::Log::Info("neighbour: " + Object().name + " chases the player");
    // Escaped keeps a copy of this number: if it stored 4 and a new chase has made it 5, the end
    // of the old clip does nothing.
    ++_chaseSerial;
    _chaseCrt = engine::StartRoutine(this, Chasing());
}

// The neighbour's own interactData comes before the player's. With neither, the player counts as
// outside, which ends a chase as an escape.
bool Neighbour::PlayerInArea(Player* player) const {
    const InteractData* data = interactData;
    if (!data && player && player->Interact) data = player->Interact->interactData;
    return data && data->IsInNeighbourArea();
}

// Turns about the vertical axis only, so the height difference is dropped. The angle is atan2(x,
// z): a target along +z gives 0 degrees, one along +x gives 90. A target straight above or below
// has no heading and could not be normalized, hence the early return.
void Neighbour::FaceYaw(const engine::Vec3& target, float seconds) {
    engine::Vec3 direction = target - GetTransform().Position();
    direction.y = 0;
    if (glm::length(direction) < 1e-6f) return;
    direction = glm::normalize(direction);
    const float yaw = glm::degrees(std::atan2(direction.x, direction.z));
    engine::Tweens::Rotate(GetTransform(), engine::Vec3(0, yaw, 0), seconds, engine::RotateMode::Shortest)
        .SetTarget(this);
}

// Turns to the player, plays the angry clip to its end, then repeats one step every kChaseStep. A
// step checks for an escape, then for another neighbour's catch, then sends the agent to where the
// player is now and tests the distance. In that order, leaving the area counts as an escape even
// within kCatchDistance.
engine::Routine Neighbour::Chasing() {
    Player* player = Player::TryInstance();
    if (!player) {
        // Cleared before the call, because ReturnToNormalBehavior stops whatever _chaseCrt holds,
        // and that would be this very routine. The exits in the loop keep the same order.
        _chaseCrt = {};
        ReturnToNormalBehavior();
        co_return;
    }
    FaceYaw(player->GetTransform().Position(), kFirstTurn);
    co_await Yielders::Get(kFirstTurn);

    onAggressive.Invoke();
    // Left true by an earlier chase, the flag would end the wait below at once.
    _angryClipEnded = false;
    NeighbourAnimation* animation = neighbourAnimation.Get();
    // Without a valid clip there may be no callback to set the flag, so the wait is skipped as
    // well.
    if (animation && animation->angry.IsValid()) {
        animation->Angry([self = engine::Ref<Neighbour>(this)] {
            if (self) self->_angryClipEnded = true;
        });
        auto ended = [this] { return _angryClipEnded; };
        co_await engine::WaitUntil(ended);
    }

    onStartChase.Invoke();
    if (engine::Animator* a = animator.Get()) a->SetBool(AnimatorParam::IsAngry, true);
    SetMoveSpeed(true);

    while (true) {
        // Fetched again on each pass, since the player may have gone during the wait.
        player = Player::TryInstance();
        if (!player || !PlayerInArea(player)) {
            _chaseCrt = {};
            Escaped();
            co_return;
        }
        if (IsCatchUnderWay()) {
            // The other neighbour has her: this one calms down, unpaid for the player.
            _chaseCrt = {};
            onStopChase.Invoke();
            ReturnToNormalBehavior();
            co_return;
        }
        const engine::Vec3 target = player->GetTransform().Position();
        if (QLNavMeshAgent* agent = QLAgent.Get()) agent->GoTo(target);
        if (glm::length(target - GetTransform().Position()) < kCatchDistance) {
            _chaseCrt = {};
            CaughtPlayer();
            co_return;
        }
        FaceYaw(target, kChaseStep);
        co_await Yielders::Get(kChaseStep);
    }
}

// Rewards the player first, then plays the angry clip once more. The neighbour goes back to
// wandering when that clip ends, or at once when there is none; until then it keeps its chase
// speed.
void Neighbour::Escaped() {
    engine::Log::Info("neighbour: the player escaped " + Object().name);
    OnPlayerFleeSucceed();
    onStopChase.Invoke();
    onAggressive.Invoke();
    NeighbourAnimation* animation = neighbourAnimation.Get();
    if (!animation || !animation->angry.IsValid()) {
        ReturnToNormalBehavior();
        return;
    }
    // Anger meanwhile may start a new chase, which this clip's end must leave alone.
    const uint64_t serial = _chaseSerial;
    animation->Angry([self = engine::Ref<Neighbour>(this), serial] {
        if (self && self->_chaseSerial == serial && !self->IsChasing()) self->ReturnToNormalBehavior();
    });
}

void Neighbour::SetMoveSpeed(bool isChasing) {
    if (QLNavMeshAgent* walker = QLAgent.Get()) {
        if (engine::NavAgent* agent = walker->Agent.Get()) agent->speed = isChasing ? chaseSpeed : normalSpeed;
    }
    // The animator gets 1 or 0 as a switch between the two gaits, not the agent's speed.
    if (engine::Animator* a = animator.Get()) a->SetFloat(AnimatorParam::Speed, isChasing ? 1.0f : 0.0f);
}

void Neighbour::OnPlayerFleeSucceed() {
    if (onPlayerEscape) onPlayerEscape->RaiseEvent();
    if (GameManager* gm = Gm()) {
        gm->AddStar(1, "ChaseSuccess", true);
        gm->AddPrankPoint(1);
    }
}

void Neighbour::CaughtPlayer() {
    // Both checks are needed. EndFadeIn clears _isPlayerCaught while the routine still has the
    // respawn and the popup ahead, and IsCatchUnderWay also covers a catch by another neighbour.
    if (_isPlayerCaught || IsCatchUnderWay()) return;
    onStopChase.Invoke();
    _isPlayerCaught = true;
    _holdingPlayer = true;
    _catcher = this;
    engine::Log::Info("neighbour: " + Object().name + " caught the player");
    // The last chase step may have left the agent heading for the player.
    if (QLNavMeshAgent* agent = QLAgent.Get()) agent->SetAgentEnable(false);
    Player* player = Player::TryInstance();
    if (player) {
        if (PlayerInteract* hands = player->Interact.Get()) hands->TryDropItem(true);
        if (PlayerMovement* movement = MovementOf(player)) {
            movement->SetAllMovementCapability(false);
            if (engine::SceneObject* head = headPoint.Get()) movement->LookAt(head->GetTransform().Position());
        }
        FaceYaw(player->GetTransform().Position(), kCaughtTurn);
    }
    if (engine::Animator* a = animator.Get()) a->SetBool(AnimatorParam::IsMoving, false);
    _resetCrt = engine::StartRoutine(this, ResetAfterCaught());
    if (GameManager* gm = Gm()) gm->PunishPrankPoint(1);
}

engine::Routine Neighbour::ResetAfterCaught() {
    SetHudVisible(false);
    co_await Yielders::Get(kAttackDelay);
    if (NeighbourAnimation* animation = neighbourAnimation.Get()) animation->Attack();
    co_await Yielders::Get(kSlapDelay);
    if (Player* player = Player::TryInstance()) player->GetSlapped();
    co_await Yielders::Get(kFadeDelay);

    const engine::Ref<Neighbour> self = this;
    const bool faded = GUIManager::HasInstance() && PopupFade::Show(
                                                        [self] {
                                                            if (self) self->EndFadeIn();
                                                        },
                                                        [self] {
                                                            if (self) self->StartFadeOut();
                                                        },
                                                        kFadeIn, kFadeHold, kFadeOut);
    if (!faded) {
        // Without the GUI the same moments come on timers.
        engine::Delay(this, kFadeIn, [self] {
            if (self) self->EndFadeIn();
        });
        engine::Delay(this, kFadeIn + kFadeHold, [self] {
            if (self) self->StartFadeOut();
        });
    }
    co_await Yielders::Get(kRespawnDelay);
    Player* player = Player::TryInstance();
    HouseManager* house = HouseManager::Instance();
    engine::SceneObject* respawn = house ? house->PlayerRespawnPoint() : nullptr;
    if (player && respawn) {
        const engine::Transform& at = respawn->GetTransform();
        player->SetPositionAndRotation(at.Position(), at.Rotation());
    }
    if (PlayerMovement* movement = MovementOf(player)) movement->SetAllMovementCapability(true);
    // From here on the player is free, so a disable during the popup delay has nothing left to
    // release.
    _holdingPlayer = false;
    engine::Log::Info("neighbour: the player is back at the respawn point");
    co_await Yielders::Get(kPrankPopupDelay);
    PopupPrankNeighbor::Show(neighbourType);
}

// Runs once the fade has covered the screen, so the neighbour's change from the catch back to
// wandering is out of sight.
void Neighbour::EndFadeIn() {
    ReturnToNormalBehavior();
    _isPlayerCaught = false;
}

void Neighbour::StartFadeOut() { SetHudVisible(true); }

void Neighbour::ReturnToNormalBehavior() {
    engine::StopRoutine(_chaseCrt);
    _chaseCrt = {};
    SetMoveSpeed(false);
    EnableGraphBehavior();
    if (engine::Animator* a = animator.Get()) a->SetBool(AnimatorParam::IsAngry, false);
}

// Acts only for the neighbour that holds the player; otherwise disabling one neighbour would free
// her in the middle of another's catch.
void Neighbour::ReleasePlayer() {
    if (!_holdingPlayer) return;
    _holdingPlayer = false;
    if (PlayerMovement* movement = MovementOf(Player::TryInstance())) movement->SetAllMovementCapability(true);
    SetHudVisible(true);
}

void Neighbour::OnEnable() {
    // A harvest of a neighbour's plant adds the full limit, so it sets off a chase at once unless
    // the limit was already reached.
    if (EventGlobalManager* hub = Evm()) ListenWhileEnabled(hub->onHarvestNeighborPlant, &Neighbour::GetAngryMax);
}

void Neighbour::OnDisable() {
    engine::StopRoutine(_chaseCrt);
    _chaseCrt = {};
    // A catch cut short (the neighbour switched off or gone mid-way) must not leave her frozen.
    engine::StopRoutine(_resetCrt);
    ReleasePlayer();
    _isPlayerCaught = false;
    // FaceYaw's turns carry this neighbour as their target, so this ends a turn still in progress.
    engine::Tweens::Kill(this);
}

void Neighbour::Describe(engine::Fields<Neighbour>& f) {
    f.Inherit<ActingNPC>();
    f("angryPointLimit", &Neighbour::angryPointLimit)("chaseTimeLimit", &Neighbour::chaseTimeLimit);
    f("normalSpeed", &Neighbour::normalSpeed)("chaseSpeed", &Neighbour::chaseSpeed);
    f("neighbourType", &Neighbour::neighbourType)("headPoint", &Neighbour::headPoint);
    f("onPlayerEscape", &Neighbour::onPlayerEscape)("TradingController", &Neighbour::TradingController);
    f("neighbourAnimation", &Neighbour::neighbourAnimation);
    f("sfx", &Neighbour::sfx)("ouchSound", &Neighbour::ouchSound)("heySound", &Neighbour::heySound);
    f("interactData", &Neighbour::interactData);
    f("onAngry", &Neighbour::onAngry)("onStartChase", &Neighbour::onStartChase);
    f("onStopChase", &Neighbour::onStopChase)("onAggressive", &Neighbour::onAggressive);
    f.Method("GetHit", &Neighbour::GetHit);
    f.Method("GetAngryMax", &Neighbour::GetAngryMax);
    f.Method("GetHitMax", &Neighbour::GetHitMax);
}

ENGINE_REGISTER(Neighbour);
