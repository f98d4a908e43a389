#pragma once
#include <functional>
#include <string>

#include "Scripts/Gameplay/Interact/BasePickableItem.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyPosture.h"
#include "Scripts/Gameplay/Interact/Interfaces/IBaby.h"
#include "Scripts/Gameplay/Interact/Interfaces/ICanBath.h"
#include "Scripts/Gameplay/Interact/Interfaces/ICanChangeDiaper.h"
#include "Scripts/Gameplay/Interact/Interfaces/IMilkFeed.h"
#include "Scripts/Gameplay/Interact/Interfaces/ISlipperySlidable.h"
#include "Scripts/Gameplay/Interact/Interfaces/ISuckPacifier.h"
#include "Scripts/Quests/IQuestStepCompleter.h"
#include "Scripts/Utils/SerializedDictionary.h"
#include "engine/content/SceneEvent.h"
#include "engine/routine/Routine.h"

class BabyAnimation;
class BabyBathController;
class BabyBubbleController;
class BabyDirtyPlayController;
class BabyPlace;
class BabyDiaperChangeController;
class BabyDrinkController;
class BabyFeverController;
class BabyInteractable;
class BabySleepController;
class BabyWantToyController;
class CharacterSkinController;
class QLNavMeshAgent;
class QuestStepConfig;

// The baby: the one family member the mother carries. It routes what she carries to the care
// that needs it, chooses the clip that shows its state, and cries when left on the floor too long.
class Baby : public BasePickableItem,
             public IBaby,
             public ICanBath,
             public ICanChangeDiaper,
             public IMilkFeed,
             public ISlipperySlidable,
             public ISuckPacifier,
             public IQuestStepCompleter {
public:
    // Seconds on the floor outside a place before the baby cries.
    static constexpr float DroppedCryDelay = 20;

    engine::Ref<BabyBathController> BathController;
    engine::Ref<BabyDiaperChangeController> DiaperChangeController;
    engine::Ref<BabySleepController> SleepController;
    engine::Ref<BabyDrinkController> DrinkController;
    engine::Ref<BabyFeverController> FeverController;
    // Switched on only to crawl.
    engine::Ref<QLNavMeshAgent> NavMeshAgent;
    engine::Ref<::BabyAnimation> BabyAnimation;
    engine::Ref<BabyBubbleController> BubbleController;
    engine::Ref<CharacterSkinController> SkinController;
    engine::Ref<BabyDirtyPlayController> DirtyPlay;
    engine::Ref<BabyWantToyController> WantToyController;
    // One interact collider per posture; only the current posture's is on.
    SerializedDictionary<BabyPosture, engine::Ref<BabyInteractable>> interactablesByPosture;
    engine::SceneEvent<> onPickedEvent;
    // Set up with the template for the places; the baby never raises it.
    engine::SceneEvent<> onPlaceEvent;
    QuestStepConfig* pickUpBabyStep = nullptr;
    QuestStepConfig* catchBabyStep = nullptr;
    QuestStepConfig* useThermometerBabyStep = nullptr;
    engine::SceneEvent<> onStartLying;
    engine::SceneEvent<> onEndLying;
    engine::SceneEvent<BabyPosture> onSetBabyPosture;
    // Set by the bathtub.
    bool isInBathTub = false;
    // True once the baby has lain DroppedCryDelay seconds on the floor.
    bool DroppedTooLong = false;

    // What the carried item allows (each false with empty hands).
    bool CanBath();
    bool CanApplyPowder();
    bool CanDrinkMilk();
    bool CanWearNewDiaper();
    bool CanSprayClean();
    bool CanGetPacifier();
    bool CanThermalCheck();
    bool CanGetMedicineBottle();
    bool CanGetToy();

    // The pickable contract.
    CarryType GetCarryType() override { return CarryType::TwoHand; }
    bool IsCanThrow() override { return true; }
    bool IsCanTriggerThrow() override { return false; }
    // Only once the changing table has reported its first exit.
    bool IsCanTriggerDrop() override;
    bool CanPutOnWashingMachine() override { return false; }
    ThermalStatus GetThermalStatus() override;

    // Takes the dirty diaper off on the changing table, else routes the carried item, else lifts
    // the baby (never in the middle of a change on the table).
    void Interact(InteractData* interactData) override;
    bool CanInteract(InteractData* interactData) override;
    void Pick(engine::Transform* parent) override;
    void Unpick() override;
    // The baby is never thrown: a throw puts it down as a drop does.
    void Throw(engine::Transform* forwardTrans) override;
    void Drop() override;

    // The care interfaces.
    bool IsInBathTub() override { return isInBathTub; }
    void SetIsInBathTub(bool value) override { isInBathTub = value; }
    void GetSoap(float value, int soapIndex) override;
    void GetShowered(float value) override;
    DiaperChangeData* GetDiaperChangeData() override;
    void ApplyPowder() override;
    void WearNewDiaper() override;
    void GetMilk(int index) override;
    void GetPacifier() override;
    void Slide() override { SetBabyPosture(BabyPosture::Sitting); }

    // Stores the posture and selects its clip: cry, drink, pacifier, toy or idle, in that order.
    void SetBabyPosture(BabyPosture posture);
    BabyPosture CurrentPosture() const { return _currentPosture; }
    void UpdateAnimCurrentPosture() { SetBabyPosture(_currentPosture); }
    // The place holding the baby; null on the floor or in the hands.
    BabyPlace* CurrentPlace() const { return _currentPlace.Get(); }
    void UpdateCurrentPlace(BabyPlace* place);
    // Takes the baby out of its place (to the place's out spot) or out of the hands, unparented,
    // sitting idle; the posture field stays.
    bool GetOut();
    // Crawls to a point with the navigation agent; sits idle there and calls onComplete.
    void MoveTo(engine::SceneObject* targetPoint, std::function<void()> onComplete);
    void SetPostureCollider(BabyPosture posture);
    void CancelAllActivities();
    void ResetDroppedStatus();
    void ResetDroppedStatusWithRestart();
    bool IsDroppedTimerRunning() const { return engine::IsRoutineRunning(_dropCrt); }

    std::vector<const QuestStepConfig*> StepsItCompletes() const override {
        return {pickUpBabyStep, catchBabyStep, useThermometerBabyStep};
    }

    // A moment of the baby's in the log, with the game time, so a played run can be read back.
    static void LogMoment(const std::string& what);

    void OnCreate() override;
    // The baby starts the scene in the place it was left in (the cradle in a new game).
    void OnStart() override;
    static void Describe(engine::Fields<Baby>& f);

protected:
    void UpdateTransformDuringDrop() override;

private:
    template <class T>
    T* Carried() const;
    // Hands the carried item to the care that takes it; false when none does.
    bool RouteCarriedItem(InteractData* interactData);
    bool IsChangingOnTable();
    void StartDroppedTimer();
    engine::Routine DroppedTimer();
    void SelectLying();
    void SelectSitting();

    InteractData* _interactData = nullptr;
    engine::Ref<BabyPlace> _currentPlace;
    BabyPosture _currentPosture = BabyPosture::Lying;
    engine::RoutineHandle _dropCrt;
};
