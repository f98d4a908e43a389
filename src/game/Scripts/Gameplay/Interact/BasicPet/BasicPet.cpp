/*
 * Runs a pet both as a graph-driven character and as an item to carry. SetPhysicEnabled switches
 * between the two: Pick calls it for a kinematic body, Unpick for a dynamic one, and landing calls
 * it to give control back to the graph. Petting is a routine that turns the graph off and on by
 * itself. The flags _isInHand, _isFalling and _isPetting record these states for the collision
 * handler, CanInteract and the status log. The bowl is found in the house by the pet's kind and
 * given to both the eating controller and the graph's blackboard.
 */
#include "Scripts/Gameplay/Interact/BasicPet/BasicPet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Animation/PlayerAnimation.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/BasicPet/PetAnimation.h"
#include "Scripts/Gameplay/Interact/BasicPet/PetEatingController.h"
#include "Scripts/Gameplay/Interact/BasicPet/PetToiletController.h"
#include "Scripts/Gameplay/Interact/Human/MindBubble.h"
#include "Scripts/Gameplay/Interact/Human/NPCBaseInteractController.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Interact/InteractItems/Pet/PetBowl.h"
#include "Scripts/Gameplay/Interact/InteractItems/Pet/PetBowlSwitcher.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "Scripts/Gameplay/Player/PlayerModelController.h"
#include "Scripts/Gameplay/Player/PlayerMovement.h"
#include "Scripts/Utils/Helper/LayerManager.h"
#include "Scripts/Utils/Layer.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collision.h"
#include "engine/tween/Tweens.h"

namespace {
// HasInstance is asked first, so without a house the callers get null and skip their work.
HouseManager* House() { return HouseManager::HasInstance() ? HouseManager::Instance() : nullptr; }

// Moves the pet from where it is to the pose in `seconds` of game time.
engine::Routine MoveTo(engine::Transform& t, engine::Vec3 position, engine::Quat rotation, float seconds) {
    // The start pose is taken once, because k is a share of the whole way and not of what is left.
    const engine::Vec3 fromPos = t.Position();
    const engine::Quat fromRot = t.Rotation();
    float elapsed = 0;
    while (elapsed < seconds) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::DeltaTime();
        // Clamped so that a long last frame ends exactly on the target: over 0.2 s with frames of
        // 0.15 s, k is 0.75 and then 1, not 1.5. With zero seconds the loop is not entered and
        // nothing moves.
        const float k = std::min(1.0f, elapsed / seconds);
        t.SetPosition(glm::mix(fromPos, position, k));
        t.SetRotation(glm::slerp(fromRot, rotation, k));
    }
}
}  // namespace

CharacterAnimationBase* BasicPet::NpcAnimation() { return petAnimation.Get(); }

void BasicPet::OnCreate() {
    BaseNPC::OnCreate();
    // An agent wired in content wins; the search on the object is only a fallback.
    if (!physicAgent) physicAgent = GetComponent<PhysicAgent>();
}

void BasicPet::OnEnable() {
    // Heard only while enabled, so a pet of an unloaded scene no longer answers.
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) {
        ListenWhileEnabled(hub->onGetAutomaticPetFeeder, &BasicPet::UpdateBowl);
    }
}

void BasicPet::OnUpdate() {
    BaseNPC::OnUpdate();
    LogStatus();
}

void BasicPet::LogStatus() {
    const double now = engine::Time::GameTime();
    const engine::GraphAgent* graph = behaviorAgent.Get();
    const bool graphOn = graph && graph->Enabled();
    // Runs every frame, ahead of the early return below, so the time off counts from the first
    // frame without a graph and not from the last printed line. A value of -1 means the graph is
    // on.
    if (graphOn) {
        _graphOffSince = -1;
    } else if (_graphOffSince < 0) {
        _graphOffSince = now;
    }
    if (now < _nextStatusLog || engine::Log::Level() > engine::LogLevel::Debug) return;
    _nextStatusLog = now + kStatusLogSeconds;
    const engine::Vec3 at = GetTransform().Position();
    const std::optional<engine::NavHit> hit = engine::NavMesh::Sample(at, 2);
    // Only the horizontal distance counts, height is not compared. A hit that is 0.3 away in both
    // x and z is about 0.42 away, so the pet is reported as off the mesh.
    const bool onMesh = hit && std::hypot(hit->position.x - at.x, hit->position.z - at.z) <= 0.3f;
    std::string state = "graph on";
    if (!graphOn) {
        const NPCBaseInteractController* current = _currentActionController.Get();
        // The first state that holds names the reason, so a carried pet reads "in hand" whatever
        // else is set.
        const std::string why = _isInHand      ? "in hand"
                                : _isFalling   ? "falling"
                                : _isPetting   ? "petting"
                                : current      ? current->InteractName()
                                               : "nothing";
        char off[96];
        std::snprintf(off, sizeof off, "graph off %.1f s (%s)", now - _graphOffSince, why.c_str());
        state = off;
    }
    const PetEatingController* eating = EatingController.Get();
    char line[256];
    std::snprintf(line, sizeof line, "pet %s: at (%.2f, %.2f, %.2f) %s the nav mesh, %s%s",
                  std::string(engine::EnumName(petType)).c_str(), at.x, at.y, at.z, onMesh ? "on" : "off",
                  state.c_str(), eating && eating->IsHungry() ? ", hungry" : "");
    engine::Log::Debug(line);
}

void BasicPet::LogEvent(const char* what) {
    const engine::Vec3 at = GetTransform().Position();
    char line[160];
    // A text too long for the buffer is cut by snprintf, so a long object name shortens the line
    // instead of running past its end.
    std::snprintf(line, sizeof line, "pet %s: %s at (%.2f, %.2f, %.2f)", std::string(engine::EnumName(petType)).c_str(),
                  what, at.x, at.y, at.z);
    engine::Log::Info(line);
}

PetBowl* BasicPet::CurrentBowl() const {
    HouseManager* house = House();
    if (!house) return nullptr;
    switch (petType) {
        case PetType::Dog:
            return house->DogBowlSwitcher ? house->DogBowlSwitcher->Bowl() : nullptr;
        case PetType::Cat:
            return house->CatBowlSwitcher ? house->CatBowlSwitcher->Bowl() : nullptr;
        case PetType::Capybara:
            return house->CapybaraBowl.Get();
        default:
            return nullptr;
    }
}

void BasicPet::Init() {
    WanderingPoints* points = nullptr;
    if (HouseManager* house = House()) {
        switch (petType) {
            case PetType::Dog:
                points = house->DogWanderingPoint.Get();
                break;
            case PetType::Cat:
                points = house->CatWanderingPoint.Get();
                break;
            case PetType::Capybara:
                points = house->CapybaraWanderingPoint.Get();
                break;
            default:
                break;
        }
    }
    // Called with null too, for a pet of another kind or without a house.
    SetWanderingPoints(points);
    if (PetEatingController* eating = EatingController.Get()) eating->Init(CurrentBowl());
    SetBowlVariable(CurrentBowl());
    // Comes last because it starts the graph, which by then has its wandering points and its bowl.
    SetPhysicEnabled(false, false);
}

// Answers the hub's onGetAutomaticPetFeeder event. The eating controller and the graph each get
// the bowl separately, so both are set here; updating one alone could leave them with different
// bowls.
void BasicPet::UpdateBowl() {
    if (PetEatingController* eating = EatingController.Get()) eating->SetBowl(CurrentBowl());
    SetBowlVariable(CurrentBowl());
}

void BasicPet::SetBowlVariable(PetBowl* bowl) {
    engine::GraphAgent* graph = behaviorAgent.Get();
    if (!graph) return;
    engine::Blackboard& board = graph->GetBlackboard();
    if (board.Find(kPetBowlVariable) >= 0) board.Set(kPetBowlVariable, bowl);
}

// With 3 idle clips and 2 activities the roll runs from 0 to 5: below 3 it keeps wandering, from 3
// on it goes off, so an activity has 2 chances in 5. With no idle clips a roll is never below 0,
// and it goes off each time.
bool BasicPet::KeepsWandering(float roll, int idleClips, int activities) {
    if (activities <= 0) return true;
    return roll < static_cast<float>(idleClips);
}

bool BasicPet::SetWanderingBehavior() {
    const int activities = static_cast<int>(interactControllers.size());
    // Returns before the roll, so a pet without activities takes no draw from the shared random
    // source.
    if (activities == 0) return true;
    const int idle = petAnimation ? petAnimation->ActionCount() : 0;
    return KeepsWandering(engine::Random::Global().Range(0.0f, static_cast<float>(idle + activities)), idle,
                          activities);
}

void BasicPet::ChooseActivity() {
    // Empty references are dropped here, though SetWanderingBehavior counts them, so the list can
    // be empty even after it chose an activity.
    std::vector<NPCBaseInteractController*> choices;
    for (const auto& c : interactControllers) {
        if (c) choices.push_back(c.Get());
    }
    if (choices.empty()) {
        // Nothing to go off to: on with its wandering rather than standing still for ever.
        EnableGraphBehavior();
        return;
    }
    NPCBaseInteractController* chosen =
        choices[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(choices.size())))];
    // Recorded only after the start, so a CancelCurrentAction made while the new activity starts
    // still reaches the previous one.
    chosen->OnStartAction();
    _currentActionController = chosen;
}

// The reference is cleared after the cancel, so a second call, or one with no activity, does
// nothing.
void BasicPet::CancelCurrentAction() {
    NPCBaseInteractController* current = _currentActionController.Get();
    if (!current) return;
    current->OnCancelAction();
    _currentActionController = nullptr;
}

// Only (true, false) leaves a moving body with its collider on. (true, true) freezes the body and
// takes the collider away, and false as the first argument does the same to the body whatever the
// second says, but starts the graph instead of stopping it.
void BasicPet::SetPhysicEnabled(bool isEnabled, bool isKinematic) {
    const bool dynamic = isEnabled && !isKinematic;
    if (PhysicAgent* physics = physicAgent.Get()) {
        physics->SetKinematic(!dynamic);
        physics->SetColliderEnable(dynamic);
    }
    if (!isEnabled) {
        EnableGraphBehavior();
    } else {
        DisableGraphBehavior();
        CancelCurrentAction();
    }
}

void BasicPet::ShowWish(bool shown) {
    MindBubble* bubble = mindBubble.Get();
    // Without a bubble the wish still holds and still changes what Interact does; it is just not
    // shown.
    if (!bubble) return;
    if (shown) bubble->SetIcon(pettingIcon);
    bubble->Object().SetActive(shown);
}

// A failed draw is not neutral: it passes false, which takes back a wish already showing.
void BasicPet::DeterminePettingDemand() { SetPettingDemand(engine::Random::Global().Value() < needPetRate); }

void BasicPet::SetPettingDemand(bool needPetting) {
    // With the default of 60 s, a petting that ended at 100 s blocks a wish at 150 s and allows
    // one at 160 s. The last petting time starts at 0, so a pet never petted also waits until game
    // time reaches the cooldown.
    const bool cooledDown = engine::Time::GameTime() - _lastPettingTime >= pettingCooldown;
    _needPetting = needPetting && cooledDown;
    ShowWish(_needPetting);
}

// With a config the relay belongs to the config, so pets that share one also share its listeners.
// Without one the pet's own relay stands in, and callers get a valid reference either way.
engine::Relay<>& BasicPet::PickedEvent() { return ItemConfig ? ItemConfig->onItemPicked : _noConfigPicked; }

engine::Relay<>& BasicPet::UnpickedEvent() { return ItemConfig ? ItemConfig->onItemUnpicked : _noConfigUnpicked; }

bool BasicPet::CanInteract(InteractData* interactData) {
    if (_isPetting || !InteractCheckSource.Check()) return false;
    // A pet that wants petting refuses a player who carries something; null data counts as empty
    // hands. When it is to be taken, the hands are not tested here.
    if (_needPetting) return !interactData || interactData->IsNotCarryingItem();
    return true;
}

void BasicPet::Interact(InteractData* interactData) {
    _interactData = interactData;
    // The wish decides what an interaction means: petting with it, taking the pet without it.
    // Petting clears the wish as it starts, so what keeps the pet from being taken meanwhile is
    // CanInteract, through _isPetting.
    if (_needPetting) {
        // The test matters when a demand check raises the wish again during a petting: a second
        // routine must not start beside the first.
        if (!_isPetting) _pettingRoutine = engine::StartRoutine(this, Petting());
        return;
    }
    if (interactData) interactData->TakeIntoHands(this);
}

void BasicPet::Highlight(bool highlighted, engine::Outline*& highlightEffect) {
    if (engine::Outline* outline = highlight.Get()) outline->SetEnabled(highlighted);
    highlightEffect = highlight.Get();
}

void BasicPet::Pick(engine::Transform* parent) {
    _isInHand = true;
    Player* player = Player::TryInstance();
    if (player && player->ModelController) player->ModelController->HideHandModel();
    // Done before the pet is put in the hands, because cancelling an activity can move it in the
    // world, as the capybara's way out of its pond does, and would spoil the hand pose.
    SetPhysicEnabled(true, true);
    engine::Transform& t = GetTransform();
    // A tween still running on this transform would go on writing over the hand pose.
    engine::Tweens::Kill(&t);
    t.SetParent(parent, true);
    // Both offsets are local to the hand, so they have to follow SetParent.
    t.SetLocalPosition(offsetPosOnHand);
    t.SetLocalEulerAngles(angleRotOnHand);
    if (LayerManager* layers = LayerManager::Instance()) layers->SetLayer(&Object(), Layer::FPV());
    if (PetAnimation* anim = petAnimation.Get()) anim->Action(inHandAnim, false);
    // A pet caught in mid-fall must not land any more: with the flag left on, a later contact
    // would start its graph while it is carried.
    _isFalling = false;
    LogEvent("picked up");
    PickedEvent().Invoke();
}

void BasicPet::Unpick() {
    _isInHand = false;
    Player* player = Player::TryInstance();
    if (player && player->ModelController) player->ModelController->ShowHandModel();
    GetTransform().SetParent(nullptr, true);
    // The graph stays off here; the body falls under physics until OnCollisionEnter gives the pet
    // back.
    SetPhysicEnabled(true, false);
    if (LayerManager* layers = LayerManager::Instance()) layers->ResetLayer(&Object());
    if (PetAnimation* anim = petAnimation.Get()) anim->Action(fallingAnim, false);
    // Arms OnCollisionEnter, which ignores contacts while this flag is off.
    _isFalling = true;
    UnpickedEvent().Invoke();
}

void BasicPet::Drop() { Unpick(); }

void BasicPet::Throw(engine::Transform* forwardTrans) {
    // Let go first, since a kinematic body does not answer to a push and Unpick is what makes it
    // dynamic. Without a direction the throw is a plain drop.
    Unpick();
    if (PhysicAgent* physics = physicAgent.Get(); physics && forwardTrans) {
        physics->Throw(*forwardTrans, kThrowForce, kThrowUpForce);
    }
    LogEvent("thrown");
}

void BasicPet::OnCollisionEnter(const engine::Collision& collision) {
    if (!_isFalling) return;
    // Leaving the hands it may brush the player who let it go; it lands only on something else.
    if (collision.object && collision.object->GetComponentInParent<Player>()) return;
    // Cleared at the first contact, so further ones from the same landing do not restart the
    // graph.
    _isFalling = false;
    if (PetAnimation* anim = petAnimation.Get()) anim->EndAction();
    SetPhysicEnabled(false, false);
    const std::string on = "landed on " + (collision.object ? collision.object->name : std::string("the ground"));
    LogEvent(on.c_str());
}

// With a player it takes about 2.4 s: 0.2 s to move into place, 0.2 s of pause and 2 s of
// animation. Without one the move is left out and the rest still runs.
engine::Routine BasicPet::Petting() {
    _isPetting = true;
    DisableGraphBehavior();
    CancelCurrentAction();
    _needPetting = false;
    ShowWish(false);
    Player* player = Player::TryInstance();
    PlayerMovement* movement = player ? player->Movement.Get() : nullptr;
    if (movement) {
        movement->ChangeCamLocation(vCamLocation, kCameraMoveTime, true);
        movement->SetMoveCapability(false);
        movement->SetRotateCapability(false);
    }
    if (player) {
        const engine::Transform& frame = player->GetTransform();
        // For an unturned, unscaled player at (2, 0, 3) the default offset (0, 0, 0.8) gives (2,
        // 0, 3.8). The way back is then (0, 0, -0.8), so the pet looks along -z at the player.
        const engine::Vec3 standAt = frame.TransformPoint(standOffset);
        engine::Vec3 toPlayer = frame.Position() - standAt;
        // Height is dropped so that the pet turns only about the vertical and does not tilt
        // towards the player.
        toPlayer.y = 0;
        const engine::Quat facing =
            glm::length(toPlayer) > 1e-4f ? engine::LookRotation(glm::normalize(toPlayer)) : GetTransform().Rotation();
        co_await MoveTo(GetTransform(), standAt, facing, kPettingMoveTime);
    }
    co_await engine::Wait(kPettingMoveTime);
    if (player && player->Animation) player->Animation->Action(playerPettingAnim, false);
    if (PetAnimation* anim = petAnimation.Get()) anim->Action(beingPetAnim, false);
    onPet.Invoke();
    co_await engine::Wait(kPettingSeconds);
    if (player && player->Animation) player->Animation->EndAction();
    if (PetAnimation* anim = petAnimation.Get()) anim->EndAction();
    // Gives back the camera and the two abilities taken above. A return added in between would
    // leave the player unable to move or turn.
    if (movement) {
        movement->ChangeCamLocation(VCamLocation::Default, kCameraMoveTime, true);
        movement->SetMoveCapability(true);
        movement->SetRotateCapability(true);
    }
    _isPetting = false;
    _lastPettingTime = engine::Time::GameTime();
    if (GameManager* gm = GameManager::TryInstance()) gm->AddMoney(kPettingMoney, "Petting", true);
    // Last, so the graph starts again only when the pet no longer counts as being petted.
    EnableGraphBehavior();
}

// Each string ties a member to its name in content, so it has to stay when the member is renamed;
// physicAgent, for one, goes by "PhysicAgent".
void BasicPet::Describe(engine::Fields<BasicPet>& f) {
    f.Inherit<BaseNPC>();
    f("ItemConfig", &BasicPet::ItemConfig)("petType", &BasicPet::petType)("petAnimation", &BasicPet::petAnimation);
    f("highlight", &BasicPet::highlight)("mindBubble", &BasicPet::mindBubble);
    f("EatingController", &BasicPet::EatingController)("ToiletController", &BasicPet::ToiletController);
    f("interactControllers", &BasicPet::interactControllers)("vCamLocation", &BasicPet::vCamLocation);
    f("standOffset", &BasicPet::standOffset)("pettingIcon", &BasicPet::pettingIcon);
    f("pettingCooldown", &BasicPet::pettingCooldown)("needPetRate", &BasicPet::needPetRate);
    f("playerPettingAnim", &BasicPet::playerPettingAnim)("beingPetAnim", &BasicPet::beingPetAnim);
    f("onPet", &BasicPet::onPet)("PhysicAgent", &BasicPet::physicAgent);
    f("offsetPosOnHand", &BasicPet::offsetPosOnHand)("angleRotOnHand", &BasicPet::angleRotOnHand);
    f("inHandAnim", &BasicPet::inHandAnim)("fallingAnim", &BasicPet::fallingAnim);
    f.Method("DeterminePettingDemand", &BasicPet::DeterminePettingDemand);
}

ENGINE_REGISTER(BasicPet);
