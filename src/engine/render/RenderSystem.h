#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/runtime/ActiveSet.h"
#include "engine/runtime/Runtime.h"

namespace engine {

class Camera;
class CameraBrain;
class Frustum;
class Light;
class Material;
class Outline;
class Particles;
class Renderer;
class TrailView;
class VirtualCamera;

// The scene's visual state per frame: particles move after OnUpdate; after OnLateUpdate the
// camera brains place their cameras, trails take their points, and for every enabled camera in
// depth order a draw list is built from the enabled renderers and lights and handed to the
// back-end.
//
// Building a camera's list: renderers on layers the camera does not see are left out; the rest
// are culled by their world bounds against the view (opaque ones the shadow light reaches are
// kept as shadow casters even when out of view). Lights: every directional light is kept first
// (brightest first), then the point and spot lights that matter most fill the list up to
// DrawList::kMaxLights. A point or spot light matters by its brightness (intensity times its
// brightest colour channel) over 1 + d², d being how far the camera is outside the light's range
// (0 inside it); a light whose range lies wholly out of view, or whose culling mask shares no
// layer with the camera's, lights nothing seen and is dropped. Ties keep the order the lights
// were enabled in.
class RenderSystem : public RuntimeSystem {
public:
    static constexpr int kOrder = 300;
    // How far the shadowed region reaches round the point a little ahead of the camera.
    static constexpr float kShadowReach = 30;
    static constexpr float kShadowAhead = 20;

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

    // What the camera would draw now, into `out` (emptied first).
    void BuildDrawList(const Camera& camera, DrawList& out);
    // Builds the camera's list and has the back-end draw it (nothing, for a back-end that wants
    // no lists).
    void DrawCamera(const Camera& camera);

    ActiveSet<Camera> cameras;
    ActiveSet<VirtualCamera> virtualCameras;
    ActiveSet<CameraBrain> brains;
    ActiveSet<Renderer> renderers;
    ActiveSet<Light> lights;
    ActiveSet<Outline> outlines;
    ActiveSet<Particles> particles;
    ActiveSet<TrailView> trails;
    // The scene's sky, or null: while set, every camera clears to its colour instead of its own
    // background. Content keeps the material alive.
    Material* skybox = nullptr;
    // Increases with each virtual camera enabled; the newest wins among equal priorities.
    uint64_t NextActivation() { return ++activations_; }

private:
    struct Candidate {
        const Light* light;
        float score;
    };
    struct Highlight {
        Vec4 color;
        float width;
    };
    void ChooseLights(const Camera& camera, const Frustum& view, DrawList& out);
    void AddOutlines(DrawList& out);
    static Mat4 ShadowMatrix(const DrawList& list);

    std::unique_ptr<RenderBackend> backend_;
    uint64_t activations_ = 0;
    // Kept between frames so building a list does not allocate once the scene has settled.
    DrawList scratch_;
    std::vector<Candidate> suns_, lamps_;
    std::unordered_map<const Renderer*, Highlight> highlights_;
};

}  // namespace engine
