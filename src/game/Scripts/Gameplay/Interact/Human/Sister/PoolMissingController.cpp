#include "Scripts/Gameplay/Interact/Human/Sister/PoolMissingController.h"

#include "Scripts/Gameplay/Interact/AutoComeBackRoot.h"
#include "Scripts/Gameplay/Interact/InteractItems/Toy/BasicToy.h"
#include "Scripts/Gameplay/Interact/PhysicAgent.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"

namespace {
void SetComeBack(BasicToy& toy, bool on) {
    if (AutoComeBackRoot* comeBack = toy.GetComponent<AutoComeBackRoot>()) comeBack->SetEnabled(on);
}
}  // namespace

void PoolMissingController::Init(BasicToy* toy) {
    if (_toy) Clear();
    if (!toy) return;
    _toy = toy;
    _toyInHand = false;
    SetComeBack(*toy, false);
    engine::SceneObject* wrapper = missingToyWrapper.Get();
    std::vector<engine::SceneObject*> places;
    for (const auto& place : missingToyPlaces) {
        if (place) places.push_back(place.Get());
    }
    if (wrapper && !places.empty()) {
        const engine::SceneObject* place =
            places[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(places.size())))];
        wrapper->GetTransform().SetPositionAndRotation(place->GetTransform().Position(), place->GetTransform().Rotation());
        // Held still where it lies: a loose body would float off or sink under the wrapper.
        if (PhysicAgent* body = toy->physicAgent.Get()) {
            const engine::RigidBody* rb = body->rgBody.Get();
            _toyWasKinematic = rb && rb->isKinematic;
            body->EnableKinematic();
        }
        toy->GetTransform().SetParent(&wrapper->GetTransform(), true);
        toy->GetTransform().SetLocalPositionAndRotation({0, 0, 0}, engine::IdentityQuat());
    }
    _picked = toy->PickedEvent().Connect(this, &PoolMissingController::PickToy);
    _unpicked = toy->UnpickedEvent().Connect(this, &PoolMissingController::UnpickToy);
    // Off and on, so the highlight starts anew round this toy.
    if (engine::Outline* outline = highlight.Get()) {
        outline->SetEnabled(false);
        outline->SetEnabled(true);
    }
}

void PoolMissingController::PickToy() {
    BasicToy* toy = _toy.Get();
    // The relays are the kind's: another toy of the kind taken or let go is not this one.
    if (!toy || !toy->IsInHand() || _toyInHand) return;
    _toyInHand = true;
    if (findMissingToyStep) findMissingToyStep->Done();
    if (engine::Outline* outline = highlight.Get()) outline->SetEnabled(false);
    if (engine::SceneObject* wrapper = missingToyWrapper.Get()) {
        wrapper->GetTransform().SetParent(&toy->GetTransform(), true);
        wrapper->GetTransform().SetLocalPosition({0, 0, 0});
    }
}

void PoolMissingController::UnpickToy() {
    BasicToy* toy = _toy.Get();
    if (!toy || toy->IsInHand() || !_toyInHand) return;
    _toyInHand = false;
    if (findMissingToyStep) findMissingToyStep->ResetStep();
}

void PoolMissingController::Clear() {
    if (BasicToy* toy = _toy.Get()) {
        _picked = engine::Connection();
        _unpicked = engine::Connection();
        // Loose first, so sending the toy home does not carry the wrapper along.
        if (engine::SceneObject* wrapper = missingToyWrapper.Get()) wrapper->GetTransform().SetParent(nullptr, true);
        SetComeBack(*toy, true);
        if (AutoComeBackRoot* comeBack = toy->GetComponent<AutoComeBackRoot>()) comeBack->ComeBackRoot();
        // At home it lies as it did before it was hidden; one in the hands is the hands' to set.
        if (!toy->IsInHand()) {
            if (PhysicAgent* body = toy->physicAgent.Get()) body->SetKinematic(_toyWasKinematic);
        }
        toy->IsInQuest = false;
    }
    _toy = nullptr;
    _picked = engine::Connection();
    _unpicked = engine::Connection();
    if (engine::SceneObject* wrapper = missingToyWrapper.Get()) wrapper->GetTransform().SetParent(nullptr, true);
}

std::vector<const QuestStepConfig*> PoolMissingController::StepsItCompletes() const {
    if (!findMissingToyStep) return {};
    return {findMissingToyStep};
}

void PoolMissingController::Describe(engine::Fields<PoolMissingController>& f) {
    f("missingToyPlaces", &PoolMissingController::missingToyPlaces)("highlight", &PoolMissingController::highlight);
    f("MissingToyWrapper", &PoolMissingController::missingToyWrapper);
    f("findMissingToyStep", &PoolMissingController::findMissingToyStep);
    f.Method("Clear", &PoolMissingController::Clear);
}

ENGINE_REGISTER(PoolMissingController);
