/*
 * Finds what the player looks at or taps and turns inputs into uses, throws and drops. Each update
 * casts from the crosshair, stores the viewed and focused object in the shared interactData, then
 * tests taps against that focus; the input handlers act on the same stored state. A carried item
 * also lives in interactData, and leaving the hands means moving it clear of walls, releasing it,
 * then emptying the slot. Gestures finish later through animation callbacks, so a throw or harvest
 * is kept in a member until its event comes. Work that outlives the frame holds references and
 * checks them again before use.
 */
#include "Scripts/Gameplay/Player/PlayerInteract.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "QuorlinSDK/Scripts/Analytics/AnalyticManager.h"
#include "QuorlinSDK/Scripts/RemoteConfig/RemoteConfigManager.h"
#include "QuorlinSDK/Scripts/Utilities/Utils.h"
#include "Scripts/Audio/AudioAssistant.h"
#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Config/GameConfig.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/Gameplay/Animation/PlayerAnimation.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Interact/InteractableCollider.h"
#include "Scripts/Gameplay/Interact/Interfaces/IHighlightOverrider.h"
#include "Scripts/Gameplay/Interact/Interfaces/IRaiseStopView.h"
#include "Scripts/Gameplay/Interact/Interfaces/IViewable.h"
#include "Scripts/Gameplay/Player/MovementSwitcher.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerMovement.h"
#include "Scripts/Gameplay/Player/QLInput.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "Scripts/UI/GUIManager.h"
#include "Scripts/Utils/Helper/LayerManager.h"
#include "Scripts/Utils/Layer.h"
#include "engine/content/Fields.h"
#include "engine/input/InputAction.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace {
// Null when the player or her animation is missing; callers then go on without the gesture.
PlayerAnimation* AnimationOf(const engine::Ref<Player>& player) { return player ? player->Animation.Get() : nullptr; }

// These two carry types wait for the gesture's event in TryThrowItem; the others leave the hands
// at once.
bool IsThrownAtTheGestureEvent(CarryType type) {
    return type == CarryType::RightHandLoose || type == CarryType::RightHandTight;
}

// A blocker nearer than the seen point by less than this does not hide it (the point lies on a
// surface, a floor item's on the floor).
constexpr float kSightTolerance = 0.02f;
// Room kept between a released item and the wall it is pressed against.
constexpr float kReleaseClearance = 0.03f;

// Whether the collider belongs to the thing: on its object or below it, or the body it is part of
// (a character's solid capsule on the object its use spots hang from).
bool IsPartOf(const engine::Collider& collider, const engine::SceneObject& thing) {
    if (collider.GetTransform().IsChildOf(&thing.GetTransform())) return true;
    const engine::RigidBody* body = collider.AttachedRigidBody();
    return body && thing.GetTransform().IsChildOf(&body->GetTransform());
}
}  // namespace

void PlayerInteract::OnCreate() {
    // Needed before OnStart, which hands the player to interactData.
    if (!player) player = GetComponent<Player>();
}

void PlayerInteract::OnStart() {
    // An input left empty is skipped. The connections are kept so that OnDestroy can drop them.
    const auto bind = [this](engine::InputAction* action, std::function<void()> fn) {
        if (action) _inputConnections.push_back(action->performed.Connect(this, std::move(fn), this));
    };
    bind(interactInput, [this] { TryInteract(); });
    bind(throwInput, [this] { TryThrowItem(); });
    bind(dropInput, [this] { TryDropItem(true); });
    bind(useSecondaryInput, [this] { UseSecondary(); });
    bind(focusItemActionInput, [this] { FocusItemAction(); });
    if (interactData) interactData->SetPlayer(player.Get());
    if (EventGlobalManager* hub = Evm()) {
        // Added for one call. Turning interaction off also clears the view and the focus, so no
        // highlight stays on after the level ends.
        hub->onLevelComplete.AddOnce(
            this, [this] { SetCanInteract(false); }, this);
        _hubConnections.push_back(
            hub->OnSetInteractRangeMultiplier.Connect(this, &PlayerInteract::SetInteractRangeMultiplier));
        _hubConnections.push_back(
            hub->OnResetInteractRangeMultiplier.Connect(this, &PlayerInteract::ResetInteractRangeMultiplier));
        _hubConnections.push_back(
            hub->onIndicatorTargetHighlightingObject.Connect(this, &PlayerInteract::ResetFocusItemHighlight));
    }
}

void PlayerInteract::OnDestroy() {
    _inputConnections.clear();
    _hubConnections.clear();
}

void PlayerInteract::OnUpdate() {
    // This flag stops the focus cast and the taps. The throw and drop handlers do not consult it.
    if (!_canInteract) return;
    // The focus is refreshed first, so TapTest compares the tapped object with this frame's focus.
    FocusCast();
    TapTest();
}

// An interactable on the hit object itself wins over a proxy collider that points to its parent.
// Null means the hit cannot be used at all.
IInteractable* PlayerInteract::Resolve(const engine::RaycastHit& hit) const {
    if (!hit.collider) return nullptr;
    engine::SceneObject& obj = hit.collider->Object();
    if (auto* item = obj.GetComponent<IInteractable>()) return item;
    if (auto* proxy = obj.GetComponent<InteractableCollider>()) return proxy->ParentInteractable.Get();
    return nullptr;
}

std::vector<engine::RaycastHit> PlayerInteract::SolidHits(const engine::Vec3& from, const engine::Vec3& direction,
                                                          float distance, uint32_t exceptLayers) const {
    uint32_t layers = engine::kDefaultRaycastLayers & ~exceptLayers;
    // The range check keeps the shift defined when the layer is missing or out of bounds. For a
    // layer numbered 6, for example, bit 64 is cleared from the mask.
    if (const int fpv = Layer::FPV(); fpv >= 0 && fpv < 32) layers &= ~(1u << fpv);
    std::vector<engine::RaycastHit> hits =
        engine::Physics::RaycastAll(from, direction, distance, layers, engine::QueryTriggers::Ignore);
    // Erasing keeps the order of the remaining hits, which MoveToClearReleasePoint relies on when
    // it takes the first as the nearest.
    std::erase_if(hits, [this](const engine::RaycastHit& hit) {
        return !hit.collider || hit.collider->GetTransform().IsChildOf(&GetTransform());
    });
    return hits;
}

bool PlayerInteract::IsInSight(const engine::Vec3& from, const engine::RaycastHit& hit, IInteractable* item) const {
    const engine::Vec3 to = hit.point - from;
    const float distance = glm::length(to);
    // So near a point leaves no ray to cast, and a zero distance would make the division below
    // invalid.
    if (distance <= kSightTolerance) return true;
    const engine::SceneObject* thing = item ? item->Context() : nullptr;
    for (const engine::RaycastHit& blocker :
         SolidHits(from, to / distance, distance - kSightTolerance, interactLayer)) {
        const engine::Collider& c = *blocker.collider;
        if (thing && IsPartOf(c, *thing)) continue;
        // A collider that holds the point, or touches it, gives a distance of about zero and does
        // not count as a blocker.
        if (glm::length(c.ClosestPoint(hit.point) - hit.point) <= kSightTolerance) continue;
        return false;
    }
    return true;
}

void PlayerInteract::FocusCast() {
    engine::SceneObject* origin = raycastOrigin.Get();
    IInteractable* item = nullptr;
    if (origin) {
        const engine::Transform& t = origin->GetTransform();
        // A sphere is cast instead of a ray, so small things need not be exactly under the
        // crosshair. One hit is taken: if it does not resolve to an interactable, nothing behind
        // it is tried.
        if (auto hit =
                engine::Physics::SphereCast(t.Position(), castRadius, t.Forward(), InteractRange(), interactLayer)) {
            item = Resolve(*hit);
            // Walls, floors and furniture stop the cast: what lies behind them is not focused.
            if (item && !IsInSight(t.Position(), *hit, item)) item = nullptr;
        }
    }
    if (!item) {
        UpdateView(nullptr);
        UpdateFocus(nullptr);
        return;
    }
    UpdateView(item);
    // View and focus can differ: an object that cannot be used right now is still viewed, but it
    // gets no focus and no highlight.
    UpdateFocus(item->CanInteract(interactData) ? item : nullptr);
}

void PlayerInteract::UpdateView(IGameObject* item) {
    // The early return makes the view calls happen on a change, not in every frame.
    if (!interactData || item == interactData->ViewingItem()) return;
    IGameObject* old = interactData->ViewingItem();
    // A dynamic_cast of a null pointer gives null, so having no old or no new item needs no check
    // of its own.
    if (auto* viewable = dynamic_cast<IViewable*>(old)) viewable->View(false);
    if (auto* stop = dynamic_cast<IRaiseStopView*>(old)) stop->OnStopView();
    // Stored between the two notifications: the old object hears of the end while it is still the
    // viewed one, and the new one is already stored when it hears of its start.
    interactData->SetViewingItem(item);
    if (auto* viewable = dynamic_cast<IViewable*>(item)) viewable->View(true);
}

void PlayerInteract::UpdateFocus(IInteractable* item) {
    if (!interactData) return;
    if (!item) {
        ResetFocus();
        return;
    }
    // The same object keeps its outline, without switching it off and on in every frame.
    if (item == interactData->FocusingItem()) return;
    ResetFocus();
    // An object may choose its own highlight type; the others get the default one.
    auto* overrider = dynamic_cast<IHighlightOverrider*>(item);
    interactData->SetFocusItem(item, overrider ? overrider->GetHighlightType() : HighlightInteract::Default);
    // Highlight hands the outline back through this pointer. It stays null when the object gives
    // none, and then there is no profile to set.
    engine::Outline* effect = nullptr;
    item->Highlight(true, effect);
    if (effect && highlightProfile) effect->profile = highlightProfile;
}

void PlayerInteract::ResetFocus() {
    if (!interactData) return;
    // With nothing focused there is no outline to remove, and interactData is not written.
    if (IInteractable* focused = interactData->FocusingItem()) {
        engine::Outline* effect = nullptr;
        focused->Highlight(false, effect);
        interactData->SetFocusItem(nullptr, HighlightInteract::None);
    }
}

// Runs when the hub reports that an indicator's target is being highlighted. It applies the
// focused object's outline again and leaves the focus itself unchanged.
void PlayerInteract::ResetFocusItemHighlight() {
    IInteractable* focused = interactData ? interactData->FocusingItem() : nullptr;
    if (!focused) return;
    engine::Outline* effect = nullptr;
    focused->Highlight(true, effect);
    if (effect && highlightProfile) effect->profile = highlightProfile;
}

void PlayerInteract::SetCanInteract(bool canInteract) {
    _canInteract = canInteract;
    // Turning interaction on restores nothing here; the next OnUpdate finds the view and focus
    // anew.
    if (canInteract) return;
    // The viewed object is told it is no longer looked at, as when the crosshair leaves it.
    UpdateView(nullptr);
    ResetFocus();
}

// Unlike the focus cast this is a thin ray from the camera, so the tap must land on the object
// itself. Sight is tested from the ray's own origin, not from raycastOrigin.
IInteractable* PlayerInteract::TappedObject(const engine::Vec2& position) const {
    engine::Camera* camera = cam.Get();
    if (!camera) return nullptr;
    const engine::Ray ray = camera->ScreenPointToRay(position);
    const auto hit = engine::Physics::Raycast(ray, InteractRange(), interactLayer);
    if (!hit) return nullptr;
    IInteractable* item = Resolve(*hit);
    if (!item || !IsInSight(ray.origin, *hit, item) || !item->CanInteract(interactData)) return nullptr;
    return item;
}

// A tap is a press and a release on the same object with practically no movement between them.
// Both ends are ignored over UI elements, and the whole test is off unless the gameplay config
// allows it.
void PlayerInteract::TapTest() {
    ConfigManager* cfg = Cfg();
    const GameplayConfig* gameplay = cfg && cfg->gameCfg ? cfg->gameCfg->gameplayConfig : nullptr;
    if (!gameplay || !gameplay->canTapObjectToInteract) return;
    if (QLInput::IsMouseDown() && !Utils::HasElementAtMousePos()) {
        _lastTouch = QLInput::GetMousePosition();
        if (IInteractable* item = TappedObject(_lastTouch)) _currentPointerDownObj = item;
    }
    if (QLInput::IsMouseUp() && !Utils::HasElementAtMousePos()) {
        IInteractable* down = _currentPointerDownObj.Get();
        if (!down) return;
        // Forgotten before the checks below, so that a rejected release leaves nothing behind for
        // a later one.
        _currentPointerDownObj = nullptr;
        const engine::Vec2 at = QLInput::GetMousePosition();
        // Tells a tap from a drag: a press at (200, 300) released at (203, 300) has moved by 3 and
        // is dropped.
        if (glm::length(at - _lastTouch) >= 0.01f) return;
        // Cast again on release, because the object may have moved, become hidden or stopped being
        // usable since the press.
        IInteractable* item = TappedObject(at);
        if (!item || item != down) return;
        // The focused object is already in front of her and is used at once. Another object needs
        // the remote switch on, and she turns to it first.
        if (interactData && item == interactData->FocusingItem()) {
            UseTapped(item);
        } else if (RemoteConfigManager::enableRaycastInteract) {
            TurnToThenUse(item);
        }
    }
}

void PlayerInteract::TurnToThenUse(IInteractable* item) {
    PlayerMovement* movement = player ? player->Movement.Get() : nullptr;
    engine::SceneObject* obj = item->Context();
    if (!movement || !obj) {
        UseTapped(item);
        return;
    }
    // The use waits for the turn to end. The player or the object may be gone by then, so both are
    // held as references and checked in the callback.
    movement->LookAt(obj->GetTransform().Position(),
                     [self = engine::Ref<PlayerInteract>(this), target = engine::Ref<IInteractable>(item)] {
                         if (self && target) self->UseTapped(target.Get());
                     });
}

void PlayerInteract::UseTapped(IInteractable* item) {
    // A tapped use is reported both as an interaction and as a raycast interaction; TryInteract
    // reports just the first.
    item->Interact(interactData);
    AnalyticManager::TrackObjectInteract(item);
    AnalyticManager::TrackObjectRaycastInteract(item);
}

engine::Transform* PlayerInteract::GetCarryItemContainer(CarryType carryType) const {
    for (const CarryItemContainer& c : carryItemContainerMap) {
        // An entry whose container is empty is passed over, so a later entry of the same type can
        // still serve. With two filled entries the first one wins.
        if (c.carryType == carryType && c.container) return &c.container->GetTransform();
    }
    return nullptr;
}

void PlayerInteract::TryInteract() {
    IInteractable* focused = interactData ? interactData->FocusingItem() : nullptr;
    // Asked again here, since the object's state may have changed after the frame's focus cast.
    if (!focused || !focused->CanInteract(interactData)) return;
    focused->Interact(interactData);
    AnalyticManager::TrackObjectInteract(focused);
    onControlAction.Invoke();
}

// True means that the throw was accepted. For a gesture throw the item is still in the hands at
// that moment, and the throw can yet be cancelled.
bool PlayerInteract::TryThrowItem() {
    IPickable* item = interactData ? interactData->CarryingItem() : nullptr;
    if (!item || !item->IsCanThrow()) return false;
    PlayerAnimation* animation = AnimationOf(player);
    // Without a throw clip no event would ever come: the throw then happens at once.
    if (IsThrownAtTheGestureEvent(item->GetCarryType()) && animation && animation->throwAnim.IsValid()) {
        // The item asked for is the one thrown, and only while it is still in the hands when the
        // gesture's event comes: a drop, a swap or a forced release in between cancels the throw.
        _pendingThrow = item;
        animation->Throw([self = engine::Ref<PlayerInteract>(this)] {
            if (!self) return;
            IPickable* asked = self->_pendingThrow.Get();
            // Cleared before the test, so a cancelled throw leaves nothing pending for the next
            // event.
            self->_pendingThrow = nullptr;
            if (asked && self->interactData && asked == self->interactData->CarryingItem()) self->ThrowStep(asked);
        });
    } else {
        ThrowStep(item);
    }
    return true;
}

// Casts from the eye through the centre of the item's solid box and beyond it by the box's reach.
// If something solid is met, the item slides back along that line, but not past the eye.
void PlayerInteract::MoveToClearReleasePoint(IPickable* item) const {
    engine::SceneObject* obj = item->Context();
    engine::SceneObject* origin = raycastOrigin.Get();
    if (!obj || !origin) return;
    // The item's solid box; its colliders are off in the hands but keep their shapes.
    std::optional<engine::Bounds> box;
    for (engine::Collider* c : obj->GetComponentsInChildren<engine::Collider>(true)) {
        if (c->isTrigger) continue;
        if (box) {
            box->Encapsulate(c->GetBounds());
        } else {
            box = c->GetBounds();
        }
    }
    engine::Transform& t = obj->GetTransform();
    const engine::Vec3 eye = origin->GetTransform().Position();
    // Without a solid collider the object's own position stands in for the centre, and the reach
    // is just the clearance.
    const engine::Vec3 to = (box ? box->center : t.Position()) - eye;
    const float distance = glm::length(to);
    // An item at the eye gives no direction to cast in, so it stays where it is.
    if (distance < 1e-4f) return;
    const engine::Vec3 dir = to / distance;
    // How far the box reaches ahead of its centre along the cast, with some room.
    const float reach = (box ? glm::dot(glm::abs(dir), box->extents) : 0.0f) + kReleaseClearance;
    const std::vector<engine::RaycastHit> hits = SolidHits(eye, dir, distance + reach, 0);
    if (hits.empty()) return;
    // Example: a box reaching 0.1 ahead gives a reach of 0.13. With its centre 0.6 from the eye
    // and a wall at 0.5, clear is 0.37, so the item moves back by 0.23. The lower limit of zero
    // stops it at the eye when the wall is nearer than the reach.
    const float clear = std::max(0.0f, hits.front().distance - reach);
    if (clear < distance) t.SetPosition(t.Position() - dir * (distance - clear));
}

// Both callers take the item from interactData, so that pointer is not checked here. The item is
// moved clear before it gets its impulse, and the hands are emptied after it.
void PlayerInteract::ThrowStep(IPickable* item) {
    MoveToClearReleasePoint(item);
    item->Throw(throwDirection ? &throwDirection->GetTransform() : nullptr);
    interactData->SetCarryingItem(nullptr, false);
    onControlAction.Invoke();
    AudioAssistant::Shot(TypeSound::ThrowItem);
}

bool PlayerInteract::TryDropItem(bool release) {
    if (!interactData) return false;
    IPickable* item = interactData->CarryingItem();
    if (!item || !item->IsCanThrow()) return false;
    // A throw gesture may still be running; without a pending item its event does nothing.
    _pendingThrow = nullptr;
    MoveToClearReleasePoint(item);
    item->Drop();
    // Without release, interactData still names the item as carried, and the caller has to replace
    // or clear it.
    if (release) interactData->SetCarryingItem(nullptr, false);
    if (PlayerAnimation* animation = AnimationOf(player)) animation->DisableAllCarryIK();
    return true;
}

void PlayerInteract::UseSecondary() {
    if (IPickable* carried = interactData ? interactData->CarryingItem() : nullptr)
        carried->TryUse(InteractUse::UseSecondary, interactData);
    onControlAction.Invoke();
}

void PlayerInteract::FocusItemAction() {
    if (IInteractable* focused = interactData ? interactData->FocusingItem() : nullptr)
        focused->TryUse(InteractUse::FocusItemAction, interactData);
    onControlAction.Invoke();
}

void PlayerInteract::TryUsePhone() {
    if (GUIManager* gui = GUIManager::Instance()) {
        // The panel is told to appear just when one was made.
        if (UIPanel* shop = gui->NewPanel(UiPanelType::PopupOnlineShopping)) shop->OnAppear();
    }
}

void PlayerInteract::TryPickCurrentCarryingItem() {
    IPickable* item = interactData ? interactData->CarryingItem() : nullptr;
    if (!item) return;
    // An item already put into the hands (a forced hold) is not picked a second time.
    if (!item->IsInHand()) item->Pick(GetCarryItemContainer(item->GetCarryType()));
    // While she swims the hands are off the first-person layer, so the new item goes to Default to
    // match them.
    if (movementSwitcher && movementSwitcher->IsPoolMovement()) ForceUpdateLayerCarryingItem(false);
    if (PlayerAnimation* animation = AnimationOf(player)) animation->TryEnableCarryIK(item->GetCarryType());
}

void PlayerInteract::ForceHoldItem(IPickable* pickable, bool instant) {
    if (!pickable || !interactData) return;
    // The item enters its container here in both modes. Its rig and swimming layer come from
    // TryPickCurrentCarryingItem, called below when instant and by the pick gesture's event
    // otherwise; that method's in-hand check prevents a second pick.
    pickable->Pick(GetCarryItemContainer(pickable->GetCarryType()));
    interactData->SetCarryingItem(pickable, instant);
    if (instant) TryPickCurrentCarryingItem();
}

// Does not ask IsCanThrow as TryDropItem does, so it also takes away items that the player herself
// could not drop.
void PlayerInteract::ForceReleaseOnHandItem(bool destroyItem) {
    IPickable* item = interactData ? interactData->CarryingItem() : nullptr;
    if (!item) return;
    // Cancels a throw still waiting for its event, since the item is leaving the hands now.
    _pendingThrow = nullptr;
    if (destroyItem) {
        if (engine::SceneObject* obj = item->Context()) engine::Destroy(obj);
    } else {
        item->Unpick();
    }
    interactData->SetCarryingItem(nullptr, false);
}

void PlayerInteract::ForceUpdateLayerCarryingItem(bool isFpv) {
    IPickable* item = interactData ? interactData->CarryingItem() : nullptr;
    // Does nothing with empty hands, an item without a scene object, or no layer manager.
    engine::SceneObject* obj = item ? item->Context() : nullptr;
    LayerManager* layers = LayerManager::Instance();
    if (!obj || !layers) return;
    layers->ResetLayer(obj);
    layers->SetLayer(obj, isFpv ? Layer::FPV() : Layer::Default());
}

void PlayerInteract::Hatch(HarvestProductCarryType carryType, std::function<void()> onHatch) {
    // One callback is kept at a time: a second call before the event replaces the first.
    _onHatch = std::move(onHatch);
    if (PlayerAnimation* animation = AnimationOf(player)) animation->Harvest(carryType);
}

void PlayerInteract::HandleHarvest() {
    // Taken out and cleared before the call, so the callback may start another Hatch without its
    // new callback being wiped. A repeated event finds nothing to run.
    std::function<void()> fn = std::move(_onHatch);
    _onHatch = nullptr;
    if (fn) fn();
}

// Reports the first hit on the given layers without testing sight or resolving an interactable.
// The output hit is written just on success.
bool PlayerInteract::TryGetCrosshairHit(uint32_t layer, engine::RaycastHit& hit) const {
    engine::SceneObject* origin = raycastOrigin.Get();
    if (!origin) return false;
    const engine::Transform& t = origin->GetTransform();
    auto found = engine::Physics::Raycast(t.Position(), t.Forward(), InteractRange(), layer);
    if (!found) return false;
    hit = *found;
    return true;
}

void PlayerInteract::GetWashed(std::function<void()> onWashComplete) {
    PlayerAnimation* animation = AnimationOf(player);
    // The caller's callback runs before the quest step is marked done. It does not depend on this
    // component still existing, while the step does.
    auto done = [self = engine::Ref<PlayerInteract>(this), onWashComplete = std::move(onWashComplete)] {
        if (onWashComplete) onWashComplete();
        if (self && self->washHandStep) self->washHandStep->Done();
    };
    if (animation) {
        animation->WashHand(std::move(done));
    } else {
        // With no animation to time the wash, a delay of 1.5 s linked to this object takes its
        // place.
        engine::Tweens::DelayedCall(1.5f, std::move(done)).SetLink(&Object());
    }
}

void PlayerInteract::CarryItemContainer::Describe(engine::Fields<CarryItemContainer>& f) {
    f("carryType", &CarryItemContainer::carryType)("container", &CarryItemContainer::container);
}

void PlayerInteract::Describe(engine::Fields<PlayerInteract>& f) {
    f("player", &PlayerInteract::player)("movementSwitcher", &PlayerInteract::movementSwitcher)(
        "raycastOrigin", &PlayerInteract::raycastOrigin);
    f("interactLayer", &PlayerInteract::interactLayer)("interactRange", &PlayerInteract::interactRange);
    f("carryItemContainerMap", &PlayerInteract::carryItemContainerMap);
    f("throwDirection", &PlayerInteract::throwDirection)("cam", &PlayerInteract::cam);
    f("castRadius", &PlayerInteract::castRadius)("LeftHandHold", &PlayerInteract::LeftHandHold);
    f("nothingToCheckLs", &PlayerInteract::nothingToCheckLs)("interactData", &PlayerInteract::interactData);
    f("highlightProfile", &PlayerInteract::highlightProfile);
    f("interactInput", &PlayerInteract::interactInput)("throwInput", &PlayerInteract::throwInput);
    f("dropInput", &PlayerInteract::dropInput)("useSecondaryInput", &PlayerInteract::useSecondaryInput);
    f("focusItemActionInput", &PlayerInteract::focusItemActionInput)("washHandStep", &PlayerInteract::washHandStep);
    // Registered by name for callers outside the code, such as the gesture events that complete a
    // pick or a harvest.
    f.Method("TryInteract", &PlayerInteract::TryInteract);
    f.Method("TryPickCurrentCarryingItem", &PlayerInteract::TryPickCurrentCarryingItem);
    f.Method("HandleHarvest", &PlayerInteract::HandleHarvest);
    f.Method("SetCanInteract", &PlayerInteract::SetCanInteract);
}

// The container entry is registered as well, because carryItemContainerMap is a described field
// made of these entries.
ENGINE_REGISTER(PlayerInteract::CarryItemContainer);
ENGINE_REGISTER(PlayerInteract);
