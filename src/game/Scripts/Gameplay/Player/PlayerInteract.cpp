#include "Scripts/Gameplay/Player/PlayerInteract.h"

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
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerMovement.h"
#include "Scripts/Gameplay/Player/QLInput.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "Scripts/UI/GUIManager.h"
#include "Scripts/Utils/Helper/LayerManager.h"
#include "Scripts/Utils/Layer.h"
#include "engine/content/Fields.h"
#include "engine/input/InputAction.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace {
PlayerAnimation* AnimationOf(const engine::Ref<Player>& player) { return player ? player->Animation.Get() : nullptr; }

bool IsThrownAtTheGestureEvent(CarryType type) {
    return type == CarryType::RightHandLoose || type == CarryType::RightHandTight;
}
}  // namespace

void PlayerInteract::OnCreate() {
    if (!player) player = GetComponent<Player>();
}

void PlayerInteract::OnStart() {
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
    if (!_canInteract) return;
    FocusCast();
    TapTest();
}

IInteractable* PlayerInteract::Resolve(const engine::RaycastHit& hit) const {
    if (!hit.collider) return nullptr;
    engine::SceneObject& obj = hit.collider->Object();
    if (auto* item = obj.GetComponent<IInteractable>()) return item;
    if (auto* proxy = obj.GetComponent<InteractableCollider>()) return proxy->ParentInteractable.Get();
    return nullptr;
}

void PlayerInteract::FocusCast() {
    engine::SceneObject* origin = raycastOrigin.Get();
    IInteractable* item = nullptr;
    if (origin) {
        const engine::Transform& t = origin->GetTransform();
        if (auto hit =
                engine::Physics::SphereCast(t.Position(), castRadius, t.Forward(), InteractRange(), interactLayer)) {
            item = Resolve(*hit);
        }
    }
    if (!item) {
        UpdateView(nullptr);
        UpdateFocus(nullptr);
        return;
    }
    UpdateView(item);
    UpdateFocus(item->CanInteract(interactData) ? item : nullptr);
}

void PlayerInteract::UpdateView(IGameObject* item) {
    if (!interactData || item == interactData->ViewingItem()) return;
    IGameObject* old = interactData->ViewingItem();
    if (auto* viewable = dynamic_cast<IViewable*>(old)) viewable->View(false);
    if (auto* stop = dynamic_cast<IRaiseStopView*>(old)) stop->OnStopView();
    interactData->SetViewingItem(item);
    if (auto* viewable = dynamic_cast<IViewable*>(item)) viewable->View(true);
}

void PlayerInteract::UpdateFocus(IInteractable* item) {
    if (!interactData) return;
    if (!item) {
        ResetFocus();
        return;
    }
    if (item == interactData->FocusingItem()) return;
    ResetFocus();
    auto* overrider = dynamic_cast<IHighlightOverrider*>(item);
    interactData->SetFocusItem(item, overrider ? overrider->GetHighlightType() : HighlightInteract::Default);
    engine::Outline* effect = nullptr;
    item->Highlight(true, effect);
    if (effect && highlightProfile) effect->profile = highlightProfile;
}

void PlayerInteract::ResetFocus() {
    if (!interactData) return;
    if (IInteractable* focused = interactData->FocusingItem()) {
        engine::Outline* effect = nullptr;
        focused->Highlight(false, effect);
        interactData->SetFocusItem(nullptr, HighlightInteract::None);
    }
}

void PlayerInteract::ResetFocusItemHighlight() {
    IInteractable* focused = interactData ? interactData->FocusingItem() : nullptr;
    if (!focused) return;
    engine::Outline* effect = nullptr;
    focused->Highlight(true, effect);
    if (effect && highlightProfile) effect->profile = highlightProfile;
}

void PlayerInteract::SetCanInteract(bool canInteract) {
    _canInteract = canInteract;
    if (canInteract) return;
    // The viewed object is told it is no longer looked at, as when the crosshair leaves it.
    UpdateView(nullptr);
    ResetFocus();
}

bool PlayerInteract::CastFromPointer(const engine::Vec2& position, engine::RaycastHit& hit) const {
    engine::Camera* camera = cam.Get();
    if (!camera) return false;
    const engine::Ray ray = camera->ScreenPointToRay(position);
    auto found = engine::Physics::Raycast(ray, InteractRange(), interactLayer);
    if (!found) return false;
    hit = *found;
    return true;
}

void PlayerInteract::TapTest() {
    ConfigManager* cfg = Cfg();
    const GameplayConfig* gameplay = cfg && cfg->gameCfg ? cfg->gameCfg->gameplayConfig : nullptr;
    if (!gameplay || !gameplay->canTapObjectToInteract) return;
    if (QLInput::IsMouseDown() && !Utils::HasElementAtMousePos()) {
        _lastTouch = QLInput::GetMousePosition();
        engine::RaycastHit hit;
        if (CastFromPointer(_lastTouch, hit)) {
            IInteractable* item = Resolve(hit);
            if (item && item->CanInteract(interactData)) _currentPointerDownObj = item;
        }
    }
    if (QLInput::IsMouseUp() && !Utils::HasElementAtMousePos()) {
        IInteractable* down = _currentPointerDownObj.Get();
        if (!down) return;
        _currentPointerDownObj = nullptr;
        const engine::Vec2 at = QLInput::GetMousePosition();
        if (glm::length(at - _lastTouch) >= 0.01f) return;
        engine::RaycastHit hit;
        if (!CastFromPointer(at, hit)) return;
        IInteractable* item = Resolve(hit);
        if (item != down || !item->CanInteract(interactData)) return;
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
    movement->LookAt(obj->GetTransform().Position(),
                     [self = engine::Ref<PlayerInteract>(this), target = engine::Ref<IInteractable>(item)] {
                         if (self && target) self->UseTapped(target.Get());
                     });
}

void PlayerInteract::UseTapped(IInteractable* item) {
    item->Interact(interactData);
    AnalyticManager::TrackObjectInteract(item);
    AnalyticManager::TrackObjectRaycastInteract(item);
}

engine::Transform* PlayerInteract::GetCarryItemContainer(CarryType carryType) const {
    for (const CarryItemContainer& c : carryItemContainerMap) {
        if (c.carryType == carryType && c.container) return &c.container->GetTransform();
    }
    return nullptr;
}

void PlayerInteract::TryInteract() {
    IInteractable* focused = interactData ? interactData->FocusingItem() : nullptr;
    if (!focused || !focused->CanInteract(interactData)) return;
    focused->Interact(interactData);
    AnalyticManager::TrackObjectInteract(focused);
    onControlAction.Invoke();
}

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
            self->_pendingThrow = nullptr;
            if (asked && self->interactData && asked == self->interactData->CarryingItem()) self->ThrowStep(asked);
        });
    } else {
        ThrowStep(item);
    }
    return true;
}

void PlayerInteract::ThrowStep(IPickable* item) {
    item->Throw(throwDirection ? &throwDirection->GetTransform() : nullptr);
    interactData->SetCarryingItem(nullptr, false);
    onControlAction.Invoke();
    AudioAssistant::Shot(TypeSound::ThrowItem);
}

bool PlayerInteract::TryDropItem(bool release) {
    if (!interactData) return false;
    IPickable* item = interactData->CarryingItem();
    if (!item || !item->IsCanThrow()) return false;
    _pendingThrow = nullptr;
    item->Drop();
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
        if (UIPanel* shop = gui->NewPanel(UiPanelType::PopupOnlineShopping)) shop->OnAppear();
    }
}

void PlayerInteract::TryPickCurrentCarryingItem() {
    IPickable* item = interactData ? interactData->CarryingItem() : nullptr;
    if (!item) return;
    // An item already put into the hands (a forced hold) is not picked a second time.
    if (!item->IsInHand()) item->Pick(GetCarryItemContainer(item->GetCarryType()));
    if (PlayerAnimation* animation = AnimationOf(player)) animation->TryEnableCarryIK(item->GetCarryType());
}

void PlayerInteract::ForceHoldItem(IPickable* pickable, bool instant) {
    if (!pickable || !interactData) return;
    pickable->Pick(GetCarryItemContainer(pickable->GetCarryType()));
    interactData->SetCarryingItem(pickable, instant);
    if (instant) TryPickCurrentCarryingItem();
}

void PlayerInteract::ForceReleaseOnHandItem(bool destroyItem) {
    IPickable* item = interactData ? interactData->CarryingItem() : nullptr;
    if (!item) return;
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
    engine::SceneObject* obj = item ? item->Context() : nullptr;
    LayerManager* layers = LayerManager::Instance();
    if (!obj || !layers) return;
    layers->ResetLayer(obj);
    layers->SetLayer(obj, isFpv ? Layer::FPV() : Layer::Default());
}

void PlayerInteract::Hatch(HarvestProductCarryType carryType, std::function<void()> onHatch) {
    _onHatch = std::move(onHatch);
    if (PlayerAnimation* animation = AnimationOf(player)) animation->Harvest(carryType);
}

void PlayerInteract::HandleHarvest() {
    std::function<void()> fn = std::move(_onHatch);
    _onHatch = nullptr;
    if (fn) fn();
}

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
    auto done = [self = engine::Ref<PlayerInteract>(this), onWashComplete = std::move(onWashComplete)] {
        if (onWashComplete) onWashComplete();
        if (self && self->washHandStep) self->washHandStep->Done();
    };
    if (animation) {
        animation->WashHand(std::move(done));
    } else {
        engine::Tweens::DelayedCall(1.5f, std::move(done)).SetLink(&Object());
    }
}

void PlayerInteract::CarryItemContainer::Describe(engine::Fields<CarryItemContainer>& f) {
    f("carryType", &CarryItemContainer::carryType)("container", &CarryItemContainer::container);
}

void PlayerInteract::Describe(engine::Fields<PlayerInteract>& f) {
    f("player", &PlayerInteract::player)("raycastOrigin", &PlayerInteract::raycastOrigin);
    f("interactLayer", &PlayerInteract::interactLayer)("interactRange", &PlayerInteract::interactRange);
    f("carryItemContainerMap", &PlayerInteract::carryItemContainerMap);
    f("throwDirection", &PlayerInteract::throwDirection)("cam", &PlayerInteract::cam);
    f("castRadius", &PlayerInteract::castRadius)("LeftHandHold", &PlayerInteract::LeftHandHold);
    f("nothingToCheckLs", &PlayerInteract::nothingToCheckLs)("interactData", &PlayerInteract::interactData);
    f("highlightProfile", &PlayerInteract::highlightProfile);
    f("interactInput", &PlayerInteract::interactInput)("throwInput", &PlayerInteract::throwInput);
    f("dropInput", &PlayerInteract::dropInput)("useSecondaryInput", &PlayerInteract::useSecondaryInput);
    f("focusItemActionInput", &PlayerInteract::focusItemActionInput)("washHandStep", &PlayerInteract::washHandStep);
    f.Method("TryInteract", &PlayerInteract::TryInteract);
    f.Method("TryPickCurrentCarryingItem", &PlayerInteract::TryPickCurrentCarryingItem);
    f.Method("HandleHarvest", &PlayerInteract::HandleHarvest);
    f.Method("SetCanInteract", &PlayerInteract::SetCanInteract);
}

ENGINE_REGISTER(PlayerInteract::CarryItemContainer);
ENGINE_REGISTER(PlayerInteract);
