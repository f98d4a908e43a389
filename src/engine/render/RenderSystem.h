#pragma once
#include <memory>

#include "engine/render/RenderBackend.h"
#include "engine/runtime/ActiveSet.h"
#include "engine/runtime/Runtime.h"

namespace engine {

class Camera;
class CameraBrain;
class Particles;
class TrailView;
class VirtualCamera;

// The scene's visual state per frame: particles move after OnUpdate; after OnLateUpdate the
// camera brains place their cameras, trails take their points, and every enabled camera is
// drawn by the back-end in depth order.
class RenderSystem : public RuntimeSystem {
public:
    static constexpr int kOrder = 300;
    static RenderSystem& Get();
    static RenderSystem* Find();

    RenderSystem();
    ~RenderSystem() override;

    RenderBackend& Backend() { return *backend_; }
    NullRenderBackend* Null() { return dynamic_cast<NullRenderBackend*>(backend_.get()); }
    // Puts in another back-end (null: the null back-end).
    void SetBackend(std::unique_ptr<RenderBackend> backend);

    void AfterUpdate() override;
    void Render() override;


    ActiveSet<Camera> cameras;
    ActiveSet<VirtualCamera> virtualCameras;
    ActiveSet<CameraBrain> brains;
    ActiveSet<Particles> particles;
    ActiveSet<TrailView> trails;
    // Increases with each virtual camera enabled; the newest wins among equal priorities.
    uint64_t NextActivation() { return ++activations_; }

private:
    std::unique_ptr<RenderBackend> backend_;
    uint64_t activations_ = 0;
};

}  // namespace engine
