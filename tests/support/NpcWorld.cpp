/*
 * Provides a small house with scripted characters for NPC tests. `Character` builds an NPC from
 * JSON and `Point` makes the places it acts at. An activity that starts cancels the one in its
 * owner's slot, then either walks to its point or sets up on the spot; setup takes the slot and
 * starts a timer, and the timer ends the activity and frees the slot. The slot and the current
 * action live on the WandererNpc and are written by both classes, while the counters let a test
 * check which steps ran.
 */
#include "support/NpcWorld.h"

#include "engine/content/Fields.h"
#include "engine/nav/NavMesh.h"
#include "support/PhysicsScene.h"

namespace test {

void WandererNpc::ChooseActivity() {
    BaseNPC::ChooseActivity();
    ++chosen;
    StartRandomActivity(randomActivities);
}

// Clears the slot but leaves `CurrentBehaviorAction` alone, because `TestActivity::OnStartAction`
// compares against it right after this call.
void WandererNpc::CheckCancelCurrentAction() {
    if (TestActivity* current = CurrentActionController.Get()) {
        current->OnCancelAction();
        CurrentActionController = nullptr;
    }
}

void WandererNpc::Describe(engine::Fields<WandererNpc>& f) {
    f.Inherit<BaseNPC>();
    // The counter `chosen` is not described here, as it is only for tests to read.
    f("randomActivities", &WandererNpc::randomActivities);
}

// Null when no NPC is set or when it is of another class.
WandererNpc* TestActivity::Owner() const { return dynamic_cast<WandererNpc*>(npc.Get()); }

void TestActivity::OnStartAction() {
    WandererNpc* owner = Owner();
    if (!owner) return;
    owner->CheckCancelCurrentAction();
    // With a Nap running, a second Nap activity cancels the first and sets up at once, since the
    // action is still Nap; a Chat activity has to walk to its point first.
    if (owner->CurrentBehaviorAction == action) {
        SetupInstant();
    } else {
        GoToInteractPoint();
    }
}

void TestActivity::OnReachDestination() {
    NPCBaseInteractController::OnReachDestination();
    ++arrivals;
    SetupInstant();
}

void TestActivity::SetupInstant() {
    WandererNpc* owner = Owner();
    ++setups;
    owner->DisableGraphBehavior();
    if (NpcActionPoint* p = point.Get()) PlaceAtMainPoint(*p);
    SetActiveInteractableCollider(true);
    owner->CurrentBehaviorAction = action;
    owner->CurrentActionController = this;
    // The handle is kept so that a cancel can stop the timer; otherwise `OnDoneAction` would still
    // run later and clear the slot of whichever activity had followed.
    _routine = engine::Delay(this, duration, [this] { OnDoneAction(); });
}

void TestActivity::OnCancelAction() {
    NPCBaseInteractController::OnCancelAction();
    ++cancels;
    engine::StopRoutine(_routine);
}

void TestActivity::OnDoneAction() {
    NPCBaseInteractController::OnDoneAction();
    ++dones;
    // Unlike a cancel, this resets the action too, so an activity of the same action started
    // afterwards walks to its point again.
    if (WandererNpc* owner = Owner()) {
        owner->CurrentBehaviorAction = TestNpcAction::None;
        owner->CurrentActionController = nullptr;
    }
}

void TestActivity::Describe(engine::Fields<TestActivity>& f) {
    f.Inherit<NPCBaseInteractController>();
    f("point", &TestActivity::point)("action", &TestActivity::action)("duration", &TestActivity::duration);
    f("canRandomize", &TestActivity::canRandomize);
}

// Characters are built from JSON that names their component type as a string, "WandererNpc" by
// default.
ENGINE_REGISTER(WandererNpc);
ENGINE_REGISTER(TestActivity);

NpcWorld::NpcWorld() : world({.contentDir = HEARTH_CONTENT_DIR}) {
    world.Scene();
    Floor(12);
    // Centre -4 and width 4 cover x from -6 to -2, and the east wall covers 2 to 6, which leaves
    // the doorway between them. Both stand from y = 0 to y = 2.
    StaticBox("Wall West", {-4, 1, 0}, {4, 2, 0.2f});
    StaticBox("Wall East", {4, 1, 0}, {4, 2, 0.2f});
    engine::SceneObject* cam = engine::CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->GetTransform().SetPosition({0, 1.6f, -9});
    camera = cam->AddComponent<engine::Camera>();
}

NpcWorld::~NpcWorld() = default;

NpcActionPoint* NpcWorld::Point(const std::string& name, const engine::Vec3& position, float yaw,
                                const engine::Vec3& mainPosition) {
    engine::SceneObject* obj = engine::CreateObject(name);
    obj->GetTransform().SetPosition(position);
    obj->GetTransform().SetEulerAngles({0, yaw, 0});
    engine::SceneObject* main = engine::CreateObject(name + " Main", &obj->GetTransform());
    // Set after the parent is placed and turned, because moving the parent later would carry the
    // main pose along.
    main->GetTransform().SetPosition(mainPosition);
    auto* point = obj->AddComponent<NpcActionPoint>();
    point->MainPoint = main;
    return point;
}

engine::SceneObject* NpcWorld::Character(const std::string& name, const engine::Vec3& position, nlohmann::json npc,
                                         const nlohmann::json& extra, const std::string& graph) {
    // Only the type may come from the caller: the four references below overwrite any given under
    // the same keys. `npc` is a copy, so the caller's JSON stays as it was.
    if (!npc.contains("type")) npc["type"] = "WandererNpc";
    npc["animator"] = {{"$ref", "model/Animator"}};
    npc["QLAgent"] = {{"$ref", "self/QLNavMeshAgent"}};
    npc["behaviorAgent"] = {{"$ref", "self/GraphAgent"}};
    npc["DefaultInteractable"] = {{"$ref", "default/NpcDefaultInteractable"}};
    nlohmann::json agent = {{"type", "GraphAgent"}};
    if (!graph.empty()) agent["graph"] = {{"$asset", graph}};
    nlohmann::json components = {
        {{"type", "NavAgent"}, {"speed", 3.5}, {"stoppingDistance", 0.1}, {"radius", 0.3}},
        {{"type", "QLNavMeshAgent"}},
        agent,
    };
    // Before the character: a dictionary read from content takes only what is already made.
    for (const auto& c : extra) components.push_back(c);
    components.push_back(npc);
    engine::SceneObject* obj = world.Build(nlohmann::json{
        {"id", "self"},
        {"name", name},
        {"position", {position.x, position.y, position.z}},
        {"components", components},
        {"children",
         {{{"id", "model"},
           {"name", "Model"},
           {"components", {{{"type", "Animator"}, {"controller", {{"$asset", "characters/animators.json#adult"}}}}}},
           {"children", {{{"name", "Body"}, {"template", "models/adult.glb"}}}}},
          {{"id", "default"},
           {"name", "Default Interactable"},
           {"components", {{{"type", "NpcDefaultInteractable"}}}}}}},
    });
    return obj;
}

bool NpcWorld::OnNavMesh(const engine::Vec3& position, float tolerance) {
    const std::optional<engine::NavHit> hit = engine::NavMesh::Sample(position, 2);
    if (!hit) return false;
    const engine::Vec3 d = hit->position - position;
    // Height is ignored: a hit that is off by (0.2, 1, 0.2) is about 0.28 away and passes the
    // default tolerance of 0.3.
    return std::sqrt(d.x * d.x + d.z * d.z) <= tolerance;
}

void NpcWorld::FatherPoints(NpcActionPoint* bed, NpcActionPoint* desk, NpcActionPoint* seat) {
    // Later calls reuse the same registry and replace all three points, so a null argument clears
    // its point.
    if (!registry) registry = engine::CreateObject("House")->AddComponent<HouseManager>();
    registry->FatherSleepPoint = bed;
    registry->FatherWorkingPoint = desk;
    registry->FatherWatchTVSeat = seat;
}

void NpcWorld::LookAway() { camera->GetTransform().SetEulerAngles({-90, 0, 0}); }

}  // namespace test
