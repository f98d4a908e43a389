#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/gl/GlJointPalettes.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/window/GlTextureCache.h"

namespace engine {

class Mesh;
class RenderTarget;
class Window;
class WindowSystem;

// The forward renderer over OpenGL 3.3 core: it uploads and draws the draw lists the render system
// builds, and decides nothing about what is seen. Lists with a render target draw into an
// off-screen framebuffer at once (so a read-back right after Camera::Render sees the picture);
// lists for the screen are kept and drawn in the window's scene layer, after the window has
// cleared the frame and before the UI layers. A list draws as: its shadow casters into the depth
// map, opaque meshes lit by its lights, see-through meshes in the list's order, the unlit
// geometry, and last the outlines (through the stencil buffer).
class GlRenderBackend : public RenderBackend {
public:
    // The window layer the scene is drawn at; UI layers go above it.
    static constexpr int kSceneLayer = 0;
    static constexpr int kShadowMapSize = 1024;
    // The light every surface gets, linear: from the sky (faces up), from the ground (faces down),
    // blended by the normal's height; and the share of the brightest directional light thrown
    // back by the floor and the walls it lights (see GlShaders.h).
    static const Vec3 kSkyAmbient;
    static const Vec3 kGroundAmbient;
    static constexpr float kBounce = 0.3f;

    // Makes the back-end (shaders compiled on the window's current context), puts it behind the
    // runtime's render system and adds the scene layer to the window. Null with the reason in
    // `error` when a shader does not build.
    static GlRenderBackend* Install(WindowSystem& windows, std::string& error);

    ~GlRenderBackend() override;
    const char* Name() const override { return "opengl"; }
    void Draw(const DrawList& list) override;
    Image ReadPixels(const RenderTarget& target) override;

    // Draws this frame's screen cameras into the window's back buffer.
    void DrawScreen(Window& window);

    // What the last frame drew, for tests and the stats line.
    struct Counts {
        int cameras = 0;
        int meshes = 0;
        int lines = 0;
        int particles = 0;
        int outlines = 0;
        bool shadows = false;
        int64_t triangles = 0;  // of the lit and see-through meshes
    };
    const Counts& LastCounts() const { return counts_; }

    // Draws every mesh in its flat colour, with no light, texture or shadow: what the scene's
    // geometry alone costs the GL, for measuring the look against its floor. Off by default.
    void SetFlatFragments(bool on) { flatFragments_ = on; }

private:
    struct GpuMesh {
        std::weak_ptr<const Mesh> source;
        unsigned vao = 0, vbo = 0, ebo = 0;
        int indexCount = 0;
        Vec3 centre{0};
        // Joints of a skinned mesh's palette (0: rigid).
        int joints = 0;
        // Whether it carries vertex colours (attribute 5).
        bool colored = false;
    };
    struct Framebuffer {
        Ref<const RenderTarget> target;
        unsigned fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;
        bool drawn = false;
    };
    // One list's drawing into the framebuffer bound now.
    struct Pass;

    GlRenderBackend() = default;
    bool Build(std::string& error);
    void Render(const DrawList& list, bool clearColor, bool stencil);
    void DrawShadowMap(Pass& pass);
    void DrawMeshes(Pass& pass, const std::vector<DrawItem>& items, bool transparent);
    // The lit program for a number of directional lights and of lamps (point and spot lights),
    // with or without the shadow map's look-up, built the first time it is asked for; null when
    // it does not build.
    struct LitProgram;
    LitProgram* Lit(int suns, int lamps, bool shadowed);
    // The flat program of SetFlatFragments, built the first time it is asked for.
    LitProgram* FlatLit();
    // Counts the pass's lights whose bits are set in the mask: directional lights, then lamps.
    static void CountLights(const Pass& pass, uint32_t mask, int& suns, int& lamps);
    // Readies the program for the pass (its uniforms for the whole list) once a pass, and gives it
    // the lights whose bits are set in the mask, packed in order.
    void UseLit(LitProgram& lit, const Pass& pass, uint32_t mask);
    void DrawUnlit(Pass& pass);
    void DrawOutlines(Pass& pass);
    const GpuMesh* Upload(const std::shared_ptr<const Mesh>& mesh);
    // Sets the program's skinning switch and binds the item's palette to texture unit 2.
    void BindPalette(GlProgram& program, const DrawItem& item, const GpuMesh& mesh);
    Framebuffer* FramebufferFor(const RenderTarget& target);
    void Prune();
    void ResetState();

    GlProgram depth_, unlit_, outline_;
    // The lit programs by their light counts: each runs its lights' loops a fixed number of times,
    // unrolled by the compiler, which on a software rasteriser costs a fraction of a loop bound by
    // a uniform over a packed array.
    struct LitProgram {
        GlProgram program;
        int suns = 0, lamps = 0;
        bool shadowed = false;
        bool failed = false;
        int64_t pass = -1;    // the pass it was last readied for
        int64_t mask = -1;    // the lights it was last given in that pass
    };
    std::unique_ptr<LitProgram> lit_[2][DrawList::kMaxLights + 1][DrawList::kMaxLights + 1];
    std::unique_ptr<LitProgram> flat_;
    bool flatFragments_ = false;
    int64_t passSerial_ = 0;
    std::string litError_;
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    // Surfaces' pictures are sRGB, read back linear by the shader.
    GlTextureCache textures_{GlTextureCache::Encoding::Srgb};
    GlJointPalettes palettes_;
    std::unordered_map<uint64_t, Framebuffer> targets_;
    // This frame's screen lists are the first queued_; the rest keep their storage.
    std::vector<DrawList> screenQueue_;
    size_t queued_ = 0;
    int64_t queueFrame_ = -1;
    unsigned shadowFbo_ = 0, shadowMap_ = 0;
    unsigned streamVao_ = 0, streamVbo_ = 0;
    Counts counts_;
    int64_t countsFrame_ = -1;
    int windowStencil_ = -1;  // unknown until the first screen frame
    bool stencilWarned_ = false;
    bool errorWarned_ = false;
};

}  // namespace engine
