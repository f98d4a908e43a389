/*
 * Seats the baby in the sandpit when the quest starts, then turns the player towards the seesaw at
 * the next pick-up. OnQuestStart does the placing and leaves a listener behind; LookAtSeesaw runs
 * only from that listener. Without a baby nothing happens, while a missing house or sand point
 * skips just the move.
 */
#include "Scripts/Gameplay/Interact/Human/Baby/BabySeeSawOnboarding.h"

#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/Human/Baby/Baby.h"
#include "Scripts/Gameplay/Interact/Human/NpcActionPoint.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerMovement.h"
#include "engine/content/Fields.h"

void BabySeeSawOnboarding::OnQuestStart() {
    Baby* b = baby.Get();
    if (!b) return;
    // The baby gets out first, so the sand seat's position and rotation are written after whatever
    // the exit does.
    b->GetOut();
    HouseManager* house = HouseManager::TryInstance();
    if (NpcActionPoint* sand = house ? house->BabySandSittingPlaces.Get() : nullptr) {
        const engine::Transform& seat = sand->MainTransform();
        b->GetTransform().SetPositionAndRotation(seat.Position(), seat.Rotation());
    }
    b->SetBabyPosture(BabyPosture::Sitting);
    b->DroppedTooLong = true;
    b->UpdateAnimCurrentPosture();
    // Connected for a single pick: lifting the baby again later does not turn the player a second
    // time.
    _onPicked = b->onPickedEvent.listeners.ConnectOnce(this, [this] { LookAtSeesaw(); }, this);
}

void BabySeeSawOnboarding::LookAtSeesaw() {
    HouseManager* house = HouseManager::TryInstance();
    Player* player = Player::TryInstance();
    PlayerMovement* movement = player ? player->Movement.Get() : nullptr;
    engine::SceneObject* seesaw = house ? house->SeesawPoint.Get() : nullptr;
    // Both ends are needed; if either is absent, the lift passes without a turn.
    if (movement && seesaw) movement->LookAt(seesaw->GetTransform().Position(), {}, LookAtDelay);
}

void BabySeeSawOnboarding::Describe(engine::Fields<BabySeeSawOnboarding>& f) {
    f("baby", &BabySeeSawOnboarding::baby);
    f.Method("OnQuestStart", &BabySeeSawOnboarding::OnQuestStart);
}

ENGINE_REGISTER(BabySeeSawOnboarding);
