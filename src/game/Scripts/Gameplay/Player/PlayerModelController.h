#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

// The first-person hand model: shown or hidden, blended into the poses of the piano, the dart
// throw and the toy gun, and moved onto the Default layer while swimming.
class PlayerModelController : public QLMonoBehaviour {
public:
    // The first-person hand.
    engine::Ref<engine::SceneObject> handTrans;
    // Local poses of the hand, rotations in Euler degrees.
    engine::Vec3 handDefaultPos{0, 0, 0}, handDefaultRot{0, 0, 0}, handPianoPos{0, 0, 0}, handPianoRot{0, 0, 0},
        handDartThrowPos{0, 0, 0}, handGunPos{0, 0, 0};
    engine::Ref<engine::SceneObject> handModel;

    void ShowHandModel();
    void HideHandModel();
    // Each kills the hand's running blends and tweens it there in 0.2 s.
    void BlendHandDefault();
    void BlendHandPiano();
    // The dart pose has no rotation of its own: it takes the piano's.
    void BlendHandThrowingDart();
    // Position only; the rotation stays.
    void BlendHandNerfGun();
    void SetLayerHandDefault();
    void ResetLayerHandFPV();

    static void Describe(engine::Fields<PlayerModelController>& f);

private:
    void Blend(const engine::Vec3& position, const engine::Vec3* rotation);
};
