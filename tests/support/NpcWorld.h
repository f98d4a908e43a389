#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/Human/BaseNPC.h"
#include "Scripts/Gameplay/Interact/Human/NPCBaseInteractController.h"
#include "Scripts/Gameplay/Interact/Human/NpcActionPoint.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "support/TestWorld.h"

namespace test {

ENGINE_ENUM(TestNpcAction, int, None = 0, Nap = 1, Chat = 2)

class TestActivity;

// A character of the tests: the base with one action slot and a dictionary of random activities.
class WandererNpc : public BaseNPC {
public:
    SerializedDictionary<TestNpcAction, engine::Ref<NPCBaseInteractController>> randomActivities;
    TestNpcAction CurrentBehaviorAction = TestNpcAction::None;
    engine::Ref<TestActivity> CurrentActionController;
    int chosen = 0;

    CharacterAnimationBase* NpcAnimation() override { return nullptr; }
    void ChooseActivity() override;
    // Cancels the current activity (the action value stays).
    void CheckCancelCurrentAction();
    static void Describe(engine::Fields<WandererNpc>& f);
};

// An activity of the tests: walks to its point unless the owner already does its action, then
// shows its interactable and ends after `duration` seconds.
class TestActivity : public NPCBaseInteractController {
public:
    engine::Ref<NpcActionPoint> point;
    TestNpcAction action = TestNpcAction::Nap;
    float duration = 5;
    bool canRandomize = true;
    int arrivals = 0;
    int cancels = 0;
    int setups = 0;
    int dones = 0;

    bool CanRandomize() const override { return canRandomize; }
    std::string InteractName() const override { return "TestActivity"; }
    NpcActionPoint* InteractPoint() override { return point.Get(); }
    void OnStartAction() override;
    void OnReachDestination() override;
    void OnCancelAction() override;
    void OnDoneAction() override;
    bool Running() const { return engine::IsRoutineRunning(_routine); }
    static void Describe(engine::Fields<TestActivity>& f);

private:
    WandererNpc* Owner() const;
    void SetupInstant();
    engine::RoutineHandle _routine;
};

// A small house for characters on the game's own content: a 12 x 12 m floor split by a wall
// with a doorway (x from -2 to 2, wide enough for two characters to pass), and a main camera at the south end looking north.
//
//        z = 6  +-------------------+
//               |       north       |
//        z = 0  |=======   ========|   wall, doorway at x in [-2, 2]
//               |       south       |
//        z = -6 +-------------------+
//                      camera (0, 1.6, -9)
class NpcWorld {
public:
    NpcWorld();
    ~NpcWorld();

    TestWorld world;
    engine::Camera* camera = nullptr;
    HouseManager* registry = nullptr;

    // An action point at `position` facing `yaw` degrees, its main pose at `mainPosition`.
    NpcActionPoint* Point(const std::string& name, const engine::Vec3& position, float yaw,
                          const engine::Vec3& mainPosition);
    // A character at `position`: a nav agent, its QLNavMeshAgent, a model child ("model", the adult) whose animator has
    // "IsMoving", a graph agent (no graph unless `graph`), a default interactable child ("default"), and the character
    // component `npc` (a WandererNpc unless it names a "type") wired to them. `extra` components are added after it;
    // the object's id is "self".
    engine::SceneObject* Character(const std::string& name, const engine::Vec3& position,
                                   nlohmann::json npc = nlohmann::json::object(),
                                   const nlohmann::json& extra = nlohmann::json::array(),
                                   const std::string& graph = "");
    // Whether the point is within `tolerance` of the navigation mesh (horizontally).
    static bool OnNavMesh(const engine::Vec3& position, float tolerance = 0.3f);
    // The house registry (made on first use) with the father's bed, desk and TV seat.
    void FatherPoints(NpcActionPoint* bed, NpcActionPoint* desk, NpcActionPoint* seat);
    // Points the camera at nothing of the house (up to the sky), so nothing is seen.
    void LookAway();
};

}  // namespace test
