#include "engine/render/gl/GlRenderBackend.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/math/Bounds.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineView.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshView.h"
#include "engine/render/Outline.h"
#include "engine/render/Particles.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SkinnedMeshView.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailView.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/window/Window.h"
#include "engine/window/WindowSystem.h"

namespace engine {

namespace {

using glsl::kMaxLights;

// Light from the sky above and the ground below, so unlit sides are not black.
const Vec3 kSkyAmbient{0.32f, 0.32f, 0.32f};
const Vec3 kGroundAmbient{0.18f, 0.18f, 0.18f};
// How far the shadowed region reaches round the point a little ahead of the camera.
constexpr float kShadowReach = 30;
constexpr float kShadowAhead = 20;
// Particles drift away from their emitter at this speed (units a second), as discs this big.
constexpr float kParticleDrift = 1.0f;
constexpr float kParticleSize = 0.15f;

struct UnlitVertex {
    Vec3 position;
    Vec4 color;
    Vec2 corner;
};

struct RibbonPoint {
    Vec3 position;
    float width;
    Vec4 color;
};

Vec4 ToVec(const Color& c) { return {c.r, c.g, c.b, c.a}; }

Vec4 Tint(const Renderer& r) {
    const Material* m = r.DrawnMaterial();
    return m ? ToVec(m->color) : Vec4(1);
}

uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// A direction in the upper half of the unit sphere, the same for the same seed.
Vec3 HemisphereDirection(uint64_t seed) {
    const uint64_t h = Mix(seed);
    const float u = static_cast<float>(h & 0xFFFFFF) / 16777216.0f;
    const float y = static_cast<float>((h >> 24) & 0xFFFFFF) / 16777216.0f;
    const float r = std::sqrt(std::max(0.0f, 1 - y * y));
    const float a = glm::two_pi<float>() * u;
    return {r * std::cos(a), y, r * std::sin(a)};
}

// A flat strip through the points that turns to face the camera.
void AddRibbon(std::vector<UnlitVertex>& out, const std::vector<RibbonPoint>& points, const Camera& camera) {
    const size_t n = points.size();
    if (n < 2) return;
    const Transform& eye = camera.GetTransform();
    std::vector<Vec3> sides(n);
    Vec3 last = eye.Up();
    for (size_t i = 0; i < n; ++i) {
        const Vec3 along = points[std::min(i + 1, n - 1)].position - points[i > 0 ? i - 1 : 0].position;
        const Vec3 toEye = camera.orthographic ? -eye.Forward() : eye.Position() - points[i].position;
        const Vec3 side = glm::cross(along, toEye);
        const float length = glm::length(side);
        if (length > 1e-6f) last = side / length;
        sides[i] = last;
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        const RibbonPoint& a = points[i];
        const RibbonPoint& b = points[i + 1];
        const Vec3 a0 = a.position - sides[i] * (a.width * 0.5f), a1 = a.position + sides[i] * (a.width * 0.5f);
        const Vec3 b0 = b.position - sides[i + 1] * (b.width * 0.5f), b1 = b.position + sides[i + 1] * (b.width * 0.5f);
        out.insert(out.end(), {{a0, a.color, {}}, {a1, a.color, {}}, {b1, b.color, {}}});
        out.insert(out.end(), {{a0, a.color, {}}, {b1, b.color, {}}, {b0, b.color, {}}});
    }
}

// Fractions of the way along the polyline at each point (by length; by count when it has none).
std::vector<float> Fractions(const std::vector<Vec3>& points) {
    std::vector<float> out(points.size(), 0.0f);
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        total += glm::distance(points[i - 1], points[i]);
        out[i] = total;
    }
    for (size_t i = 0; i < points.size(); ++i) {
        if (total > 1e-6f) {
            out[i] /= total;
        } else {
            out[i] = points.size() > 1 ? static_cast<float>(i) / static_cast<float>(points.size() - 1) : 0.0f;
        }
    }
    return out;
}

// Whether the window's own framebuffer (bound now) has stencil bits.
bool WindowHasStencil() {
    GLint type = GL_NONE;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE,
                                          &type);
    if (type == GL_NONE) return false;  // asking for its size would be an error
    GLint bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE,
                                          &bits);
    return bits > 0;
}

}  // namespace

struct GlRenderBackend::Item {
    const Renderer* renderer = nullptr;
    const GpuMesh* mesh = nullptr;
    Mat4 model{1};
    Vec4 color{1};
    Vec3 emission{0};
    // The material's texture (0: none) and its offset (xy) and scale (zw).
    unsigned texture = 0;
    Vec4 textureST{0, 0, 1, 1};
    // The joint-palette buffer texture of a skinned mesh (0: drawn rigidly by `model`).
    unsigned palette = 0;
    int layer = 0;
    float distance = 0;
};

struct GlRenderBackend::LightSet {
    int count = 0;
    Vec4 position[kMaxLights];
    Vec4 color[kMaxLights];
    Vec4 spot[kMaxLights];
    uint32_t cullingMask[kMaxLights] = {};
    int shadowLight = -1;

    int MaskFor(int layer) const {
        int mask = 0;
        for (int i = 0; i < count; ++i) {
            if (layer >= 0 && layer < 32 && ((cullingMask[i] >> layer) & 1u)) mask |= 1 << i;
        }
        return mask;
    }
};

struct GlRenderBackend::Pass {
    const Camera* camera = nullptr;
    Vec4 rect{0};
    Mat4 viewProjection{1};
    Vec3 eye{0};
    bool stencil = true;
    std::vector<Item> opaque, transparent, casters;
    std::vector<const Renderer*> unlit;
    LightSet lights;
    Mat4 shadowMatrix{1};
    bool shadowed = false;
};

GlRenderBackend* GlRenderBackend::Install(WindowSystem& windows, std::string& error) {
    Window* window = windows.GetWindow();
    if (!window) {
        error = "there is no window to draw into";
        return nullptr;
    }
    std::unique_ptr<GlRenderBackend> backend(new GlRenderBackend());
    if (!backend->Build(error)) return nullptr;
    GlRenderBackend* raw = backend.get();
    RenderSystem::Get().SetBackend(std::move(backend));
    Screen::SetResolution(window->Width(), window->Height(), Screen::FullScreen());
    // The layer finds the back-end each frame, so replacing it leaves nothing dangling.
    windows.AddLayer(kSceneLayer, [](Window& w) {
        RenderSystem* sys = RenderSystem::Find();
        if (auto* gl = sys ? dynamic_cast<GlRenderBackend*>(&sys->Backend()) : nullptr) gl->DrawScreen(w);
    });
    return raw;
}

bool GlRenderBackend::Build(std::string& error) {
    if (!lit_.Build("lit", glsl::kLitVertex, glsl::kLitFragment, error)) return false;
    if (!depth_.Build("depth", glsl::kDepthVertex, glsl::kDepthFragment, error)) return false;
    if (!unlit_.Build("unlit", glsl::kUnlitVertex, glsl::kUnlitFragment, error)) return false;
    if (!outline_.Build("outline", glsl::kOutlineVertex, glsl::kOutlineFragment, error)) return false;

    glGenVertexArrays(1, &streamVao_);
    glGenBuffers(1, &streamVbo_);
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    const auto stride = static_cast<GLsizei>(sizeof(UnlitVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UnlitVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UnlitVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UnlitVertex, corner)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return true;
}

GlRenderBackend::~GlRenderBackend() {
    // The window may have gone first, taking its context and everything in it.
    if (!SDL_GL_GetCurrentContext()) {
        lit_.Abandon();
        depth_.Abandon();
        unlit_.Abandon();
        outline_.Abandon();
        textures_.Abandon();
        palettes_.Abandon();
        return;
    }
    for (auto& [key, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
    }
    for (auto& [key, fb] : targets_) {
        glDeleteFramebuffers(1, &fb.fbo);
        glDeleteRenderbuffers(1, &fb.color);
        glDeleteRenderbuffers(1, &fb.depth);
    }
    if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
    if (shadowMap_) glDeleteTextures(1, &shadowMap_);
    glDeleteVertexArrays(1, &streamVao_);
    glDeleteBuffers(1, &streamVbo_);
}

void GlRenderBackend::Draw(const Camera& camera) {
    const int64_t frame = Runtime::Current().FramesRun();
    if (countsFrame_ != frame) {
        counts_ = {};
        countsFrame_ = frame;
    }
    if (camera.targetTexture) {
        Framebuffer* fb = FramebufferFor(*camera.targetTexture);
        if (!fb) return;
        GLint previous = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
        glBindFramebuffer(GL_FRAMEBUFFER, fb->fbo);
        Render(camera, true, true);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
        fb->drawn = true;
        return;
    }
    if (queueFrame_ != frame) {
        screenQueue_.clear();
        queueFrame_ = frame;
    }
    screenQueue_.emplace_back(&camera);
}

void GlRenderBackend::DrawScreen(Window& window) {
    if (Screen::Width() != window.Width() || Screen::Height() != window.Height()) {
        Screen::SetResolution(window.Width(), window.Height(), Screen::FullScreen());
    }
    const int64_t frame = Runtime::Current().FramesRun();
    if (queueFrame_ == frame) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (windowStencil_ < 0) windowStencil_ = WindowHasStencil() ? 1 : 0;
        const bool stencil = windowStencil_ == 1;
        bool first = true;
        for (const auto& ref : screenQueue_) {
            const Camera* camera = ref.Get();
            if (!camera) continue;
            // Later cameras draw over the earlier ones, as a first-person view over the world.
            Render(*camera, first, stencil);
            first = false;
        }
    }
    screenQueue_.clear();
    glViewport(0, 0, window.Width(), window.Height());
    Prune();
    textures_.Prune();
    palettes_.Prune();
    // Said once, and cleared so a later read-back of the frame does not fail on it.
    if (const GLenum e = glGetError(); e != GL_NO_ERROR) {
        if (!errorWarned_) Log::Warning("OpenGL error " + std::to_string(e) + " while drawing the scene");
        errorWarned_ = true;
        while (glGetError() != GL_NO_ERROR) {
        }
    }
}

Image GlRenderBackend::ReadPixels(const RenderTarget& target) {
    auto it = targets_.find(target.Id());
    if (it == targets_.end() || !it->second.drawn || it->second.width != target.width ||
        it->second.height != target.height) {
        return Image(target.width, target.height);
    }
    Image image(target.width, target.height);
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, it->second.fbo);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL's rows run bottom to top, as an Image's do.
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    return image;
}

void GlRenderBackend::Render(const Camera& camera, bool clearColor, bool stencil) {
    Pass pass;
    pass.camera = &camera;
    pass.rect = camera.PixelRect();
    pass.stencil = stencil;
    const GLint x = static_cast<GLint>(std::lround(pass.rect.x)), y = static_cast<GLint>(std::lround(pass.rect.y));
    const GLsizei w = static_cast<GLsizei>(std::lround(pass.rect.z)),
                  h = static_cast<GLsizei>(std::lround(pass.rect.w));
    if (w < 1 || h < 1) return;
    pass.viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    pass.eye = camera.GetTransform().Position();
    Gather(pass);
    ++counts_.cameras;

    GLint surface = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &surface);
    DrawShadowMap(pass);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(surface));

    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearDepth(1.0);
    glClearStencil(0);
    GLbitfield clear = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    if (clearColor) {
        const Color& bg = camera.backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, bg.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    glClear(clear);

    DrawMeshes(pass, false);
    DrawMeshes(pass, true);
    DrawUnlit(pass);
    DrawOutlines(pass);
    ResetState();
}

void GlRenderBackend::Gather(Pass& pass) {
    const Camera& camera = *pass.camera;
    LightSet& lights = pass.lights;
    // Directional lights first, so the sun is never the one left out.
    std::vector<Light*> candidates;
    for (Light* l : FindAll<Light>()) {
        if (l->IsActiveAndEnabled() && l->intensity > 0) candidates.push_back(l);
    }
    std::stable_partition(candidates.begin(), candidates.end(),
                          [](const Light* l) { return l->type == LightType::Directional; });
    for (const Light* l : candidates) {
        if (lights.count == kMaxLights) break;
        const int i = lights.count++;
        const Transform& t = l->GetTransform();
        const Vec3 forward = glm::normalize(t.Forward());
        const Vec3 rgb = Vec3(l->color.r, l->color.g, l->color.b) * l->intensity;
        switch (l->type) {
            case LightType::Directional:
                lights.position[i] = Vec4(forward, 0);
                break;
            case LightType::Point:
                lights.position[i] = Vec4(t.Position(), 1);
                break;
            case LightType::Spot:
                lights.position[i] = Vec4(t.Position(), 2);
                break;
        }
        lights.color[i] = Vec4(rgb, std::max(l->range, 1e-3f));
        lights.spot[i] = Vec4(forward, std::cos(glm::radians(std::clamp(l->spotAngle, 0.0f, 179.0f) * 0.5f)));
        lights.cullingMask[i] = l->cullingMask;
        if (lights.shadowLight < 0 && l->castShadows && l->type == LightType::Directional) lights.shadowLight = i;
    }

    const Vec3 forward = camera.GetTransform().Forward();
    for (Renderer* r : FindAll<Renderer>()) {
        if (!r->IsActiveAndEnabled()) continue;
        const int layer = r->Object().layer;
        std::shared_ptr<const Mesh> mesh;
        if (const auto* view = dynamic_cast<const MeshView*>(r)) {
            if (const MeshFilter* filter = view->GetComponent<MeshFilter>()) mesh = filter->SharedMesh();
        } else if (const auto* skinned = dynamic_cast<const SkinnedMeshView*>(r)) {
            mesh = skinned->SharedMesh();
        } else {
            if (camera.SeesLayer(layer) && camera.IsVisible(r->WorldBounds())) pass.unlit.push_back(r);
            continue;
        }
        if (!mesh || mesh->triangles.empty() || mesh->vertices.empty()) continue;
        Item item;
        item.renderer = r;
        item.model = r->GetTransform().LocalToWorld();
        if (const auto* skinned = dynamic_cast<const SkinnedMeshView*>(r); skinned && skinned->CanSkin()) {
            // The joint matrices carry it into the world.
            item.model = Mat4(1);
            item.palette = palettes_.Upload(*skinned);
        }
        if (std::fabs(glm::determinant(glm::mat3(item.model))) < 1e-12f) continue;
        item.mesh = Upload(mesh);
        if (!item.mesh) continue;
        if (const Material* m = r->DrawnMaterial()) {
            item.color = ToVec(m->color);
            item.emission = Vec3(m->emission.r, m->emission.g, m->emission.b);
            if (!m->texture.empty()) {
                if (const Texture* tex = Texture::Find(m->texture)) item.texture = textures_.Get(*tex);
                item.textureST = Vec4(m->textureOffset, m->textureScale);
            }
        }
        item.layer = layer;
        if (!camera.SeesLayer(layer)) continue;
        // Off-screen objects still cast shadows into the view.
        const bool opaque = item.color.w >= 0.999f;
        if (opaque) pass.casters.push_back(item);
        const Bounds bounds = r->WorldBounds();
        if (!camera.IsVisible(bounds)) continue;
        item.distance =
            camera.orthographic ? glm::dot(bounds.center - pass.eye, forward) : glm::distance(bounds.center, pass.eye);
        (opaque ? pass.opaque : pass.transparent).push_back(item);
    }
    // See-through surfaces by sorting layer and order, then far to near.
    std::stable_sort(pass.transparent.begin(), pass.transparent.end(), [](const Item& a, const Item& b) {
        const int la = a.renderer->SortingLayerOrder(), lb = b.renderer->SortingLayerOrder();
        if (la != lb) return la < lb;
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.distance > b.distance;
    });
}

void GlRenderBackend::DrawShadowMap(Pass& pass) {
    const int light = pass.lights.shadowLight;
    if (light < 0 || pass.opaque.empty()) return;
    std::vector<const Item*> casters;
    for (const Item& item : pass.casters) {
        if ((pass.lights.MaskFor(item.layer) >> light) & 1) casters.push_back(&item);
    }
    if (casters.empty()) return;

    Bounds all = casters[0]->renderer->WorldBounds();
    for (const Item* item : casters) all.Encapsulate(item->renderer->WorldBounds());
    // Shadows cover what is near the view; beyond that region surfaces read as lit.
    const Vec3 focus = pass.eye + pass.camera->GetTransform().Forward() * kShadowAhead;
    const Vec3 lo = glm::max(all.Min(), focus - Vec3(kShadowReach)),
               hi = glm::min(all.Max(), focus + Vec3(kShadowReach));
    const Bounds region = glm::all(glm::lessThan(lo, hi)) ? Bounds::FromMinMax(lo, hi) : all;

    const Vec3 dir = Vec3(pass.lights.position[light]);
    const Vec3 up = std::fabs(dir.y) > 0.99f ? kForward : kUp;
    const Mat4 view = glm::lookAt(region.center - dir, region.center, up);
    Vec3 rmin(1e30f), rmax(-1e30f), zmin(1e30f), zmax(-1e30f);
    for (int i = 0; i < 8; ++i) {
        const Vec3 sign((i & 1) ? 1 : -1, (i & 2) ? 1 : -1, (i & 4) ? 1 : -1);
        const Vec3 r = Vec3(view * Vec4(region.center + region.extents * sign, 1));
        const Vec3 a = Vec3(view * Vec4(all.center + all.extents * sign, 1));
        rmin = glm::min(rmin, r);
        rmax = glm::max(rmax, r);
        zmin = glm::min(zmin, a);
        zmax = glm::max(zmax, a);
    }
    // The light looks down -z: everything between the nearest and farthest caster is kept.
    const Mat4 projection = glm::ortho(rmin.x, rmax.x, rmin.y, rmax.y, -zmax.z - 0.5f, -zmin.z + 0.5f);
    pass.shadowMatrix = projection * view;

    if (!shadowFbo_) {
        glGenTextures(1, &shadowMap_);
        glBindTexture(GL_TEXTURE_2D, shadowMap_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenFramebuffers(1, &shadowFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glDepthMask(GL_TRUE);
    glClearDepth(1.0);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    depth_.Use();
    depth_.Set("uJoints", 2);
    for (const Item* item : casters) {
        depth_.Set("uMatrix", pass.shadowMatrix * item->model);
        BindPalette(depth_, item->palette);
        glBindVertexArray(item->mesh->vao);
        glDrawElements(GL_TRIANGLES, item->mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    pass.shadowed = true;
    counts_.shadows = true;
}

void GlRenderBackend::DrawMeshes(Pass& pass, bool transparent) {
    const std::vector<Item>& items = transparent ? pass.transparent : pass.opaque;
    if (items.empty()) return;
    const LightSet& lights = pass.lights;
    lit_.Use();
    lit_.Set("uViewProjection", pass.viewProjection);
    lit_.Set("uSkyAmbient", kSkyAmbient);
    lit_.Set("uGroundAmbient", kGroundAmbient);
    lit_.Set("uLightCount", lights.count);
    lit_.SetArray("uLightPosition", lights.position, lights.count);
    lit_.SetArray("uLightColor", lights.color, lights.count);
    lit_.SetArray("uLightSpot", lights.spot, lights.count);
    lit_.Set("uShadowLight", pass.shadowed ? lights.shadowLight : -1);
    lit_.Set("uShadowMatrix", pass.shadowMatrix);
    lit_.Set("uShadowMap", 0);
    lit_.Set("uTexture", 1);
    lit_.Set("uJoints", 2);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    if (transparent) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    for (const Item& item : items) {
        const glm::mat3 linear(item.model);
        lit_.Set("uModel", item.model);
        lit_.Set("uNormalMatrix", glm::inverseTranspose(linear));
        lit_.Set("uColor", item.color);
        lit_.Set("uEmission", item.emission);
        lit_.Set("uLightMask", lights.MaskFor(item.layer));
        lit_.Set("uTextured", item.texture ? 1 : 0);
        lit_.Set("uTextureST", item.textureST);
        BindPalette(lit_, item.palette);
        if (item.texture) {
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, item.texture);
            glActiveTexture(GL_TEXTURE0);
        }
        // Front faces wind clockwise on screen; a mirroring scale turns that round.
        glFrontFace(glm::determinant(linear) < 0 ? GL_CCW : GL_CW);
        glBindVertexArray(item.mesh->vao);
        glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glFrontFace(GL_CCW);
    glBindTexture(GL_TEXTURE_2D, 0);
    counts_.meshes += static_cast<int>(items.size());
}

void GlRenderBackend::DrawUnlit(Pass& pass) {
    if (pass.unlit.empty()) return;
    const Camera& camera = *pass.camera;
    const Transform& eye = camera.GetTransform();
    std::vector<UnlitVertex> vertices;
    std::vector<RibbonPoint> ribbon;
    for (const Renderer* r : pass.unlit) {
        const Vec4 tint = Tint(*r);
        ribbon.clear();
        if (const auto* line = dynamic_cast<const LineView*>(r)) {
            std::vector<Vec3> points;
            for (int i = 0; i < line->PositionCount(); ++i) points.push_back(line->WorldPosition(i));
            if (line->loop && points.size() > 2) points.push_back(points.front());
            const std::vector<float> at = Fractions(points);
            for (size_t i = 0; i < points.size(); ++i) {
                const float f = at[i];
                ribbon.push_back({points[i], glm::mix(line->startWidth, line->endWidth, f),
                                  glm::mix(ToVec(line->startColor), ToVec(line->endColor), f) * tint});
            }
            AddRibbon(vertices, ribbon, camera);
            ++counts_.lines;
        } else if (const auto* trail = dynamic_cast<const TrailView*>(r)) {
            // Newest first: a trail's start is at the object.
            std::vector<Vec3> points{trail->GetTransform().Position()};
            for (int i = trail->PositionCount() - 1; i >= 0; --i) {
                const Vec3 p = trail->GetPosition(i);
                if (glm::distance(p, points.back()) > 1e-5f) points.push_back(p);
            }
            const std::vector<float> at = Fractions(points);
            for (size_t i = 0; i < points.size(); ++i) {
                const float f = at[i];
                ribbon.push_back({points[i], glm::mix(trail->startWidth, trail->endWidth, f),
                                  glm::mix(ToVec(trail->startColor), ToVec(trail->endColor), f) * tint});
            }
            AddRibbon(vertices, ribbon, camera);
            ++counts_.lines;
        } else if (const auto* fx = dynamic_cast<const Particles*>(r)) {
            const Transform& t = fx->GetTransform();
            const Vec3 scale = t.LossyScale();
            const float size = kParticleSize * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
            const Vec3 right = eye.Right() * size, up = eye.Up() * size;
            const float life = std::max(fx->startLifetime, 1e-3f);
            for (int i = 0; i < fx->ParticleCount(); ++i) {
                const float age = fx->ParticleAge(i);
                const Vec3 dir = HemisphereDirection(fx->ParticleSerial(i) ^ (fx->Id() << 32));
                const Vec3 p = t.Position() + t.Rotation() * dir * (age * kParticleDrift);
                const Vec4 c(Vec3(tint), tint.w * std::clamp(1 - age / life, 0.0f, 1.0f));
                const UnlitVertex a{p - right - up, c, {-1, -1}}, b{p + right - up, c, {1, -1}};
                const UnlitVertex d{p + right + up, c, {1, 1}}, e{p - right + up, c, {-1, 1}};
                vertices.insert(vertices.end(), {a, b, d, a, d, e});
            }
            counts_.particles += fx->ParticleCount();
        }
    }
    if (vertices.empty()) return;
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UnlitVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    unlit_.Use();
    unlit_.Set("uViewProjection", pass.viewProjection);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void GlRenderBackend::DrawOutlines(Pass& pass) {
    struct Hull {
        const GpuMesh* mesh;
        Mat4 matrix;
        Vec4 color;
        float width;
    };
    std::vector<Hull> hulls;
    const Camera& camera = *pass.camera;
    for (const Outline* outline : FindAll<Outline>()) {
        if (!outline->IsActiveAndEnabled()) continue;
        const Vec4 color = ToVec(outline->DrawnColor());
        const float width = outline->DrawnWidth();
        for (const Renderer* r : outline->Renderers()) {
            if (!r->IsActiveAndEnabled() || !camera.SeesLayer(r->Object().layer)) continue;
            // The renderer's mesh was uploaded when it was gathered, if it is drawn at all.
            // Skinned meshes have no rigid hull to widen.
            for (const Item& item : pass.opaque) {
                if (item.renderer == r && !item.palette) hulls.push_back({item.mesh, pass.viewProjection * item.model, color, width});
            }
            for (const Item& item : pass.transparent) {
                if (item.renderer == r && !item.palette) hulls.push_back({item.mesh, pass.viewProjection * item.model, color, width});
            }
        }
    }
    if (hulls.empty()) return;
    if (!pass.stencil) {
        if (!stencilWarned_) Log::Warning("the window has no stencil buffer: outlines are not drawn");
        stencilWarned_ = true;
        return;
    }
    // Mark where the highlighted objects are, then draw their widened hulls everywhere else; the
    // outline shows on top of whatever is in front.
    glEnable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilMask(0xFF);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    depth_.Use();
    depth_.Set("uSkinned", 0);
    for (const Hull& h : hulls) {
        depth_.Set("uMatrix", h.matrix);
        glBindVertexArray(h.mesh->vao);
        glDrawElements(GL_TRIANGLES, h.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    outline_.Use();
    outline_.Set("uViewport", Vec2(pass.rect.z, pass.rect.w));
    for (const Hull& h : hulls) {
        outline_.Set("uMatrix", h.matrix);
        outline_.Set("uCentre", h.mesh->centre);
        outline_.Set("uWidth", h.width);
        outline_.Set("uColor", h.color);
        glBindVertexArray(h.mesh->vao);
        glDrawElements(GL_TRIANGLES, h.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    }
    counts_.outlines += static_cast<int>(hulls.size());
}

void GlRenderBackend::BindPalette(GlProgram& program, unsigned palette) {
    program.Set("uSkinned", palette ? 1 : 0);
    if (!palette) return;
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_BUFFER, palette);
    glActiveTexture(GL_TEXTURE0);
}

const GlRenderBackend::GpuMesh* GlRenderBackend::Upload(const std::shared_ptr<const Mesh>& mesh) {
    auto it = meshes_.find(mesh.get());
    if (it != meshes_.end()) {
        if (it->second.source.lock() == mesh) return &it->second;
        // Another mesh now lives where a freed one was.
        glDeleteVertexArrays(1, &it->second.vao);
        glDeleteBuffers(1, &it->second.vbo);
        glDeleteBuffers(1, &it->second.ebo);
        meshes_.erase(it);
    }
    const size_t count = mesh->vertices.size();
    for (uint32_t index : mesh->triangles) {
        if (index >= count) {
            Log::Warning("mesh '" + mesh->name + "' has a triangle corner past its vertices; it is not drawn");
            return nullptr;
        }
    }
    // Skinned meshes carry their joints and weights after the position, normal and uv.
    const bool skinned = mesh->Skinned() && mesh->weights.size() == count;
    const int width = skinned ? 16 : 8;
    std::vector<float> data;
    data.reserve(count * width);
    for (size_t i = 0; i < count; ++i) {
        const Vec3 p = mesh->vertices[i];
        const Vec3 n = i < mesh->normals.size() ? mesh->normals[i] : kUp;
        const Vec2 uv = i < mesh->uvs.size() ? mesh->uvs[i] : Vec2(0);
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
        if (skinned) {
            const auto j = mesh->joints[i];
            const Vec4 w = mesh->weights[i];
            data.insert(data.end(), {float(j.x), float(j.y), float(j.z), float(j.w), w.x, w.y, w.z, w.w});
        }
    }
    GpuMesh gpu;
    gpu.source = mesh;
    gpu.indexCount = static_cast<int>(mesh->triangles.size());
    gpu.centre = mesh->GetBounds().center;
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ebo);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->triangles.size() * sizeof(uint32_t)),
                 mesh->triangles.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    const auto stride = static_cast<GLsizei>(width * sizeof(float));
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    if (skinned) {
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
        glEnableVertexAttribArray(4);
        glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12 * sizeof(float)));
    }
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return &meshes_.emplace(mesh.get(), gpu).first->second;
}

GlRenderBackend::Framebuffer* GlRenderBackend::FramebufferFor(const RenderTarget& target) {
    Framebuffer& fb = targets_[target.Id()];
    if (fb.fbo && fb.width == target.width && fb.height == target.height) return &fb;
    if (fb.fbo) {
        glDeleteFramebuffers(1, &fb.fbo);
        glDeleteRenderbuffers(1, &fb.color);
        glDeleteRenderbuffers(1, &fb.depth);
    }
    fb = {};
    fb.target = &target;
    fb.width = target.width;
    fb.height = target.height;
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glGenRenderbuffers(1, &fb.color);
    glBindRenderbuffer(GL_RENDERBUFFER, fb.color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, fb.width, fb.height);
    glGenRenderbuffers(1, &fb.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, fb.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, fb.width, fb.height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &fb.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fb.fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, fb.color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, fb.depth);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Warning("render target '" + target.path + "' of " + std::to_string(target.width) + "x" +
                     std::to_string(target.height) + " cannot be drawn into by this GL");
        glDeleteFramebuffers(1, &fb.fbo);
        glDeleteRenderbuffers(1, &fb.color);
        glDeleteRenderbuffers(1, &fb.depth);
        targets_.erase(target.Id());
        return nullptr;
    }
    return &fb;
}

void GlRenderBackend::Prune() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (!it->second.source.expired()) {
            ++it;
            continue;
        }
        glDeleteVertexArrays(1, &it->second.vao);
        glDeleteBuffers(1, &it->second.vbo);
        glDeleteBuffers(1, &it->second.ebo);
        it = meshes_.erase(it);
    }
    for (auto it = targets_.begin(); it != targets_.end();) {
        if (it->second.target) {
            ++it;
            continue;
        }
        glDeleteFramebuffers(1, &it->second.fbo);
        glDeleteRenderbuffers(1, &it->second.color);
        glDeleteRenderbuffers(1, &it->second.depth);
        it = targets_.erase(it);
    }
}

void GlRenderBackend::ResetState() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glFrontFace(GL_CCW);
    glUseProgram(0);
    glBindVertexArray(0);
}

}  // namespace engine
