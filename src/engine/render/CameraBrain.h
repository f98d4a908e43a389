#pragma once
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Relay.h"
#include "engine/scene/Component.h"

namespace engine {

class VirtualCamera;

ENGINE_ENUM(BlendStyle, int, Cut, EaseInOut, EaseIn, EaseOut, Linear)

// How the brain moves from one virtual camera to the next.
struct CameraBlend {
    BlendStyle style = BlendStyle::EaseInOut;
    float time = 2;

    // The blend's weight of the new camera at a fraction t of its time.
    float Weight(float t) const;
    static void Describe(Fields<CameraBlend>& f);
};

// Puts its object (and its Camera's lens) where the live virtual camera is; when the live one
// changes it blends position, rotation and field of view from where the camera was, with the
// default blend. The first live camera is cut to. Runs after OnLateUpdate.
class CameraBrain : public Component {
public:
    CameraBlend defaultBlend;
    bool ignoreTimeScale = false;

    // Raised once each change of live camera has completed (at once for a cut).
    Relay<VirtualCamera*> onBlendFinished;
    // Raised when a camera goes live: (the new one, the one before or null).
    Relay<VirtualCamera*, VirtualCamera*> onCameraActivated;

    VirtualCamera* ActiveVirtualCamera() const { return active_.Get(); }
    bool IsBlending() const { return blending_; }
    // How far through the blend (0..1); 1 when not blending.
    float BlendProgress() const;

    // Chooses the live camera and moves the view by dt seconds of blending.
    void UpdateBrain(float dt);

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<CameraBrain>& f);

private:
    struct View {
        Vec3 position{0, 0, 0};
        Quat rotation{1, 0, 0, 0};
        float fieldOfView = 60;
        float nearClip = 0.1f;
        float farClip = 5000;
    };
    VirtualCamera* Choose() const;
    View Current() const;
    static View ViewOf(const VirtualCamera& cam);
    void Apply(const View& view);

    Ref<VirtualCamera> active_;
    View from_;
    CameraBlend blend_;
    float elapsed_ = 0;
    bool blending_ = false;
};

}  // namespace engine
