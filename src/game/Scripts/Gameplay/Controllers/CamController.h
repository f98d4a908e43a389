#pragma once
#include <functional>
#include <vector>

#include "QuorlinSDK/Scripts/Singleton.h"
#include "engine/routine/Routine.h"

namespace engine {
class Camera;
class CameraBrain;
class VirtualCamera;
}  // namespace engine

// Which virtual camera the rendering camera follows: the player's own, or another one for a
// moment that needs a different view (a wardrobe, the selfie). Exactly one known camera is live.
class CamController : public QLSingletonDestroy<CamController> {
public:
    static constexpr float DefaultBlendTime = 0.5f;

    // Blends the rendering camera between virtual cameras.
    engine::Ref<engine::CameraBrain> brain;
    engine::Ref<engine::VirtualCamera> playerCam;
    // The first-person rendering camera.
    engine::Ref<engine::Camera> fpvCam;

    // Makes vCam the live camera, blending to it ease-in-out over blendTime seconds.
    void SetVCamActive(engine::VirtualCamera* vCam, float blendTime);
    // Makes vCam live with the brain's blend as it is, and calls cb changeTime seconds later.
    void SetVCamActiveWithCallback(engine::VirtualCamera* vCam, std::function<void()> cb, float changeTime);
    void SetActivePlayerVCam();
    void SetActivePlayerVCamWithCallBack(std::function<void()> cb, float changeTime);
    void SetFPVCamActive(bool active);
    // Every virtual camera activated so far, the player's first.
    const std::vector<engine::Ref<engine::VirtualCamera>>& KnownCameras() const { return _vCams; }

    void OnStart() override;
    static void Describe(engine::Fields<CamController>& f);

private:
    void Activate(engine::VirtualCamera* vCam);
    bool Knows(const engine::VirtualCamera* vCam) const;
    static engine::Routine CallAfter(std::function<void()> cb, float changeTime);

    std::vector<engine::Ref<engine::VirtualCamera>> _vCams;
};
