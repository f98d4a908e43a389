/*
 * Drops a prop into a cup and reports two quest steps, one when it is dropped and one when the
 * prank ends. The common action runs the clip and calls the middle step at its half. The quest
 * also decides the price: IsAdsRequired lifts the base class's requirement while the put step is
 * held.
 */
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/CockroachCoffeeInteract.h"

#include "QuorlinSDK/Scripts/Utilities/Utils.h"
#include "Scripts/Quests/QuestManager.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "Scripts/Utils/Layer.h"
#include "engine/content/Fields.h"
#include "engine/tween/Tweens.h"

bool CockroachCoffeeInteract::IsAdsRequired() const {
    // While the base class asks for no ad, the quests need not be looked at.
    if (!BaseNeighborPrankInteractable::IsAdsRequired()) return false;
    QuestManager* quests = QuestManager::Instance();
    // A missing step or quest manager leaves the ad required.
    return !(putCockroachStep && quests && quests->HasStep(putCockroachStep));
}

void CockroachCoffeeInteract::Interact() {
    const engine::Ref<CockroachCoffeeInteract> self = this;
    RunPropAction({.propTemplate = cockroachTemplate,
                   .clip = &putAnim,
                   .playerAnimTrans = playerAnimTrans.Get(),
                   .middleAt = 0.5f,
                   .middle = [self](engine::SceneObject* cockroach) {
                       if (!self) return;
                       engine::SceneObject* drop = self->cockroachDrop.Get();
                       if (cockroach && drop) {
                           engine::Transform& t = cockroach->GetTransform();
                           // The world pose is kept on the change of parent, so the moves below
                           // carry the prop from the hand to the drop point's origin in 0.3 s
                           // instead of jumping there.
                           t.SetParent(&drop->GetTransform(), true);
                           Utils::SetLayerRecursively(cockroach, Layer::Default());
                           engine::Tweens::LocalMove(t, {0, 0, 0}, kDropTime);
                           engine::Tweens::LocalRotate(t, engine::Quat(1, 0, 0, 0), kDropTime);
                       }
                       // Reported even when the prop or the drop point is absent, so the quest can
                       // go on.
                       if (self->putCockroachStep) self->putCockroachStep->Done();
                   }});
}

void CockroachCoffeeInteract::OnEndCutScene() {
    // Read first, because the base class clears it; a repeated call then does not report the watch
    // step.
    const bool wasPranking = IsPranking();
    BaseNeighborPrankInteractable::OnEndCutScene();
    if (wasPranking && watchCutsceneStep) watchCutsceneStep->Done();
}

void CockroachCoffeeInteract::Describe(engine::Fields<CockroachCoffeeInteract>& f) {
    f.Inherit<BaseNeighborPrankInteractable>();
    f("putAnim", &CockroachCoffeeInteract::putAnim)("cockroachTemplate", &CockroachCoffeeInteract::cockroachTemplate);
    f("cockroachDrop", &CockroachCoffeeInteract::cockroachDrop)("playerAnimTrans",
                                                                &CockroachCoffeeInteract::playerAnimTrans);
    f("putCockroachStep", &CockroachCoffeeInteract::putCockroachStep)(
        "watchCutsceneStep", &CockroachCoffeeInteract::watchCutsceneStep);
}

ENGINE_REGISTER(CockroachCoffeeInteract);
