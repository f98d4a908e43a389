/*
 * Moves a carried baby from the hands into a seat and keeps the shared list of enabled places from
 * which the starting one is picked. Interact tweens the baby into position, while TakeBabyAtStart
 * snaps it there. Both set currentBaby first and then run OnBabyGetIn, which reads it.
 * OnBabyGetOut mirrors the entry: it clears the flag, resets the quest step and turns back on the
 * place's own collider, which both entries switched off.
 */
#include "Scripts/Gameplay/Interact/Human/Baby/BabyPlace.h"

#include <algorithm>

#include "QuorlinSDK/Scripts/Analytics/AnalyticManager.h"
#include "Scripts/Audio/AudioAssistant.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Interact/Human/Baby/Baby.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Interact/PhysicAgent.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

namespace {
// Null stands for three cases alike: no interact data, empty hands, and a carried item that is not
// a baby.
Baby* CarriedBaby(InteractData* interactData) {
    IPickable* carried = interactData ? interactData->CarryingItem() : nullptr;
    return carried ? dynamic_cast<Baby*>(carried) : nullptr;
}
}  // namespace

bool BabyPlace::CheckInteractable(InteractData* interactData) {
    return CarriedBaby(interactData) != nullptr && !_isBabyInside;
}

void BabyPlace::Interact(InteractData* interactData) {
    Baby* baby = CarriedBaby(interactData);
    if (!baby) return;
    // Must be set before OnBabyGetIn runs below, because that method poses the baby through this
    // reference.
    currentBaby = baby;
    engine::Transform& t = baby->GetTransform();
    PhysicAgent* physics = baby->physicAgent.Get();
    if (physics) physics->SetColliderEnable(false);
    // A tween still running on the baby would compete with the two settle tweens started next.
    engine::Tweens::Kill(&t);
    engine::SceneObject* seat = placeTrans.Get();
    // Without a seat object the place's own transform becomes the parent, so the tweens to local
    // zero end at the place's origin.
    t.SetParent(seat ? &seat->GetTransform() : &GetTransform(), true);
    engine::Tweens::LocalMove(t, {0, 0, 0}, SettleDuration);
    // The baby's colliders come back when the rotation ends, 0.2 s later. The callback holds a Ref
    // and checks it again because the agent may be gone by then.
    engine::Tweens::LocalRotate(t, engine::IdentityQuat(), SettleDuration)
        .OnComplete([physics = engine::Ref<PhysicAgent>(physics)] {
            if (PhysicAgent* p = physics.Get()) p->SetColliderEnable(true);
        });
    SetColliderEnable(false);
    // The hands are emptied before onBabyIn fires and before the baby is un-picked.
    interactData->SetCarryingItem(nullptr, false);
    OnBabyGetIn();
    baby->Unpick();
    // The un-pick gives an item its colliders back; the baby's wait for the end of the settle.
    if (physics && engine::Tweens::IsTweening(&t)) physics->SetColliderEnable(false);
    AudioAssistant::Shot(TypeSound::PlaceBaby);
}

void BabyPlace::OnBabyGetIn() {
    // Set ahead of the event so that listeners already see the place as occupied. The flag, the
    // event and the step do not depend on currentBaby; only the lines after the null check do.
    _isBabyInside = true;
    onBabyIn.Invoke();
    if (placeBabyQuestStep) placeBabyQuestStep->Done();
    Baby* baby = currentBaby.Get();
    if (!baby) return;
    baby->SetBabyPosture(posture);
    baby->UpdateCurrentPlace(this);
    Baby::LogMoment(std::string("in the place ") + engine::EnumName(placeType));
    // Stored as the enum's integer, the form that PlaceForSavedValue compares against at the next
    // start.
    if (storeBabyPlace && GameManager::HasInstance())
        GameManager::Instance()->data.user.babyPlace = static_cast<int>(placeType);
    if (placeType == BabyPlaceType::HighChair) AnalyticManager::TrackTutFunnel("110");
}

void BabyPlace::OnBabyGetOut() {
    _isBabyInside = false;
    onBabyOut.Invoke();
    if (placeBabyQuestStep) placeBabyQuestStep->ResetStep();
    // Needs currentBaby, which is why this method leaves it set and ClearBabyInside drops it only
    // after the exit has run.
    if (Baby* baby = currentBaby.Get()) baby->UpdateCurrentPlace(nullptr);
    SetColliderEnable(true);
}

void BabyPlace::ClearBabyInside() {
    if (!_isBabyInside) return;
    OnBabyGetOut();
    currentBaby = nullptr;
}

void BabyPlace::SetColliderEnable(bool enable) {
    if (engine::Collider* collider = interactCollider.Get()) collider->SetEnabled(enable);
}

void BabyPlace::Highlight(bool highlighted, engine::Outline*& highlightEffect) {
    // The caller's pointer is written in both directions, on and off, and becomes null when the
    // place has no outline.
    highlightEffect = highlight.Get();
    if (highlightEffect) highlightEffect->SetEnabled(highlighted);
}

void BabyPlace::OnEnable() {
    QLMonoBehaviour::OnEnable();
    _places.emplace_back(this);
}

void BabyPlace::OnDisable() {
    // Sweeps out references that have died along with this place's own entry.
    std::erase_if(_places, [this](const engine::Ref<BabyPlace>& p) { return !p || p.Get() == this; });
    QLMonoBehaviour::OnDisable();
}

// One pass does both searches: an exact match returns at once, while the first cradle met is
// remembered as the fallback. With two places of the saved type, the one enabled earlier wins. A
// saved cradle that is absent gives null without the warning.
BabyPlace* BabyPlace::PlaceForSavedValue(int savedPlace) {
    BabyPlace* cradle = nullptr;
    for (const engine::Ref<BabyPlace>& ref : _places) {
        BabyPlace* place = ref.Get();
        if (!place) continue;
        if (static_cast<int>(place->placeType) == savedPlace) return place;
        if (!cradle && place->placeType == BabyPlaceType::Cradle) cradle = place;
    }
    if (savedPlace != static_cast<int>(BabyPlaceType::Cradle))
        engine::Log::Warning("baby place: the saved place " + std::to_string(savedPlace) +
                             " is none of this house's places; the baby starts in the cradle");
    return cradle;
}

void BabyPlace::SeatAtSavedPlace(::Baby& baby) {
    // With no game manager the value 0 is looked up like any saved one.
    const int saved = GameManager::HasInstance() ? GameManager::Instance()->data.user.babyPlace : 0;
    if (BabyPlace* place = PlaceForSavedValue(saved)) place->TakeBabyAtStart(baby);
}

void BabyPlace::TakeBabyAtStart(::Baby& baby) {
    SetColliderEnable(false);
    currentBaby = &baby;
    engine::Transform& t = baby.GetTransform();
    engine::Tweens::Kill(&t);
    engine::SceneObject* seat = placeTrans.Get();
    t.SetParent(seat ? &seat->GetTransform() : &GetTransform(), false);
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalRotation(engine::IdentityQuat());
    // The full entry runs here too, so seating the baby at the start also completes the step,
    // fires onBabyIn and may store the place again.
    OnBabyGetIn();
    // There is no settle to wait for, so the colliders come on immediately.
    if (PhysicAgent* physics = baby.physicAgent.Get()) physics->SetColliderEnable(true);
    baby.Unpick();
}

void BabyPlace::Describe(engine::Fields<BabyPlace>& f) {
    f("placeType", &BabyPlace::placeType)("placeTrans", &BabyPlace::placeTrans)("highlight", &BabyPlace::highlight);
    f("interactCollider", &BabyPlace::interactCollider)("placeBabyQuestStep", &BabyPlace::placeBabyQuestStep);
    f("posture", &BabyPlace::posture)("storeBabyPlace", &BabyPlace::storeBabyPlace)("OutPos", &BabyPlace::OutPos);
    f("onBabyIn", &BabyPlace::onBabyIn)("onBabyOut", &BabyPlace::onBabyOut);
    f.Method("ClearBabyInside", &BabyPlace::ClearBabyInside);
}

ENGINE_REGISTER(BabyPlace);
