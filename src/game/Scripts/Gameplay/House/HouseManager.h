#pragma once
#include <algorithm>
#include <vector>

#include "QuorlinSDK/Scripts/Singleton.h"
#include "Scripts/Data/ToyType.h"
#include "Scripts/Quests/IQuestStepCompleter.h"
#include "Scripts/Utils/SerializedDictionary.h"
#include "engine/core/Relay.h"
#include "engine/routine/Routine.h"

namespace engine {
class Camera;
class VirtualCamera;
}  // namespace engine
class BabyMischiefPoint;
class BabyMissingToyController;
class BasicToy;
class CapyPond;
class EatingTable;
class GateArea;
class ICleanable;
class MagicBean;
class NpcActionPoint;
class PetBowl;
class PetBowlSwitcher;
class PetHouse;
class Player;
class PoolMissingController;
class QuestStepConfig;
class Stain;
class WanderingPoints;

// The house's registry: every place and object the characters and items need to find without
// searching the scene, where the player starts, and the live lists of stains and messes.
class HouseManager : public QLSingletonDestroy<HouseManager>, public IQuestStepCompleter {
public:
    template <class T>
    using Ref = engine::Ref<T>;
    using Point = engine::Ref<engine::SceneObject>;

    // Player and spawning.
    Ref<::Player> Player;
    std::vector<Point> playerSpawnPoints;
    Point secondaryOnboardingPlayerSpawnPoint;
    Point questId2SpawnPoint;

    // Sister.
    Ref<NpcActionPoint> SisterSleepPoint;
    Point SisterWakeUpPoint;
    Ref<NpcActionPoint> SisterMirrorStandPoint;
    Ref<NpcActionPoint> SisterWavingPoint;
    Ref<NpcActionPoint> SisterTVSeat;
    Ref<NpcActionPoint> SisterEatingPoint;
    Ref<NpcActionPoint> SisterWatchTVSeat;
    Ref<NpcActionPoint> SisterStudySeat;
    Ref<NpcActionPoint> SisterPianoPoint;
    Ref<engine::VirtualCamera> SisterRoomChangeClothesCam;
    Ref<NpcActionPoint> SisterBathroomStandPoint;
    Ref<WanderingPoints> SisterWanderingPoint;
    Ref<NpcActionPoint> SisterFlowerPoint;
    Ref<NpcActionPoint> SisterTreeHousePoint;
    Ref<NpcActionPoint> SisterMissingItemPoint;

    // Father.
    Ref<WanderingPoints> FatherWanderingPoint;
    Ref<NpcActionPoint> FatherWavingPoint;
    Ref<NpcActionPoint> FatherChangeClothesPoint;
    Ref<engine::VirtualCamera> FatherRoomChangeClothesCam;
    Ref<NpcActionPoint> FatherEatingPoint;
    Ref<NpcActionPoint> FatherWatchTVSeat;
    Ref<NpcActionPoint> FatherSleepPoint;
    Ref<NpcActionPoint> FatherWorkingPoint;
    Ref<NpcActionPoint> FatherBasketballPoint;
    // Where the father aims his throws.
    Point BasketballBasket;

    // Baby.
    std::vector<Ref<BabyMischiefPoint>> BabyMischiefPoints;
    Ref<engine::VirtualCamera> BabyChangeClothesCam;
    Ref<NpcActionPoint> BabyDirtyPlayPoint;
    Ref<NpcActionPoint> BabyPlayToyPoint;
    std::vector<Point> BabyHidePlaces;
    Ref<NpcActionPoint> BabySandSittingPlaces;
    Point ChangingTablePoint;
    Point SeesawPoint;
    Point KitchenWaterTapPoint;
    Point KitchenWaterFaucetPoint;
    Point MilkPowerPoint;
    Ref<BabyMissingToyController> BabyMissingController;
    // One toy of each kind.
    SerializedDictionary<ToyType, Ref<BasicToy>> BasicToys;

    // Pets.
    Ref<PetHouse> DogHouse;
    Ref<PetHouse> CatHouse;
    Ref<PetHouse> CapybaraHouse;
    Ref<WanderingPoints> DogWanderingPoint;
    Ref<WanderingPoints> CatWanderingPoint;
    Ref<WanderingPoints> CapybaraWanderingPoint;
    Ref<PetBowlSwitcher> DogBowlSwitcher;
    Ref<PetBowlSwitcher> CatBowlSwitcher;
    Ref<PetBowl> CapybaraBowl;
    Ref<NpcActionPoint> CapybaraChillingPoint;
    Ref<::CapyPond> CapyPond;

    // Neighbours.
    Ref<WanderingPoints> NeighbourWanderingPoint;
    Ref<WanderingPoints> NeighbourWanderingPointWoman;
    Ref<NpcActionPoint> NeighbourTestPoint;
    Ref<NpcActionPoint> NeighbourTradingPoint;
    // Where a prank's cut-scene puts the player.
    Point InFrontOfNeighbourDoor;

    // Other objects.
    Ref<::EatingTable> EatingTable;
    Ref<::GateArea> GateArea;
    Ref<::MagicBean> MagicBean;
    Ref<::PoolMissingController> PoolMissingController;
    // Done whenever removing a drawing stain leaves none.
    QuestStepConfig* cleanAllDrawingStainsStep = nullptr;
    // Raised on every AddCleanable, also for one already listed; the robot cleaner hears it.
    engine::Relay<> onCleanableAdded;

    // The main camera taken when the scene started.
    engine::Camera* MainCamera() const;
    // The drawing stains still there: one removed without its fade is not counted.
    int NumberCurrentStains() const {
        return static_cast<int>(std::count_if(_drawingStains.begin(), _drawingStains.end(),
                                              [](const Ref<Stain>& s) { return static_cast<bool>(s); }));
    }
    // The clean-up step it does itself.
    std::vector<const QuestStepConfig*> StepsItCompletes() const override {
        return cleanAllDrawingStainsStep ? std::vector<const QuestStepConfig*>{cleanAllDrawingStainsStep}
                                         : std::vector<const QuestStepConfig*>{};
    }
    int NumberOfCleanable() const { return static_cast<int>(_cleanables.size()); }
    const std::vector<Ref<Stain>>& DrawingStains() const { return _drawingStains; }
    const std::vector<Ref<ICleanable>>& Cleanables() const { return _cleanables; }

    // Where the player starts: the first-session point while fewer than two sessions were
    // played, else the saved spawn index clamped to the points after the first.
    engine::SceneObject* GetSpawnPoint();
    // The first session's start: the level group 2 point, else by the onboarding index.
    engine::SceneObject* GetFirstTimeSpawn();
    // Where the player is put back after the neighbour catches her.
    engine::SceneObject* PlayerRespawnPoint() const;

    void AddDrawingStain(Stain* s);
    // Also completes the clean-up step when no stain is left, even if `s` was not listed.
    void RemoveDrawingStain(Stain* s);
    void AddCleanable(ICleanable* c);
    void RemoveCleanable(ICleanable* c);
    // The position of the first listed mess; only asked while there is one.
    engine::Vec3 GetCleanablePoint() const;

    // Deactivates the object and shows it again after `time` seconds, on the first frame it is
    // out of the main camera's view from then on.
    void TemporaryHideItem(engine::SceneObject* context, float time);
    // Whether the object's position projects into the main camera's view, in front of it.
    bool CheckItemInCameraRange(const engine::SceneObject* context) const;

    // A toy neither in the player's hands nor lent to an episode, uniformly drawn; null when none
    // qualifies.
    BasicToy* GetRandomUnpickedToy() const;
    // Any toy, uniformly drawn; null without toys.
    BasicToy* GetRandomToy() const;

    void OnCreate() override;
    void OnStart() override;
    static void Describe(engine::Fields<HouseManager>& f);

private:
    engine::Routine HideRoutine(engine::SceneObject* target, float time);
    // Point i of the spawn list, or null when the list is shorter.
    engine::SceneObject* SpawnPointAt(int index) const;
    void PlacePlayer();
    // The registry's player, else the scene's; null without one.
    ::Player* ScenePlayer() const;

    Ref<engine::Camera> _camera;
    std::vector<Ref<Stain>> _drawingStains;
    std::vector<Ref<ICleanable>> _cleanables;
};
