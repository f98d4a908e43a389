/*
 * Holds the scene's points, toys, pets and other places for the rest of the game to look up, and
 * does a few jobs with them. On start it puts the player at a spawn point chosen from the saved
 * data and the remote configuration. It also keeps two separate lists of messes, drawing stains
 * and cleanables, whose entries turn null when the object is destroyed; removal sweeps those out,
 * and readers have to skip them until then. Hidden items come back through a routine that waits
 * until their position is out of the camera's view.
 */
#include "Scripts/Gameplay/House/HouseManager.h"

#include <algorithm>
#include <string>

#include "QuorlinSDK/Scripts/RemoteConfig/RemoteConfigManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/House/WanderingPoints.h"
#include "Scripts/Gameplay/Interact/BasicPet/PetHouse.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyMischiefPoint.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyMissingToyController.h"
#include "Scripts/Gameplay/Interact/Human/NpcActionPoint.h"
#include "Scripts/Gameplay/Interact/Human/Sister/PoolMissingController.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Interact/InteractItems/Cleaning/Stain.h"
#include "Scripts/Gameplay/Interact/InteractItems/Garden/CapyPond.h"
#include "Scripts/Gameplay/Interact/InteractItems/Garden/GateArea.h"
#include "Scripts/Gameplay/Interact/InteractItems/Garden/MagicBean.h"
#include "Scripts/Gameplay/Interact/InteractItems/Kitchen/EatingTable.h"
#include "Scripts/Gameplay/Interact/InteractItems/Pet/PetBowl.h"
#include "Scripts/Gameplay/Interact/InteractItems/Pet/PetBowlSwitcher.h"
#include "Scripts/Gameplay/Interact/InteractItems/Toy/BasicToy.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"

namespace {
// An index into playerSpawnPoints, so the list needs at least five entries for a respawn point to
// exist.
constexpr int kRespawnIndex = 4;
}

void HouseManager::OnCreate() {
    QLSingletonDestroy<HouseManager>::OnCreate();
    _camera = engine::Camera::Main();
}

void HouseManager::OnStart() {
    // Tried again for the case that no main camera existed yet in OnCreate.
    if (!_camera) _camera = engine::Camera::Main();
    PlacePlayer();
}

// The fallback is looked up on each call and not stored, so a camera that appears late is still
// found.
engine::Camera* HouseManager::MainCamera() const { return _camera ? _camera.Get() : engine::Camera::Main(); }

::Player* HouseManager::ScenePlayer() const {
    // The player set in the scene wins over the running instance. The member hides the class name
    // here, which is why the type is written ::Player.
    if (Player) return Player.Get();
    return ::Player::TryInstance();
}

void HouseManager::PlacePlayer() {
    ::Player* player = ScenePlayer();
    engine::SceneObject* spawn = GetSpawnPoint();
    // Without a spawn point the player stays where the scene put her.
    if (!player || !spawn) return;
    const engine::Transform& from = spawn->GetTransform();
    // Through the player, so that looking goes on from the spawn point's facing rather than
    // turning her back to the scene's at the first look.
    player->SetPositionAndRotation(from.Position(), from.Rotation());
}

engine::SceneObject* HouseManager::SpawnPointAt(int index) const {
    // An index outside the list gives null, so callers may pass fixed indices without checking the
    // size first.
    if (index < 0 || index >= static_cast<int>(playerSpawnPoints.size())) return nullptr;
    return playerSpawnPoints[index].Get();
}

engine::SceneObject* HouseManager::GetSpawnPoint() {
    // Default data stands in when there is no game manager. It is a local of the whole method
    // because data may refer to it until the end.
    const GameData fresh;
    GameManager* gm = Gm();
    const GameData& data = gm ? gm->data : fresh;
    // Counts below 2 take the first-time route, which ignores the saved spawn index.
    if (data.user.sessionPlayed < 2) return GetFirstTimeSpawn();
    // Point 0 is the first session's; a returning player never starts there.
    const int last = static_cast<int>(playerSpawnPoints.size()) - 1;
    // With fewer than two points there is none for a returning player, and std::clamp must not get
    // an upper bound below its lower one.
    if (last < 1) return nullptr;
    // With six points last is 5, so a saved 0 becomes 1, 3 stays 3 and 9 becomes 5.
    return SpawnPointAt(std::clamp(data.setting.playerSpawnPointIndex, 1, last));
}

engine::SceneObject* HouseManager::GetFirstTimeSpawn() {
    const int group = RemoteConfigManager::levelGroupIndexAndroid;
    const int onboarding = RemoteConfigManager::onboardingIndex;
    engine::Log::Info(std::to_string(group) + " " + std::to_string(onboarding));
    // Group 2 has its own point whatever the onboarding index says; the other groups start at
    // point 0 for onboarding 0 and at point 1 for any other value.
    if (group == 2) return questId2SpawnPoint.Get();
    return SpawnPointAt(onboarding == 0 ? 0 : 1);
}

engine::SceneObject* HouseManager::PlayerRespawnPoint() const { return SpawnPointAt(kRespawnIndex); }

void HouseManager::AddDrawingStain(Stain* s) {
    // Null and stains already listed are ignored, so adding one twice still needs only one
    // removal.
    if (!s ||
        std::any_of(_drawingStains.begin(), _drawingStains.end(), [s](const Ref<Stain>& r) { return r.Get() == s; }))
        return;
    _drawingStains.push_back(s);
}

void HouseManager::RemoveDrawingStain(Stain* s) {
    // Destroyed stains read as null and leave with it.
    std::erase_if(_drawingStains, [s](const Ref<Stain>& listed) { return !listed || listed.Get() == s; });
    // Tested after the sweep: with one live and one destroyed stain listed, removing the live one
    // empties the list and completes the step. The test looks only at the list, not at whether s
    // was in it.
    if (_drawingStains.empty() && cleanAllDrawingStainsStep) cleanAllDrawingStainsStep->Done();
}

void HouseManager::AddCleanable(ICleanable* c) {
    if (c &&
        std::none_of(_cleanables.begin(), _cleanables.end(), [c](const Ref<ICleanable>& r) { return r.Get() == c; })) {
        _cleanables.push_back(c);
    }
    // Invoked on every call, also when c was null or already listed, so listeners cannot take it
    // as proof that the list grew.
    onCleanableAdded.Invoke();
}

void HouseManager::RemoveCleanable(ICleanable* c) {
    // Takes out destroyed entries too, and unlike adding it raises no event.
    std::erase_if(_cleanables, [c](const Ref<ICleanable>& listed) { return !listed || listed.Get() == c; });
}

engine::Vec3 HouseManager::GetCleanablePoint() const {
    for (const Ref<ICleanable>& c : _cleanables) {
        // The first live entry in the order of adding, not the nearest one.
        if (ICleanable* mess = c.Get()) return mess->Context()->GetTransform().Position();
    }
    // The origin stands for no mess at all, so a caller cannot tell it from a mess lying exactly
    // there.
    return {0, 0, 0};
}

bool HouseManager::CheckItemInCameraRange(const engine::SceneObject* context) const {
    const engine::Camera* camera = MainCamera();
    // Without a camera nothing counts as visible, so a hidden item then returns as soon as its
    // time is up.
    if (!camera || !context) return false;
    const engine::Vec3 v = camera->WorldToViewportPoint(context->GetTransform().Position());
    // The viewport runs from 0 to 1 on both axes, and z must be positive because a point behind
    // the camera can still have x and y in that range: (0.5, 0.5, -3) is rejected. Only the
    // object's position is tested, so an item whose edge is in view or that stands behind a wall
    // is judged by that point alone.
    return v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

void HouseManager::TemporaryHideItem(engine::SceneObject* context, float time) {
    if (!context) return;
    context->SetActive(false);
    // Owned by the registry: it reads the registry's camera and ends with the scene.
    engine::StartRoutine(this, HideRoutine(context, time));
}

engine::Routine HouseManager::HideRoutine(engine::SceneObject* target, float time) {
    // Held as a Ref because the object may be destroyed during the waits, which a plain pointer
    // would not show.
    const engine::Ref<engine::SceneObject> obj = target;
    co_await engine::Wait(time);
    // A polling loop rather than WaitUntil: a temporary that owns something inside a co_await is
    // destroyed twice by the compiler we build with.
    while (obj && CheckItemInCameraRange(obj.Get())) co_await engine::NextFrame{};
    // Reached at the earliest after time seconds, and later if the spot was being looked at, so
    // the item does not pop up before the player's eyes.
    if (engine::SceneObject* o = obj.Get()) o->SetActive(true);
}

BasicToy* HouseManager::GetRandomUnpickedToy() const {
    // Stays null without a player, hands or interact data, and then no toy is left out as carried.
    const IPickable* carried = nullptr;
    if (const ::Player* player = ScenePlayer()) {
        if (const PlayerInteract* hands = player->Interact.Get(); hands && hands->interactData) {
            carried = hands->interactData->CarryingItem();
        }
    }
    std::vector<BasicToy*> candidates;
    for (const auto& [type, ref] : BasicToys) {
        BasicToy* toy = ref.Get();
        // The cast brings the toy to the same base type as the carried item, so that the two
        // pointers can be compared.
        if (toy && !toy->IsInQuest && static_cast<const IPickable*>(toy) != carried) candidates.push_back(toy);
    }
    if (candidates.empty()) return nullptr;
    // The size is passed as the upper bound, so the index relies on Range leaving that bound out.
    return candidates[engine::Random::Global().Range(0, static_cast<int>(candidates.size()))];
}

// Picks among all live toys, including the carried one and those in a quest, and gives null when
// there are none.
BasicToy* HouseManager::GetRandomToy() const {
    std::vector<BasicToy*> toys;
    for (const auto& [type, ref] : BasicToys) {
        if (BasicToy* toy = ref.Get()) toys.push_back(toy);
    }
    if (toys.empty()) return nullptr;
    return toys[engine::Random::Global().Range(0, static_cast<int>(toys.size()))];
}

void HouseManager::Describe(engine::Fields<HouseManager>& f) {
    using H = HouseManager;
    // Each string is the name the field is described under, apart from the C++ name, so a renamed
    // member should keep its string for existing content to match.
    f("Player", &H::Player)("playerSpawnPoints", &H::playerSpawnPoints);
    f("secondaryOnboardingPlayerSpawnPoint", &H::secondaryOnboardingPlayerSpawnPoint);
    f("questId2SpawnPoint", &H::questId2SpawnPoint);

    f("SisterSleepPoint", &H::SisterSleepPoint)("SisterWakeUpPoint", &H::SisterWakeUpPoint);
    f("SisterMirrorStandPoint", &H::SisterMirrorStandPoint)("SisterWavingPoint", &H::SisterWavingPoint);
    f("SisterTVSeat", &H::SisterTVSeat)("SisterEatingPoint", &H::SisterEatingPoint);
    f("SisterWatchTVSeat", &H::SisterWatchTVSeat)("SisterStudySeat", &H::SisterStudySeat);
    f("SisterPianoPoint", &H::SisterPianoPoint)("SisterRoomChangeClothesCam", &H::SisterRoomChangeClothesCam);
    f("SisterBathroomStandPoint", &H::SisterBathroomStandPoint)("SisterWanderingPoint", &H::SisterWanderingPoint);
    f("SisterFlowerPoint", &H::SisterFlowerPoint)("SisterTreeHousePoint", &H::SisterTreeHousePoint);
    f("SisterMissingItemPoint", &H::SisterMissingItemPoint);

    f("FatherWanderingPoint", &H::FatherWanderingPoint)("FatherWavingPoint", &H::FatherWavingPoint);
    f("FatherChangeClothesPoint", &H::FatherChangeClothesPoint);
    f("FatherRoomChangeClothesCam", &H::FatherRoomChangeClothesCam);
    f("FatherEatingPoint", &H::FatherEatingPoint)("FatherWatchTVSeat", &H::FatherWatchTVSeat);
    f("FatherSleepPoint", &H::FatherSleepPoint)("FatherWorkingPoint", &H::FatherWorkingPoint);
    f("FatherBasketballPoint", &H::FatherBasketballPoint)("BasketballBasket", &H::BasketballBasket);

    f("BabyMischiefPoints", &H::BabyMischiefPoints)("BabyChangeClothesCam", &H::BabyChangeClothesCam);
    f("BabyDirtyPlayPoint", &H::BabyDirtyPlayPoint)("BabyPlayToyPoint", &H::BabyPlayToyPoint);
    f("BabyHidePlaces", &H::BabyHidePlaces)("BabySandSittingPlaces", &H::BabySandSittingPlaces);
    f("ChangingTablePoint", &H::ChangingTablePoint)("SeesawPoint", &H::SeesawPoint);
    f("KitchenWaterTapPoint", &H::KitchenWaterTapPoint)("KitchenWaterFaucetPoint", &H::KitchenWaterFaucetPoint);
    f("MilkPowerPoint", &H::MilkPowerPoint)("BabyMissingController", &H::BabyMissingController);
    f("BasicToys", &H::BasicToys);

    f("DogHouse", &H::DogHouse)("CatHouse", &H::CatHouse)("CapybaraHouse", &H::CapybaraHouse);
    f("DogWanderingPoint", &H::DogWanderingPoint)("CatWanderingPoint", &H::CatWanderingPoint);
    f("CapybaraWanderingPoint", &H::CapybaraWanderingPoint);
    f("DogBowlSwitcher", &H::DogBowlSwitcher)("CatBowlSwitcher", &H::CatBowlSwitcher);
    f("CapybaraBowl", &H::CapybaraBowl)("CapybaraChillingPoint", &H::CapybaraChillingPoint);
    f("CapyPond", &H::CapyPond);

    f("NeighbourWanderingPoint", &H::NeighbourWanderingPoint);
    f("NeighbourWanderingPointWoman", &H::NeighbourWanderingPointWoman);
    f("NeighbourTestPoint", &H::NeighbourTestPoint)("NeighbourTradingPoint", &H::NeighbourTradingPoint);
    f("InFrontOfNeighbourDoor", &H::InFrontOfNeighbourDoor);

    f("EatingTable", &H::EatingTable)("GateArea", &H::GateArea)("MagicBean", &H::MagicBean);
    f("PoolMissingController", &H::PoolMissingController);
    f("cleanAllDrawingStainsStep", &H::cleanAllDrawingStainsStep);
}

ENGINE_REGISTER(HouseManager);
