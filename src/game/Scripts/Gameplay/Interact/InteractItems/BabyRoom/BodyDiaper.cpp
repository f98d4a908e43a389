/*
 * Switches the diaper models on the baby's body and turns a player's interaction into taking the
 * dirty diaper off. Interact first makes sure the hands are empty, dropping what they carry if
 * need be, and then passes the work to the change controller. CanInteract is the looser check: it
 * does not try the drop, so Interact can still end with nothing done.
 */
#include "Scripts/Gameplay/Interact/InteractItems/BabyRoom/BodyDiaper.h"

#include "Scripts/Gameplay/Interact/Human/Baby/BabyDiaperChangeController.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Interact/Interfaces/IPickable.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "engine/content/Fields.h"

namespace {
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

void BodyDiaper::ToggleDiaperSkinMesh(bool isShow, bool isClean) {
    // At most one model shows: with isShow true and isClean false the clean one goes off and the
    // dirty one on, and with isShow false both conditions fail.
    Show(CleanDiaperSkinMesh, isShow && isClean);
    Show(DirtyDiaperSkinMesh, isShow && !isClean);
    if (isShow) {
        Show(smallDiaperPreview, false);
        Show(bigDiaperPreview, false);
    }
}

void BodyDiaper::Interact(InteractData* interactData) {
    BabyDiaperChangeController* change = diaperChangeController.Get();
    if (!interactData || !change) return;
    if (!interactData->IsNotCarryingItem()) {
        Player* player = interactData->GetPlayer();
        // The singleton stands in when the data holds no player.
        if (!player && Player::HasInstance()) player = Player::Instance();
        // The chain stops at its first failure, so a drop is tried just for a throwable item; if
        // it fails, the diaper stays on.
        const bool dropped = interactData->CarryingItem()->IsCanThrow() && player && player->Interact &&
                             player->Interact->TryDropItem(true);
        if (!dropped) return;
    }
    change->TakeOffDirtyDiaper(interactData);
}

bool BodyDiaper::CanInteract(InteractData* interactData) {
    return interactData && (interactData->IsNotCarryingItem() || interactData->CarryingItem()->IsCanThrow());
}

void BodyDiaper::Highlight(bool highlighted, engine::Outline*& highlightEffect) {
    highlightEffect = highlight.Get();
    if (highlightEffect) highlightEffect->SetEnabled(highlighted);
}

void BodyDiaper::Describe(engine::Fields<BodyDiaper>& f) {
    f("CleanDiaperSkinMesh", &BodyDiaper::CleanDiaperSkinMesh)("DirtyDiaperSkinMesh", &BodyDiaper::DirtyDiaperSkinMesh);
    f("smallDiaperPreview", &BodyDiaper::smallDiaperPreview)("bigDiaperPreview", &BodyDiaper::bigDiaperPreview);
    f("diaperChangeController", &BodyDiaper::diaperChangeController)("highlight", &BodyDiaper::highlight);
}

ENGINE_REGISTER(BodyDiaper);
