/*
 * Carries the game's announcements between subsystems that need not know each other: one side
 * invokes a relay, the other connects to it. The relays hold no game state, so a listener that
 * needs more than the payload reads it from the owner's data, which the shown raisers update
 * first. Starting the component also starts the routine behind the one-second tick.
 */
#pragma once
#include <string>

#include "QuorlinSDK/Scripts/Singleton.h"
#include "engine/core/Math.h"
#include "engine/core/Relay.h"
#include "engine/routine/Routine.h"

// Forward declarations are enough for the payload types here and keep their headers out; the enums
// need their underlying type stated for that.
enum class TimeOfDay : int;
enum class DartTrophyType : int;
enum class PetType : int;
class SkinConfig;
class DiggableObject;
class PlantStockSlot;
class IStockable;
class AdCountDown;
enum class SpecialDish : int;

// The hub of the game's typed relays, through which subsystems tell each other what happened,
// and the one-second tick that timers and countdowns listen to.
class EventGlobalManager : public Singleton<EventGlobalManager> {
public:
    engine::Relay<> OnChangeName;
    engine::Relay<> OnFinishLoadScene;
    engine::Relay<> OnGameInited;
    engine::Relay<> OnStartLoadScene;
    // GameManager both listens to this and raises it once at start, which applies the saved
    // settings.
    engine::Relay<> OnUpdateSetting;
    // True after the balance changed, false when SpendMoney refused and the balance stayed as it
    // was.
    engine::Relay<bool> OnMoneyChange;
    engine::Relay<> OnEverySecondTick;
    engine::Relay<engine::Vec3> OnCollectKey;
    engine::Relay<bool> OnRideOn;
    engine::Relay<float> OnSetInteractRangeMultiplier;
    engine::Relay<> OnResetInteractRangeMultiplier;
    engine::Relay<> OnStartWaving;
    engine::Relay<TimeOfDay> onTimeUpdated;
    engine::Relay<SkinConfig*> onChangeSkin;
    // The delay's remaining time and its whole duration.
    engine::Relay<float, float> OnInteractDelay;
    engine::Relay<> OnInteractDelayEnd;
    engine::Relay<> onLevelComplete;
    engine::Relay<> onStarCollected;
    engine::Relay<> onDiggingEnergyUpdate;
    engine::Relay<> onDiggingUpgrade;
    engine::Relay<DiggableObject*> onDiggableObjectCollected;
    engine::Relay<PlantStockSlot*, IStockable*> OnUnlockPlantStockSlot;
    engine::Relay<AdCountDown*> OnCountDownInter;
    engine::Relay<bool> OnPlayPiano;
    engine::Relay<int> OnUpdatePlantSeedCount;
    engine::Relay<int> OnShowEarnMoneyFadeNoti;
    engine::Relay<SpecialDish> OnGetSpecialDish;
    engine::Relay<std::string, int> onCustomizingItemConfig;
    engine::Relay<> onIndicatorTargetHighlightingObject;
    engine::Relay<DartTrophyType> onUnlockDartTrophy;
    engine::Relay<> onClaimMilestoneReward;
    engine::Relay<> onTakeSelfie;
    engine::Relay<> onDoneOnBoarding;
    engine::Relay<> onGetAutomaticPetFeeder;
    engine::Relay<int> onClaimDailyReward;
    engine::Relay<> onHarvestNeighborPlant;
    // Carries the amount asked for, not the new total; PunishPrankPoint also sends it as a
    // positive number for a loss.
    engine::Relay<int> onClaimPrankPoint;
    engine::Relay<> onDoneFirstPrankInteract;
    engine::Relay<PetType> onUnlockPet;
    engine::Relay<> onRemoteConfigFetched;

    void OnStart() override;

private:
    engine::Routine Tick();
};
