/*
 * Keeps the baby's diaper-change flag in step with its stay on the table, and switches the table's
 * collider off for a while after an exit, as long as tutorial step "100" is not complete.
 */
#include "Scripts/Gameplay/Interact/InteractItems/BabyRoom/ChangingTable.h"

#include "QuorlinSDK/Scripts/Analytics/AnalyticManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Interact/Human/Baby/Baby.h"
#include "Scripts/Gameplay/Interact/Human/Baby/DiaperChangeData.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"

void ChangingTable::SetTableColliderEnabled(bool enabled) {
    if (engine::Collider* collider = interactCol.Get()) collider->SetEnabled(enabled);
}

void ChangingTable::OnBabyGetIn() {
    BabyPlace::OnBabyGetIn();
    if (Baby* baby = BabyInside()) baby->GetDiaperChangeData()->IsInChangingTable = true;
    AnalyticManager::TrackTutFunnel("60");
}

void ChangingTable::OnBabyGetOut() {
    // The base class runs first on entry and last on exit, so BabyInside() is read between those
    // two calls.
    if (Baby* baby = BabyInside()) baby->GetDiaperChangeData()->IsInChangingTable = false;
    BabyPlace::OnBabyGetOut();
    const bool firstExit = GameManager::HasInstance() && !GameManager::Instance()->data.user.IsTutComplete("100");
    if (!firstExit) return;
    SetTableColliderEnabled(false);
    AnalyticManager::TrackTutFunnel("100");
    // A rest still running is stopped first, or its timer would end the new one early: an exit 4
    // seconds into a rest gives a full 10 seconds more.
    engine::StopRoutine(_rest);
    _rest = engine::Delay(this, FirstExitRest, [this] { SetTableColliderEnabled(true); });
}

void ChangingTable::Describe(engine::Fields<ChangingTable>& f) {
    f.Inherit<BabyPlace>();
    f("interactCol", &ChangingTable::interactCol);
}

ENGINE_REGISTER(ChangingTable);
