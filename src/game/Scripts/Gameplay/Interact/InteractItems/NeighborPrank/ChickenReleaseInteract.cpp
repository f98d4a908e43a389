/*
 * Opens a door halfway through the player's clip and then starts the cut-scene. It has no prop, so
 * it uses its own routine with the base class's SetUp and ShowCutScene, and OnStartCutScene puts
 * the door back for the next use.
 */
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/ChickenReleaseInteract.h"

#include "Scripts/Audio/AudioAssistant.h"
#include "Scripts/Gameplay/Animation/PlayerAnimation.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "engine/content/Fields.h"
#include "engine/tween/Tweens.h"

void ChickenReleaseInteract::Interact() { StartAction(OpenRoutine()); }

engine::Routine ChickenReleaseInteract::OpenRoutine() {
    co_await SetUp(playerAnimTrans.Get());
    Player* player = Player::TryInstance();
    PlayerAnimation* animation = player ? player->Animation.Get() : nullptr;
    if (animation) animation->Action(openAnim, true);
    const float half = openAnim.Length() * 0.5f;
    // With a clip of 2 s the door starts to turn after 1 s, and the fade is asked for 1 s later.
    co_await engine::Wait(half);
    if (engine::SceneObject* pivot = doorPivot.Get()) engine::Tweens::LocalRotate(pivot->GetTransform(), doorOpenRot, kDoorTime);
    AudioAssistant::Shot(TypeSound::OpenDoor);
    co_await engine::Wait(half);
    // The gesture is not waited for, so the fade starts over it.
    if (animation) animation->PutDown();
    ShowCutScene();
}

void ChickenReleaseInteract::OnStartCutScene() {
    BaseNeighborPrankInteractable::OnStartCutScene();
    if (engine::SceneObject* pivot = doorPivot.Get()) {
        // The tween is stopped first, or it could turn the door again after the reset.
        engine::Tweens::Kill(&pivot->GetTransform());
        pivot->GetTransform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
    }
}

void ChickenReleaseInteract::Describe(engine::Fields<ChickenReleaseInteract>& f) {
    f.Inherit<BaseNeighborPrankInteractable>();
    f("openAnim", &ChickenReleaseInteract::openAnim)("playerAnimTrans", &ChickenReleaseInteract::playerAnimTrans);
    f("doorPivot", &ChickenReleaseInteract::doorPivot)("doorOpenRot", &ChickenReleaseInteract::doorOpenRot);
}

ENGINE_REGISTER(ChickenReleaseInteract);
