/*
 * Carries a prank spot from focus to payout. A use enters Interact(data), and StartInteract closes
 * the spot and calls the derived class's own Interact(), which ends in ShowCutScene. The fade then
 * calls OnStartCutScene and PlayCutScene in turn, and OnEndCutScene opens the spot again.
 * _isPranking spans the whole run and guards both its start and its end, while _inCutscene covers
 * only the stretch from OnStartCutScene to OnEndCutScene. The first finished prank clears a flag
 * in the user data and raises an event, after which the listening spots need an ad.
 */
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/BaseNeighborPrankInteractable.h"

#include "QuorlinSDK/Scripts/Utilities/Utils.h"
#include "Scripts/Ads/AdManager.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Animation/PlayerAnimation.h"
#include "Scripts/Gameplay/Controllers/CutsceneController.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "Scripts/Gameplay/Player/PlayerMovement.h"
#include "Scripts/UI/GUIManager.h"
#include "Scripts/UI/Panels/PlayScreen.h"
#include "Scripts/UI/Panels/PopupFade.h"
#include "Scripts/Utils/Layer.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/Outline.h"
#include "engine/runtime/World.h"

namespace {
// Null without a player or without its movement component; callers then skip the movement part and
// go on.
PlayerMovement* Movement() {
    Player* player = Player::TryInstance();
    return player ? player->Movement.Get() : nullptr;
}

// Each of the three is looked up by itself, so a scene that lacks one still switches the others.
void SetHudAndIndicators(bool on) {
    if (PlayScreen* hud = PlayScreen::Instance()) hud->SetActiveAlpha(on);
    if (GUIManager* gui = GUIManager::TryInstance()) gui->ToggleIndicatorCanvases(on);
    if (AdManager* ads = AdManager::TryInstance()) ads->breakAdsController.SetBreakAdsAvailability(on);
}
}  // namespace

std::string BaseNeighborPrankInteractable::RewardAdPlacement() const {
    return std::string("PrankNeighbor_") + std::string(engine::EnumName(GetCutscene()));
}

bool BaseNeighborPrankInteractable::CanInteract(InteractData* data) {
    // Stored before the tests, so a refused focus updates it too, and a null replaces the old
    // state.
    interactData = data;
    if (!canInteract) return false;
    IPickable* carried = data ? data->CarryingItem() : nullptr;
    return !carried || carried->IsCanThrow();
}

void BaseNeighborPrankInteractable::Highlight(bool highlighted, engine::Outline*& highlightEffect) {
    if (engine::Outline* outline = highlight.Get()) outline->SetEnabled(highlighted);
    // The caller gets the outline when the focus ends as well as when it begins, or null when the
    // spot has none.
    highlightEffect = highlight.Get();
    if (highlighted && IsAdsRequired()) {
        onStartUnlock.Invoke(RewardAdPlacement());
        // The content may have lifted the requirement meanwhile.
        if (engine::SceneObject* icon = adsIcon.Get()) icon->SetActive(IsAdsRequired());
    } else {
        onEndUnlock.Invoke();
        if (engine::SceneObject* icon = adsIcon.Get()) icon->SetActive(false);
    }
}

void BaseNeighborPrankInteractable::Interact(InteractData* data) {
    // A null here keeps the state of the last focus test, unlike in CanInteract.
    if (data) interactData = data;
    // The spot is closed while its prank runs, so a use in that time stops here, before an ad is
    // asked for.
    if (!canInteract) return;
    if (IsAdsRequired()) {
        // Only the content's ad flow starts the prank, through StartInteract once it pays out.
        onForceUnlock.Invoke(RewardAdPlacement());
        return;
    }
    StartInteract();
}

void BaseNeighborPrankInteractable::StartInteract() {
    // A reward that arrives late (the spot is busy again) starts nothing twice.
    if (_isPranking) return;
    // Only OnEndCutScene clears this, so an action that did not reach ShowCutScene would leave the
    // spot closed.
    _isPranking = true;
    engine::Log::Info("prank: " + RewardAdPlacement() + " starts");
    if (engine::SceneObject* icon = adsIcon.Get()) icon->SetActive(false);
    SetCanInteract(false);
    // The overload without arguments, which is the derived spot's own action, not the
    // Interact(data) above.
    Interact();
}

// Writing canInteract directly would leave the bubble out of step, and with it the placeholder of
// a spot that overrides this method.
void BaseNeighborPrankInteractable::SetCanInteract(bool value) {
    canInteract = value;
    if (engine::SceneObject* bubble = interactBubble.Get()) bubble->SetActive(value);
}

void BaseNeighborPrankInteractable::OnDoneFirstInteract() { _isAdsRequired = true; }

void BaseNeighborPrankInteractable::StartUp() {
    SetCanInteract(true);
    GameManager* gm = GameManager::TryInstance();
    // The user flag is true until the first prank has ended, so the requirement is its opposite:
    // true gives a free prank, false asks for an ad. Without a game manager the ad is required.
    _isAdsRequired = gm ? !gm->data.user.isFirstPrankInteract : true;
    if (engine::SceneObject* icon = adsIcon.Get()) icon->SetActive(false);
}

void BaseNeighborPrankInteractable::OnStart() { StartUp(); }

void BaseNeighborPrankInteractable::OnEnable() {
    if (EventGlobalManager* hub = Evm()) {
        // Brings the requirement to spots that are already running; those that start later read
        // the user flag in StartUp.
        ListenWhileEnabled(hub->onDoneFirstPrankInteract, &BaseNeighborPrankInteractable::OnDoneFirstInteract);
    }
}

void BaseNeighborPrankInteractable::StartAction(engine::Routine routine) {
    // The routine started here before is stopped first, so a spot runs at most one action at a
    // time.
    engine::StopRoutine(_actionCrt);
    _actionCrt = engine::StartRoutine(this, std::move(routine));
}

// The action is moved into the routine's own parameter, which keeps the middle step and its
// captures alive across the waits.
void BaseNeighborPrankInteractable::RunPropAction(PropAction action) { StartAction(PropActionRoutine(std::move(action))); }

engine::Routine BaseNeighborPrankInteractable::SetUp(engine::SceneObject* playerAnimTrans) {
    SetCanInteract(false);
    Player* player = Player::TryInstance();
    // CanInteract lets the player in with an item that can be thrown; it has to leave the hands
    // before a prop goes into the right one.
    if (PlayerInteract* hands = player ? player->Interact.Get() : nullptr) hands->TryDropItem(true);
    if (PlayerMovement* movement = Movement()) {
        movement->SetAllMovementCapability(false);
        // Without an anchor the camera gets no new place, but movement is still off and the wait
        // still runs.
        if (playerAnimTrans) {
            movement->ChangeCamLocation(&playerAnimTrans->GetTransform(), kCamMoveTime, true, VCamLocation::None);
        }
    }
    co_await engine::Wait(kSetUpWait);
}

engine::Routine BaseNeighborPrankInteractable::PutDownGesture() {
    Player* player = Player::TryInstance();
    PlayerAnimation* animation = player ? player->Animation.Get() : nullptr;
    // PutDown starts the gesture and returns the time to wait for it; without an animation
    // component that time is 0.
    const float length = animation ? animation->PutDown() : 0.0f;
    co_await engine::Wait(length);
}

engine::Routine BaseNeighborPrankInteractable::PropActionRoutine(PropAction action) {
    co_await SetUp(action.playerAnimTrans);
    co_await PutDownGesture();

    // Looked up after the set-up waits and not used past the next one. The prop, needed after the
    // clip, is kept in a Ref that can be tested again.
    Player* player = Player::TryInstance();
    engine::Ref<engine::SceneObject> prop;
    if (action.propTemplate) {
        PlayerInteract* hands = player ? player->Interact.Get() : nullptr;
        engine::Transform* hand = hands ? hands->GetCarryItemContainer(CarryType::RightHandLoose) : nullptr;
        engine::SceneObject* made = engine::Instantiate(action.propTemplate, hand);
        made->GetTransform().SetLocalPosition({0, 0, 0});
        made->GetTransform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
        // The prop is on the first-person layer only while held; a middle step that lets go of it
        // moves it to the default layer.
        Utils::SetLayerRecursively(made, Layer::FPV());
        prop = made;
    }
    float clipTime = 0;
    if (action.clip) {
        if (PlayerAnimation* animation = player ? player->Animation.Get() : nullptr) animation->Action(*action.clip, true);
        clipTime = action.clip->Length();
    }
    // The middle step splits the clip's time in two. With a clip of 2 s and middleAt 0.6 it runs
    // after 1.2 s, and 0.8 s follow. Without a clip both waits are 0, and the step still runs.
    if (action.middle && action.middleAt >= 0) {
        co_await engine::Wait(clipTime * action.middleAt);
        action.middle(prop.Get());
        co_await engine::Wait(clipTime * (1 - action.middleAt));
    } else {
        co_await engine::Wait(clipTime);
    }

    co_await PutDownGesture();
    // A prop that the middle step moved elsewhere is destroyed here too, unless keepProp is set;
    // the spot must then remove it itself.
    if (prop && !action.keepProp) engine::Destroy(prop.Get());
    ShowCutScene();
}

void BaseNeighborPrankInteractable::ShowCutScene() {
    // The callbacks can come after the spot is gone, so they hold a Ref and test it instead of
    // using this.
    const engine::Ref<BaseNeighborPrankInteractable> self = this;
    const bool faded = GUIManager::HasInstance() && PopupFade::Show(
                                                        [self] {
                                                            if (self) self->OnStartCutScene();
                                                        },
                                                        [self] {
                                                            if (self) self->PlayCutScene();
                                                        },
                                                        kFadeInTime, kFadeHoldTime, kFadeOutTime);
    if (!faded) {
        // Without the GUI the same moments come on timers.
        engine::Delay(this, kFadeInTime, [self] {
            if (self) self->OnStartCutScene();
        });
        // Counted from the same moment as the timer above: 0.3 + 0.5 = 0.8 s, which is 0.5 s after
        // OnStartCutScene.
        engine::Delay(this, kFadeInTime + kFadeHoldTime, [self] {
            if (self) self->PlayCutScene();
        });
    }
}

void BaseNeighborPrankInteractable::PlayCutScene() {
    const engine::Ref<BaseNeighborPrankInteractable> self = this;
    CutsceneController* cutscenes = CutsceneController::TryInstance();
    // The callback and the direct call below both lead to OnEndCutScene, where the _isPranking
    // test lets only the first one count.
    const bool playing = cutscenes && cutscenes->PlayCutScene(GetCutscene(), [self] {
        if (self) self->OnEndCutScene();
    });
    // A cut-scene that cannot play (another one plays, or it has no template) must not leave the
    // player without her controls: the prank ends at once.
    if (!playing) OnEndCutScene();
}

void BaseNeighborPrankInteractable::OnStartCutScene() {
    // Set before the move starts, because the arrival callback below tests it.
    _inCutscene = true;
    if (PlayerMovement* movement = Movement()) {
        // Takes the camera back from the anchor that SetUp may have sent it to.
        movement->ChangeCamLocation(VCamLocation::Default, kCamMoveTime, true);
        HouseManager* house = HouseManager::TryInstance();
        engine::SceneObject* door = house ? house->InFrontOfNeighbourDoor.Get() : nullptr;
        if (door) {
            const engine::Ref<BaseNeighborPrankInteractable> self = this;
            const engine::Ref<PlayerMovement> mover = movement;
            // The move gives the controls back when it arrives; while the cut-scene still plays
            // they stay off.
            movement->GetToLocation(
                &door->GetTransform(),
                [self, mover] {
                    if (self && self->_inCutscene && mover) mover->SetAllMovementCapability(false);
                },
                kCamMoveTime);
            movement->RotateLookDirection(door->GetTransform().Forward(), kCamMoveTime);
        }
    }
    SetHudAndIndicators(false);
}

void BaseNeighborPrankInteractable::OnEndCutScene() {
    // A repeated call pays nothing. Overrides that add end steps must read IsPranking before they
    // call this method, since it is cleared here.
    if (!_isPranking) return;
    _isPranking = false;
    // Cleared before the controls come back, so a move that arrives late cannot turn them off
    // again.
    _inCutscene = false;
    if (PlayerMovement* movement = Movement()) movement->SetAllMovementCapability(true);
    SetHudAndIndicators(true);
    SetCanInteract(true);
    engine::Log::Info("prank: " + RewardAdPlacement() + " ends");
    GameManager* gm = Gm();
    // Without a game manager there is no payout, but the controls, the HUD and the spot are
    // already back.
    if (!gm) return;
    gm->AddStar(kStarReward, "CutScenePrank", true);
    gm->AddPrankPoint(kPrankPointReward);
    if (gm->data.user.isFirstPrankInteract) {
        // Cleared before the event, so a listener that reads the flag sees the new state. The flag
        // belongs to the user, not the spot: the first prank at one spot ends the free use at
        // others.
        gm->data.user.isFirstPrankInteract = false;
        if (EventGlobalManager* hub = Evm()) hub->onDoneFirstPrankInteract.Invoke();
    }
}

void BaseNeighborPrankInteractable::Describe(engine::Fields<BaseNeighborPrankInteractable>& f) {
    f("highlight", &BaseNeighborPrankInteractable::highlight)(
        "interactBubble", &BaseNeighborPrankInteractable::interactBubble)("adsIcon",
                                                                          &BaseNeighborPrankInteractable::adsIcon);
    f("onStartUnlock", &BaseNeighborPrankInteractable::onStartUnlock)(
        "onEndUnlock", &BaseNeighborPrankInteractable::onEndUnlock)("onForceUnlock",
                                                                    &BaseNeighborPrankInteractable::onForceUnlock);
    f("canInteract", &BaseNeighborPrankInteractable::canInteract);
    // Published by name so that the content's events can call them, such as an ad flow that starts
    // the prank.
    f.Method("StartInteract", &BaseNeighborPrankInteractable::StartInteract)
        .Method("SetAdsRequired", &BaseNeighborPrankInteractable::SetAdsRequired);
}

ENGINE_REGISTER(BaseNeighborPrankInteractable);
