/*
 * Switches between stored local poses of one hand object, and toggles its model and layer. The
 * public blends only pick a pose and pass it to Blend, which does the tweening on the hand's
 * transform. Poses and layers act on handTrans while showing and hiding act on handModel, and a
 * call whose reference is unset does nothing.
 */
#include "Scripts/Gameplay/Player/PlayerModelController.h"

#include "Scripts/Utils/Helper/LayerManager.h"
#include "Scripts/Utils/Layer.h"
#include "engine/content/Fields.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr float kBlendDuration = 0.2f;
}  // namespace

void PlayerModelController::ShowHandModel() {
    if (handModel) handModel->SetActive(true);
}

void PlayerModelController::HideHandModel() {
    if (handModel) handModel->SetActive(false);
}

void PlayerModelController::Blend(const engine::Vec3& position, const engine::Vec3* rotation) {
    engine::SceneObject* hand = handTrans.Get();
    if (!hand) return;
    engine::Transform& t = hand->GetTransform();
    // Running tweens are found by the transform's address and must end first, or an older blend
    // would go on pulling the hand towards its own pose.
    engine::Tweens::Kill(&t);
    engine::Tweens::LocalMove(t, position, kBlendDuration);
    // A null rotation keeps the angle the hand has now, which after the kill may be partway
    // through an earlier blend.
    if (rotation) engine::Tweens::LocalRotate(t, *rotation, kBlendDuration);
}

void PlayerModelController::BlendHandDefault() { Blend(handDefaultPos, &handDefaultRot); }
void PlayerModelController::BlendHandPiano() { Blend(handPianoPos, &handPianoRot); }
void PlayerModelController::BlendHandThrowingDart() { Blend(handDartThrowPos, &handPianoRot); }
void PlayerModelController::BlendHandNerfGun() { Blend(handGunPos, nullptr); }

void PlayerModelController::SetLayerHandDefault() {
    LayerManager* layers = LayerManager::Instance();
    if (handTrans && layers) layers->SetLayer(handTrans.Get(), Layer::Default());
}

// Undoes SetLayerHandDefault through LayerManager; this class keeps no record of the layer the
// hand had before.
void PlayerModelController::ResetLayerHandFPV() {
    LayerManager* layers = LayerManager::Instance();
    if (handTrans && layers) layers->ResetLayer(handTrans.Get());
}

void PlayerModelController::Describe(engine::Fields<PlayerModelController>& f) {
    f("handTrans", &PlayerModelController::handTrans);
    f("handDefaultPos", &PlayerModelController::handDefaultPos)("handDefaultRot",
                                                                &PlayerModelController::handDefaultRot);
    f("handPianoPos", &PlayerModelController::handPianoPos)("handPianoRot", &PlayerModelController::handPianoRot);
    f("handDartThrowPos", &PlayerModelController::handDartThrowPos)("handGunPos", &PlayerModelController::handGunPos);
    f("handModel", &PlayerModelController::handModel);
    f.Method("ShowHandModel", &PlayerModelController::ShowHandModel);
    f.Method("HideHandModel", &PlayerModelController::HideHandModel);
    f.Method("BlendHandDefault", &PlayerModelController::BlendHandDefault);
    f.Method("BlendHandPiano", &PlayerModelController::BlendHandPiano);
}

ENGINE_REGISTER(PlayerModelController);
