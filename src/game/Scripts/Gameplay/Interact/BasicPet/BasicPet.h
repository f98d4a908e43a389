#pragma once
#include <string>
#include <vector>

#include "Scripts/Config/PickableItemConfig.h"
#include "Scripts/Data/PetType.h"
#include "Scripts/Gameplay/Interact/Human/BaseNPC.h"
#include "Scripts/Gameplay/Interact/Interfaces/IPickable.h"
#include "Scripts/Gameplay/Interact/PhysicAgent.h"
#include "Scripts/Gameplay/Player/VCamLocation.h"
#include "Scripts/Utils/CheckSource.h"
#include "engine/anim/AnimationClip.h"
#include "engine/content/SceneEvent.h"
#include "engine/routine/Routine.h"

class MindBubble;
class PetAnimation;
class PetBowl;
class PetEatingController;
class PetToiletController;

// A pet: a character that walks under its graph, gets hungry, needs the toilet and now and then
// wants to be petted, and at the same time an item the player can pick up, carry, drop and throw.
// Carrying and falling switch its graph off; landing and the end of a petting or an activity
// switch it back on from its root.
class BasicPet : public BaseNPC, public IPickable {
public:
    static constexpr float kThrowForce = 4;
    static constexpr float kThrowUpForce = 2.5f;
    static constexpr float kPettingMoveTime = 0.2f;
    static constexpr float kPettingSeconds = 2;
    static constexpr float kCameraMoveTime = 0.35f;
    static constexpr int kPettingMoney = 10;

    PickableItemConfig* ItemConfig = nullptr;
    PetType petType = PetType::None;
    engine::Ref<PetAnimation> petAnimation;
    engine::Ref<engine::Outline> highlight;
    // Shows the petting wish.
    engine::Ref<MindBubble> mindBubble;
    engine::Ref<PetEatingController> EatingController;
    engine::Ref<PetToiletController> ToiletController;
    // The activities it can go off to.
    std::vector<engine::Ref<NPCBaseInteractController>> interactControllers;
    // Where the camera goes while the player pets it.
    VCamLocation vCamLocation = VCamLocation::PettingDog;
    // Where it is put for petting, in the player's frame.
    engine::Vec3 standOffset{0, 0, 0.8f};
    std::string pettingIcon;
    // Seconds of game time between the end of a petting and a new wish.
    float pettingCooldown = 60;
    // Chance, 0 to 1, that a demand check raises the wish.
    float needPetRate = 0.3f;
    engine::ClipTransition playerPettingAnim;
    engine::ClipTransition beingPetAnim;
    // When the petting animation starts.
    engine::SceneEvent<> onPet;
    engine::Ref<PhysicAgent> physicAgent;
    engine::Vec3 offsetPosOnHand{0, 0, 0};
    // Euler degrees in the hands.
    engine::Vec3 angleRotOnHand{0, 180, 0};
    engine::ClipTransition inHandAnim;
    engine::ClipTransition fallingAnim;
    // Conditions that must all hold for it to be taken or petted (a hungry pet cannot be).
    CheckSource<> InteractCheckSource;

    // The character.
    CharacterAnimationBase* NpcAnimation() override;
    // From its house when it is created: its wandering points, its bowl and hunger, then walking.
    void Init() override;
    // Idle and wander (true) or go off to an activity, by the number of idle clips against the
    // number of activities.
    bool SetWanderingBehavior() override;
    void ChooseActivity() override;
    // The bowl of its kind again (the automatic feeder once the player owns it).
    virtual void UpdateBowl();
    // The bowl of its kind in the house registry; null without one.
    PetBowl* CurrentBowl() const;
    // The graph variable that holds its bowl, when its graph has one.
    static constexpr const char* kPetBowlVariable = "PetBowl";

    // Walking under its graph (false), or held by physics: kinematic in the hands, dynamic when let go.
    void SetPhysicEnabled(bool isEnabled, bool isKinematic);
    void CancelCurrentAction();
    NPCBaseInteractController* CurrentActionController() const { return _currentActionController.Get(); }
    // Raises the wish with the chance needPetRate.
    void DeterminePettingDemand();
    // The wish is set only when asked for and the cooldown has passed since the last petting.
    void SetPettingDemand(bool needPetting);
    bool NeedPetting() const { return _needPetting; }
    bool IsPetting() const { return _isPetting; }
    bool IsFalling() const { return _isFalling; }
    double LastPettingTime() const { return _lastPettingTime; }
    // Whether a roll in [0, idle + activities] keeps it wandering.
    static bool KeepsWandering(float roll, int idleClips, int activities);

    // The item.
    engine::SceneObject* Context() override { return &Object(); }
    CarryType GetCarryType() override { return CarryType::TwoHand; }
    std::string ItemId() override { return ItemConfig ? ItemConfig->itemId : std::string(); }
    bool IsInHand() override { return _isInHand; }
    void SetIsInHand(bool value) override { _isInHand = value; }
    bool IsCanThrow() override { return true; }
    bool IsCanTriggerThrow() override { return true; }
    bool IsCanTriggerDrop() override { return false; }
    void Pick(engine::Transform* parent) override;
    void Unpick() override;
    void Throw(engine::Transform* forwardTrans) override;
    void Drop() override;
    engine::Relay<>& PickedEvent() override;
    engine::Relay<>& UnpickedEvent() override;
    void Interact(InteractData* interactData) override;
    bool CanInteract(InteractData* interactData) override;
    void Highlight(bool highlighted, engine::Outline*& highlightEffect) override;

    // Seconds of game time between the lines of its state in the debug log.
    static constexpr float kStatusLogSeconds = 10;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    static void Describe(engine::Fields<BasicPet>& f);

private:
    engine::Routine Petting();
    void SetBowlVariable(PetBowl* bowl);
    // Every kStatusLogSeconds, at debug level: where it is, whether that is on the navigation mesh,
    // and whether its graph runs or for how long it has been off and why.
    void LogStatus();
    void LogEvent(const char* what);
    void ShowWish(bool shown);

    engine::Ref<NPCBaseInteractController> _currentActionController;
    bool _isInHand = false;
    bool _needPetting = false;
    bool _isPetting = false;
    bool _isFalling = false;
    double _lastPettingTime = 0;
    double _graphOffSince = -1;
    double _nextStatusLog = 0;
    InteractData* _interactData = nullptr;
    engine::RoutineHandle _pettingRoutine;
    engine::Relay<> _noConfigPicked;
    engine::Relay<> _noConfigUnpicked;
};
