/*
 * Marks one toy as the missing one for a quest step and follows it until cleared. Init puts the
 * toy inside a wrapper, switches off its return home and listens for picks. PickToy completes the
 * step and turns the nesting round, so the wrapper rides on the toy; UnpickToy resets the step.
 * Clear undoes the marking and sends the toy home, and Init calls it first when a toy is still
 * held.
 */
#include "Scripts/Gameplay/Interact/Human/Baby/BabyMissingToyController.h"

#include "Scripts/Gameplay/Interact/AutoComeBackRoot.h"
#include "Scripts/Gameplay/Interact/InteractItems/Toy/BasicToy.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/content/Fields.h"

void BabyMissingToyController::Init(BasicToy* toy) {
    if (_toy) Clear();
    // Passing null therefore only releases the current toy.
    if (!toy) return;
    _toy = toy;
    toy->IsInQuest = true;
    AutoComeBackRoot* home = toy->GetComponent<AutoComeBackRoot>();
    if (home) home->SetEnabled(false);
    engine::SceneObject* wrapper = MissingToyWrapper.Get();
    if (wrapper) {
        // The toy's present pose serves when it has no AutoComeBackRoot to ask for a home pose.
        engine::Vec3 position = toy->GetTransform().Position();
        engine::Quat rotation = toy->GetTransform().Rotation();
        if (home) home->TryGetHomePose(position, rotation);
        // The wrapper leaves any parent before it takes the toy as a child, so the two never
        // become each other's parent.
        wrapper->GetTransform().SetParent(nullptr, true);
        wrapper->GetTransform().SetPositionAndRotation(position, rotation);
        toy->GetTransform().SetParent(&wrapper->GetTransform(), true);
        toy->GetTransform().SetLocalPositionAndRotation({0, 0, 0}, engine::IdentityQuat());
    }
    // The kind's relays are shared by every toy of the kind: only this toy's pick counts.
    _picked = toy->PickedEvent().Connect(&_picked, [this] {
        if (BasicToy* t = _toy.Get(); t && t->IsInHand()) PickToy();
    }, this);
    _unpicked = toy->UnpickedEvent().Connect(&_unpicked, [this] {
        if (BasicToy* t = _toy.Get(); t && !t->IsInHand()) UnpickToy();
    }, this);
    // Off and on again, so the outline takes in its new child.
    if (engine::Outline* outline = highlight.Get()) {
        outline->SetEnabled(false);
        outline->SetEnabled(true);
    }
}

void BabyMissingToyController::PickToy() {
    if (findToyStep) findToyStep->Done();
    BasicToy* toy = _toy.Get();
    engine::SceneObject* wrapper = MissingToyWrapper.Get();
    if (toy && wrapper) {
        // The toy has left the wrapper for the hands; the marking goes along with it.
        if (toy->GetTransform().Parent() == &wrapper->GetTransform()) toy->GetTransform().SetParent(nullptr, true);
        wrapper->GetTransform().SetParent(&toy->GetTransform(), true);
        wrapper->GetTransform().SetLocalPosition({0, 0, 0});
    }
    if (engine::Outline* outline = highlight.Get()) outline->SetEnabled(false);
}

void BabyMissingToyController::UnpickToy() {
    // The step counts as done only while the toy is held; putting it down takes that back.
    if (findToyStep) findToyStep->ResetStep();
}

void BabyMissingToyController::Clear() {
    if (BasicToy* toy = _toy.Get()) {
        _picked.Disconnect();
        _unpicked.Disconnect();
        engine::SceneObject* wrapper = MissingToyWrapper.Get();
        // Out of the wrapper first, so the wrapper is never left under its own child.
        if (wrapper && toy->GetTransform().Parent() == &wrapper->GetTransform()) toy->GetTransform().SetParent(nullptr, true);
        if (wrapper) wrapper->GetTransform().SetParent(nullptr, true);
        if (AutoComeBackRoot* home = toy->GetComponent<AutoComeBackRoot>()) {
            // Undoes the switch-off made in Init before asking for the return.
            home->SetEnabled(true);
            home->ComeBackRoot();
        }
        toy->IsInQuest = false;
    }
    _toy = nullptr;
    // Also reached when the toy no longer exists: the block above was skipped then, and the
    // wrapper still has to be detached.
    if (engine::SceneObject* wrapper = MissingToyWrapper.Get()) wrapper->GetTransform().SetParent(nullptr, true);
}

void BabyMissingToyController::OnDestroy() {
    // Both callbacks capture this component, so they must be gone before it is.
    _picked.Disconnect();
    _unpicked.Disconnect();
}

void BabyMissingToyController::Describe(engine::Fields<BabyMissingToyController>& f) {
    f("MissingToyWrapper", &BabyMissingToyController::MissingToyWrapper)("findToyStep", &BabyMissingToyController::findToyStep);
    f("highlight", &BabyMissingToyController::highlight);
    f.Method("Clear", &BabyMissingToyController::Clear);
}

ENGINE_REGISTER(BabyMissingToyController);
