#pragma once
#include <cstdint>
#include <memory>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

namespace engine {
class Camera;
class Texture;
class VirtualCamera;
}  // namespace engine
class BasicCharacterAnimation;
class CharacterSkinController;
class SelfiePoseConfig;

// The mother's selfies: checks there is room around her, shows her full body in front of the
// selfie camera with the HUD away, strikes the poses the selfie popup asks for and takes the
// picture from the main camera with its like count.
class PlayerSelfieController : public QLMonoBehaviour {
public:
    static constexpr float kBlendTime = 0.5f;
    // Likes are a random part in [0, kMaxRandomLikes] plus this much per selfie taken before.
    static constexpr int kMaxRandomLikes = 250;
    static constexpr int kLikesPerSelfie = 500;

    // The full-body model, hidden outside a selfie.
    engine::Ref<engine::SceneObject> body;
    // Shown while the pose is a special one.
    engine::Ref<engine::SceneObject> heart;
    engine::Ref<engine::VirtualCamera> vCam;
    engine::Ref<BasicCharacterAnimation> characterAnimation;
    engine::Ref<CharacterSkinController> skinController;
    // The room check: a sphere of checkRadius around her position plus checkCenterOffset, over
    // the colliders of checkMask.
    engine::Vec3 checkCenterOffset{0, 1, 0};
    float checkRadius = 0.5f;
    uint32_t checkMask = 0xFFFFFFFFu;

    // True when no solid collider but her own is in the check sphere (triggers never block).
    bool CanTakeSelfie() const;
    void StartSelfie();
    // Plays the pose on the body's action layer and keeps it; the heart shows for a special pose.
    void ChangePose(SelfiePoseConfig* config);
    // Renders the main camera into a screen-sized picture and opens the upload popup with it and
    // its likes. A capture before any pose counts as an ordinary pose.
    void Capture();
    void EndSelfie();

    bool IsInSelfie() const { return _inSelfie; }
    SelfiePoseConfig* CurrentPose() const { return _currentPose; }
    // The last picture taken; it lives until the next capture.
    engine::Texture* LastCapture() const { return _lastCapture.get(); }

    // The likes of a selfie: `randomLikes` plus kLikesPerSelfie per selfie taken before, times the
    // pose's bonus when the pose is special (single precision, halves to even). Never negative and
    // kept within an int.
    static int CalculateLikes(int randomLikes, int selfieCountBefore, const SelfiePoseConfig* pose);

    void OnStart() override;
    static void Describe(engine::Fields<PlayerSelfieController>& f);

private:
    engine::Ref<engine::Camera> _mainCamera;
    SelfiePoseConfig* _currentPose = nullptr;
    std::unique_ptr<engine::Texture> _lastCapture;
    bool _inSelfie = false;
    // Whether the first-person hand was shown when the selfie started.
    bool _handWasShown = false;
};
