/*
 * Holds the amount of mud in _dirtValue and shows it as the opacity of the mud's material.
 * StartDirt fills it, the sprayer lowers it through RemoveDirt, and GetCleaned ends it by hiding
 * the mud and completing the step. StartQuest wraps StartDirt in moving the baby: out of where it
 * was first, to the dirty-play spot last.
 */
#include "Scripts/Gameplay/Interact/Human/Baby/BabyDirtyPlayController.h"

#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/Human/Baby/Baby.h"
#include "Scripts/Gameplay/Interact/Human/NpcActionPoint.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "Scripts/UI/Indicators/IndicatorTarget.h"
#include "engine/content/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

engine::SceneObject* BabyDirtyPlayController::Context() {
    ::Baby* b = baby.Get();
    return b ? &b->Object() : &Object();
}

void BabyDirtyPlayController::StartQuest() {
    ::Baby* b = baby.Get();
    // Comes before the placing below, so the spot's position and rotation have the last word. With
    // no house or no point, the baby is still muddied but stays where getting out left it.
    if (b) b->GetOut();
    StartDirt();
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    NpcActionPoint* point = house ? house->BabyDirtyPlayPoint.Get() : nullptr;
    if (b && point) {
        const engine::Transform& spot = point->MainTransform();
        b->GetTransform().SetPositionAndRotation(spot.Position(), spot.Rotation());
    }
}

void BabyDirtyPlayController::StartDirt() {
    _dirtValue = maxDirt;
    // Both the object and the opacity need restoring, since a finished wash leaves the mud
    // switched off at alpha 0.
    if (engine::Renderer* mud = dirtyMesh.Get()) mud->Object().SetActive(true);
    SetMudAlpha(1);
}

void BabyDirtyPlayController::SetMudAlpha(float alpha) {
    engine::Renderer* mud = dirtyMesh.Get();
    // The mud's own copy of its material, so no other renderer fades with it.
    if (engine::Material* material = mud ? mud->GetMaterial() : nullptr) material->color.a = alpha;
}

void BabyDirtyPlayController::RemoveDirt(float value) {
    // Spray that goes on after the baby is clean stops here, so it cannot complete the step again.
    if (_dirtValue <= 0) return;
    if (IndicatorTarget* target = indicator.Get()) target->SetIndicator(false);
    _dirtValue -= value;
    if (_dirtValue > 0) {
        // With maxDirt 100, washing off 30 leaves 70 and an alpha of 0.7. A further 80 would give
        // -10, so it skips this branch, and the value is set to zero and the baby cleaned.
        SetMudAlpha(maxDirt > 0 ? _dirtValue / maxDirt : 0);
        return;
    }
    _dirtValue = 0;
    GetCleaned();
    SetMudAlpha(0);
}

void BabyDirtyPlayController::GetCleaned() {
    // Whoever cleans the baby, it is clean afterwards: the mud value goes with the mud.
    _dirtValue = 0;
    if (engine::Renderer* mud = dirtyMesh.Get()) mud->Object().SetActive(false);
    if (cleanBabyStep) cleanBabyStep->Done();
}

void BabyDirtyPlayController::Describe(engine::Fields<BabyDirtyPlayController>& f) {
    f("baby", &BabyDirtyPlayController::baby)("dirtyMesh", &BabyDirtyPlayController::dirtyMesh);
    f("maxDirt", &BabyDirtyPlayController::maxDirt)("cleanBabyStep", &BabyDirtyPlayController::cleanBabyStep);
    f("indicator", &BabyDirtyPlayController::indicator);
    f.Method("StartQuest", &BabyDirtyPlayController::StartQuest);
    f.Method("StartDirt", &BabyDirtyPlayController::StartDirt);
}

ENGINE_REGISTER(BabyDirtyPlayController);
