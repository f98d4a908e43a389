#pragma once
#include "Scripts/Gameplay/Interact/Human/ActingNPC.h"
#include "Scripts/Gameplay/Interact/Human/Neighbour/NeighbourAction.h"
#include "Scripts/Gameplay/Interact/Human/Neighbour/NeighbourType.h"
#include "engine/audio/SoundClip.h"
#include "engine/content/SceneEvent.h"
#include "engine/core/Connection.h"
#include "engine/routine/Routine.h"

class InteractData;
class NeighbourAnimation;
class NeighbourTradingController;
class Player;
class Sfx3D;
class VoidEvent;

// One of the two neighbours. They wander their yard on the shared graph and now and then start an
// activity (a stay at their test point, the woman's trade). Mischief in their yard makes them
// angry; at the limit the neighbour turns on the player and chases her until she leaves the yard
// (a star and a prank point) or is caught within reach (a slap, a fade, back at the respawn point,
// the prank popup, a prank point taken).
//
// Only one catch runs at a time: with both neighbours after her, the one that reaches her first
// catches, and the other gives up the chase, unpaid, while the catch plays.
class Neighbour : public ActingNPC<NeighbourAction> {
public:
    // The graph variable that holds the wandering points.
    static constexpr const char* WanderingPointsName = "Wandering Points";
    // The straight-line distance under which a chasing neighbour catches the player.
    static constexpr float kCatchDistance = 1.5f;
    // Seconds between two looks at where the player is during a chase.
    static constexpr float kChaseStep = 0.1f;

    float angryPointLimit = 100;
    // Kept from the design; the chase runs until an escape or a catch.
    float chaseTimeLimit = 10;
    float normalSpeed = 0.5f;
    float chaseSpeed = 3;
    NeighbourType neighbourType = NeighbourType::Man;
    // What the caught player looks at.
    engine::Ref<engine::SceneObject> headPoint;
    VoidEvent* onPlayerEscape = nullptr;
    engine::Ref<NeighbourTradingController> TradingController;
    engine::Ref<NeighbourAnimation> neighbourAnimation;
    engine::Ref<Sfx3D> sfx;
    engine::SoundClip* ouchSound = nullptr;
    engine::SoundClip* heySound = nullptr;
    // The player's interaction state, which knows whether she is in the yard; the player's own
    // when left empty.
    InteractData* interactData = nullptr;
    engine::SceneEvent<> onAngry;
    engine::SceneEvent<> onStartChase;
    engine::SceneEvent<> onStopChase;
    engine::SceneEvent<> onAggressive;

    float AngryPoint() const { return _angryPoint; }
    bool IsChasing() const { return engine::IsRoutineRunning(_chaseCrt); }
    bool IsPlayerCaught() const { return _isPlayerCaught; }
    // Whether some neighbour's catch runs now, from the catch to the prank popup.
    static bool IsCatchUnderWay();

    CharacterAnimationBase* NpcAnimation() override;
    // The base set-up, the wandering points of the man or of the woman, and anger back to 0
    // whenever a chase stops.
    void Init() override;
    void PrepareWandering() override;

    // Adds anger; reaching the limit starts the chase. Anger at or over the limit adds nothing.
    void GetAngry(float point, bool hasSound);
    // Anger, the hit gesture and the ouch.
    void GetHit(float angryPoint);
    // Anger to the limit at once, with the shout.
    void GetAngryMax();
    void GetHitMax();
    // Drops whatever the neighbour does and starts the chase anew.
    void ChasePlayer();
    void SetMoveSpeed(bool isChasing);
    // The catch: the player frozen, the slap, the fade and the respawn follow.
    void CaughtPlayer();
    // The escape's reward: a star and a prank point.
    void OnPlayerFleeSucceed();
    // The chase over: normal speed, the graph on from its root.
    void ReturnToNormalBehavior();

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(engine::Fields<Neighbour>& f);

private:
    engine::Routine Chasing();
    engine::Routine ResetAfterCaught();
    void ResetAngry() { _angryPoint = 0; }
    void Escaped();
    // Turns about the up axis to face the point over `seconds`.
    void FaceYaw(const engine::Vec3& target, float seconds);
    bool PlayerInArea(Player* player) const;
    void EndFadeIn();
    void StartFadeOut();
    // Gives the player her movement and the HUD back when a catch was cut short.
    void ReleasePlayer();

    static inline engine::Ref<Neighbour> _catcher;

    float _angryPoint = 0;
    bool _isPlayerCaught = false;
    // From the catch until her movement comes back.
    bool _holdingPlayer = false;
    bool _angryClipEnded = false;
    // Tells a chase apart from the one before it, so an old escape's clip does not end a new chase.
    uint64_t _chaseSerial = 0;
    engine::RoutineHandle _chaseCrt;
    engine::RoutineHandle _resetCrt;
    engine::Connection _stopChaseConnection;
};
