/*
 * Walks a diaper change through its states in a fixed order: TakeoffDirtyDiaper, Powder,
 * WearNewDiaper and back to None. StartDiaperQuest enters the first from any state, while the
 * methods that advance the change return at once in the wrong state, so an early or repeated call
 * does nothing. The state moves on before steps are completed or events raised, so listeners see
 * the new one. Being on the changing table matters only to CheckFocusDiaper and, through it, to
 * CheckTakeOffDirtyDiaper.
 */
#include "Scripts/Gameplay/Interact/Human/Baby/BabyDiaperChangeController.h"

#include "Scripts/Gameplay/Interact/Human/Baby/Baby.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Interact/InteractItems/BabyRoom/BodyDiaper.h"
#include "Scripts/Gameplay/Interact/InteractItems/BabyRoom/DirtyDiaper.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/World.h"
#include "engine/tween/Tweens.h"

namespace {
// Where a dirty diaper is made, out of sight, before it goes into the hands.
const engine::Vec3 kDirtyDiaperSpawn{0, 100, 0};
}  // namespace

void BabyDiaperChangeController::SetDiaperColliderEnabled(bool enabled) {
    if (engine::Collider* collider = diaperCollider.Get()) collider->SetEnabled(enabled);
}

void BabyDiaperChangeController::StartDiaperQuest() {
    SetDiaperColliderEnabled(true);
    // Set without looking at the old state, so a call during Powder, for example, sends the change
    // back to its beginning.
    _data.CurrentState = BabyDiaperChangeState::TakeoffDirtyDiaper;
    if (::BodyDiaper* diaper = bodyDiaper.Get()) diaper->ToggleDiaperSkinMesh(true, false);
    Baby::LogMoment("its diaper needs changing");
    onStartChangeDiaper.Invoke();
}

bool BabyDiaperChangeController::CheckTakeOffDirtyDiaper(InteractData* interactData) {
    if (!interactData || !CheckFocusDiaper()) return false;
    // The hands must be empty before the take-off, because the dirty diaper is put into them.
    if (!interactData->IsNotCarryingItem()) {
        IPickable* carried = interactData->CarryingItem();
        Player* player = interactData->GetPlayer();
        if (!player && Player::HasInstance()) player = Player::Instance();
        // The order matters: the drop is tried only for a throwable item and with a player found.
        // If any part fails, the method returns false with the state unchanged, so the player can
        // try again later.
        const bool dropped = carried->IsCanThrow() && player && player->Interact && player->Interact->TryDropItem(true);
        if (!dropped) return false;
    }
    TakeOffDirtyDiaper(interactData);
    return true;
}

void BabyDiaperChangeController::TakeOffDirtyDiaper(InteractData* interactData) {
    // Only the diaper still on can come off: a second use makes no second dirty diaper.
    if (_data.CurrentState != BabyDiaperChangeState::TakeoffDirtyDiaper) return;
    // Moves on at once, although the step is done only after TakeOffStepDelay; a second use within
    // those 0.35 seconds therefore stops at the test above.
    _data.CurrentState = BabyDiaperChangeState::Powder;
    Baby::LogMoment("the dirty diaper comes off");
    SetDiaperColliderEnabled(false);
    HighlightDiaper(false);
    // Unscaled time lets the delay run out even while game time is slowed or paused. The worn
    // diaper is hidden only then, while the one for the hands is made right away. The callback
    // tests its Ref because the controller may be gone by that time.
    engine::Tweens::DelayedCall(TakeOffStepDelay,
                                [self = engine::Ref<BabyDiaperChangeController>(this)] {
                                    if (!self) return;
                                    if (self->takeOffDirtyDiaperStep) self->takeOffDirtyDiaperStep->Done();
                                    if (::BodyDiaper* diaper = self->bodyDiaper.Get()) diaper->ToggleDiaperSkinMesh(false, false);
                                })
        .SetUpdate(engine::TweenUpdate::UnscaledTime)
        .SetLink(this);
    // With no template or no interactData the change still advances, but nothing is put into the
    // hands.
    if (const DirtyDiaper* original = dirtyDiaperTemplate.Get(); original && interactData) {
        DirtyDiaper* item = engine::Instantiate(original, kDirtyDiaperSpawn, engine::IdentityQuat());
        if (item) interactData->SetCarryingItem(item, false);
    }
}

// Also the gate for CheckTakeOffDirtyDiaper, so the diaper can be focused and taken off under the
// same conditions.
bool BabyDiaperChangeController::CheckFocusDiaper() {
    return _data.IsInChangingTable && _data.CurrentState == BabyDiaperChangeState::TakeoffDirtyDiaper;
}

engine::Outline* BabyDiaperChangeController::HighlightDiaper(bool highlighted) {
    // Remembered even when there is no outline, so DiaperHighlighted reports the request and not
    // what is drawn; the returned outline may be null.
    _diaperHighlighted = highlighted;
    engine::Outline* outline = diaperHighlight.Get();
    if (outline) outline->SetEnabled(highlighted);
    return outline;
}

void BabyDiaperChangeController::ApplyPowder() {
    // Powder before the dirty diaper is off, or a second time, is ignored and does not complete
    // the step again.
    if (_data.CurrentState != BabyDiaperChangeState::Powder) return;
    _data.CurrentState = BabyDiaperChangeState::WearNewDiaper;
    Baby::LogMoment("powdered");
    if (applyPowderStep) applyPowderStep->Done();
}

void BabyDiaperChangeController::WearNewDiaper() {
    if (_data.CurrentState != BabyDiaperChangeState::WearNewDiaper) return;
    if (::BodyDiaper* diaper = bodyDiaper.Get()) diaper->ToggleDiaperSkinMesh(true, true);
    // Cleared before the step and the event: a listener that starts the next change from
    // onCompleteChangeDiaper would otherwise have its new state overwritten with None.
    _data.CurrentState = BabyDiaperChangeState::None;
    Baby::LogMoment("a fresh diaper on");
    if (wearNewDiaperStep) wearNewDiaperStep->Done();
    onCompleteChangeDiaper.Invoke();
}

void BabyDiaperChangeController::Describe(engine::Fields<BabyDiaperChangeController>& f) {
    f("bodyDiaper", &BabyDiaperChangeController::bodyDiaper)("diaperCollider", &BabyDiaperChangeController::diaperCollider);
    f("dirtyDiaperTemplate", &BabyDiaperChangeController::dirtyDiaperTemplate);
    f("takeOffDirtyDiaperStep", &BabyDiaperChangeController::takeOffDirtyDiaperStep);
    f("applyPowderStep", &BabyDiaperChangeController::applyPowderStep);
    f("wearNewDiaperStep", &BabyDiaperChangeController::wearNewDiaperStep);
    f("onStartChangeDiaper", &BabyDiaperChangeController::onStartChangeDiaper);
    f("onCompleteChangeDiaper", &BabyDiaperChangeController::onCompleteChangeDiaper);
    f("diaperHighlight", &BabyDiaperChangeController::diaperHighlight);
    f.Method("StartDiaperQuest", &BabyDiaperChangeController::StartDiaperQuest);
}

ENGINE_REGISTER(BabyDiaperChangeController);
