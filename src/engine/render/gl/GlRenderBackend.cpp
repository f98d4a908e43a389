/*
 * Draws the cameras' draw lists with OpenGL. Draw renders a list with a target at once and queues
 * the others; DrawScreen, run by a window layer, renders this frame's queue and then frees GL
 * objects whose owners are gone. Render takes one list through shadow map, opaque meshes,
 * transparent meshes, unlit geometry and outlines, with a Pass carrying the packed lights between
 * the steps. Meshes, framebuffers and lit programs are made on first use and cached. The drawing
 * steps share GL's global state, so each sets what it needs and ResetState ends the list.
 */
#include "engine/render/gl/GlRenderBackend.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/runtime/Screen.h"
#include "engine/window/Window.h"
#include "engine/window/WindowSystem.h"

namespace engine {

namespace {

static_assert(glsl::kMaxLights == DrawList::kMaxLights, "the lit shader takes every light a list can hold");

// An sRGB colour (as materials are authored) in linear light.
float ToLinear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
Vec3 ToLinear(const Vec3& c) { return {ToLinear(c.x), ToLinear(c.y), ToLinear(c.z)}; }

using UnlitVertex = UnlitGeometry::Vertex;

// Whether the window's own framebuffer (bound now) has stencil bits.
bool WindowHasStencil() {
    GLint type = GL_NONE;
    // GL_STENCIL names the window framebuffer's buffer; a framebuffer object would have to be
    // asked for GL_STENCIL_ATTACHMENT.
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE,
                                          &type);
    if (type == GL_NONE) return false;  // asking for its size would be an error
    GLint bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE,
                                          &bits);
    return bits > 0;
}

}  // namespace

// Linear light from the sky above and the ground below, so no side is black: a cool sky and a
// warm floor, as light comes into a room through its windows and off its floor.
const Vec3 GlRenderBackend::kSkyAmbient{0.30f, 0.31f, 0.34f};
const Vec3 GlRenderBackend::kGroundAmbient{0.20f, 0.18f, 0.16f};

// The list's lights packed as the lit shader takes them (see GlShaders.h).
struct GlRenderBackend::Pass {
    // Not owned: the list must outlive the pass.
    const DrawList* list = nullptr;
    bool stencil = true;
    // Set by DrawShadowMap once the map holds this list's casters; it decides whether DrawMeshes
    // picks shadowed programs.
    bool shadowed = false;
    int lightCount = 0;
    // The last component tells the kind: 0 is directional and the rest is a direction, 1 is a
    // point light and 2 a spot, with the rest a position.
    Vec4 position[glsl::kMaxLights];
    // The colour, then one over the range squared: a range of 5 gives 0.04.
    Vec4 color[glsl::kMaxLights];
    // The direction, then the cosine that bounds the spot's cone, or -2 for a light without one.
    Vec4 spot[glsl::kMaxLights];
    // The box a light is kept to: its corners (as far as floats go when it has none).
    Vec4 areaMin[glsl::kMaxLights];
    // The fourth component of areaMin carries one over the width of the spot's rim; here it is 0.
    Vec4 areaMax[glsl::kMaxLights];
    // The bounce of the brightest directional light: its colour and the way it comes from.
    Vec3 bounceColor{0};
    Vec3 bounceDirection{0, -1, 0};

    Pass(const DrawList& l, bool withStencil) : list(&l), stencil(withStencil) {
        // Directional lights come first, the brightest first. Its light comes back off the floor
        // (from below) and off the walls it lights, which lie the way it shines.
        if (!l.lights.empty() && l.lights.front().type == LightType::Directional) {
            const Vec3 d = l.lights.front().direction;
            const Vec3 flat(d.x, 0, d.z);
            const float along = glm::length(flat);
            // A light shining along (0.6, -0.8, 0) flattens to (1, 0, 0), and adding the downward
            // part gives about (0.78, -0.62, 0). One shining straight down has no flat part to
            // divide by, so the bounce comes from directly below.
            bounceDirection = glm::normalize((along > 1e-4f ? flat / along : Vec3(0)) + Vec3(0, -0.8f, 0));
            bounceColor = l.lights.front().color * kBounce;
        }
        for (const DrawList::LightItem& light : l.lights) {
            if (lightCount == glsl::kMaxLights) break;
            // The slot is also the light's index in the list and its bit in an item's light mask.
            // CountLights and UseLit depend on the three agreeing, so lights must not be skipped
            // or reordered here.
            const int i = lightCount++;
            switch (light.type) {
                case LightType::Directional:
                    position[i] = Vec4(light.direction, 0);
                    break;
                case LightType::Point:
                    position[i] = Vec4(light.position, 1);
                    break;
                case LightType::Spot:
                    position[i] = Vec4(light.position, 2);
                    break;
            }
            // A lamp of no range lights nothing.
            color[i] = Vec4(light.color, light.range > 0 ? 1.0f / (light.range * light.range) : 1e30f);
            const bool spotted = light.type == LightType::Spot;
            spot[i] = Vec4(light.direction, spotted ? light.spotCos : -2.0f);
            // The spot's soft rim spans a fifth of the way from its half angle to its axis; a point
            // light's cosine of -2 with a rim of 1 leaves every way lit.
            const float rim = spotted ? 0.2f * (1.0f - light.spotCos) : 1.0f;
            constexpr float kEverywhere = 1e30f;
            // A spot cosine of 0.8 gives a rim of 0.04 and so a factor of 25. The floor of 1e-6
            // keeps a cosine of 1 from dividing by zero.
            areaMin[i] = Vec4(light.bounded ? light.area.Min() : Vec3(-kEverywhere), 1.0f / std::max(rim, 1e-6f));
            areaMax[i] = Vec4(light.bounded ? light.area.Max() : Vec3(kEverywhere), 0);
        }
    }
};

// Makes the back-end, gives it to the render system and hooks it into the window's drawing. On
// failure it returns null with the reason in error.
GlRenderBackend* GlRenderBackend::Install(WindowSystem& windows, std::string& error) {
    Window* window = windows.GetWindow();
    if (!window) {
        error = "there is no window to draw into";
        return nullptr;
    }
    std::unique_ptr<GlRenderBackend> backend(new GlRenderBackend());
    // Built before it is handed over, so a shader failure leaves the render system's present
    // back-end in place.
    if (!backend->Build(error)) return nullptr;
    // Taken before the move empties the unique_ptr. The render system owns the back-end from then
    // on, so the returned pointer is good only while it keeps this one.
    GlRenderBackend* raw = backend.get();
    RenderSystem::Get().SetBackend(std::move(backend));
    // Gives the screen its size now, rather than at the first DrawScreen.
    Screen::SetResolution(window->Width(), window->Height(), Screen::FullScreen());
    // The layer finds the back-end each frame, so replacing it leaves nothing dangling.
    windows.AddLayer(kSceneLayer, [](Window& w) {
        RenderSystem* sys = RenderSystem::Find();
        if (auto* gl = sys ? dynamic_cast<GlRenderBackend*>(&sys->Backend()) : nullptr) gl->DrawScreen(w);
    });
    return raw;
}

bool GlRenderBackend::Build(std::string& error) {
    // The usual programs are built now, so a shader that does not build says so at once: the sun
    // with up to three lamps, shadowed or not.
    if (!Lit(1, 3, false) || !Lit(1, 3, true)) {
        // Lit reports failure only as null; the driver's reason is left in litError_.
        error = litError_;
        return false;
    }
    if (!depth_.Build("depth", {glsl::kDepthVertexInputs, glsl::kSkinning, glsl::kDepthVertexMain},
                      {glsl::kDepthFragment}, error))
        return false;
    if (!unlit_.Build("unlit", {glsl::kUnlitVertex}, {glsl::kUnlitFragment}, error)) return false;
    if (!outline_.Build("outline", {glsl::kOutlineVertex}, {glsl::kOutlineFragment}, error)) return false;

    glGenVertexArrays(1, &streamVao_);
    glGenBuffers(1, &streamVbo_);
    glBindVertexArray(streamVao_);
    // glVertexAttribPointer records the buffer bound at the time of the call, so this must come
    // before the attributes below. DrawUnlit later replaces the buffer's contents, which leaves
    // this layout valid.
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
        for (auto& kind : lit_) {
            for (auto& row : kind) {
                for (auto& lit : row) {
                    if (lit) lit->program.Abandon();
                }
            }
        }
        depth_.Abandon();
        unlit_.Abandon();
        outline_.Abandon();
        textures_.Abandon();
        palettes_.Abandon();
        return;
    }
    // Programs and joint palettes delete their own GL objects in their destructors. The names kept
    // in plain structs and members have to be deleted by hand.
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
    // GL ignores the name 0, so this also holds for a back-end whose Build stopped before these
    // were made.
    glDeleteVertexArrays(1, &streamVao_);
    glDeleteBuffers(1, &streamVbo_);
}

void GlRenderBackend::Draw(const DrawList& list) {
    const int64_t frame = Runtime::Current().FramesRun();
    // The first list of a frame starts the counts afresh; later lists of that frame add to them.
    if (countsFrame_ != frame) {
        counts_ = {};
        countsFrame_ = frame;
    }
    if (list.target) {
        Framebuffer* fb = FramebufferFor(*list.target);
        if (!fb) return;
        // The caller may have another framebuffer bound, which is put back after the target is
        // drawn.
        GLint previous = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
        glBindFramebuffer(GL_FRAMEBUFFER, fb->fbo);
        // A target has a single list per call, so its colour is cleared, and FramebufferFor gives
        // it a stencil buffer.
        Render(list, true, true);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
        // Until this is set, ReadPixels does not read the framebuffer.
        fb->drawn = true;
        return;
    }
    // Lists still queued from a frame whose DrawScreen did not run are dropped here, so they do
    // not mix with the new frame's.
    if (queueFrame_ != frame) {
        queued_ = 0;
        queueFrame_ = frame;
    }
    // queued_ counts the slots in use and screenQueue_ only grows, so slots are reused from frame
    // to frame. The list is copied because it is drawn later, in DrawScreen.
    if (queued_ == screenQueue_.size()) screenQueue_.emplace_back();
    screenQueue_[queued_++] = list;
}

void GlRenderBackend::DrawScreen(Window& window) {
    // Follows a resized window by comparing sizes each time it draws.
    if (Screen::Width() != window.Width() || Screen::Height() != window.Height()) {
        Screen::SetResolution(window.Width(), window.Height(), Screen::FullScreen());
    }
    const int64_t frame = Runtime::Current().FramesRun();
    // A queue left from another frame is not drawn, only emptied below.
    if (queueFrame_ == frame) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // Asked once and remembered: negative means not yet known. The window's framebuffer has to
        // be bound first, since the query looks at whatever is bound.
        if (windowStencil_ < 0) windowStencil_ = WindowHasStencil() ? 1 : 0;
        const bool stencil = windowStencil_ == 1;
        for (size_t i = 0; i < queued_; ++i) {
            // Later cameras draw over the earlier ones, as a first-person view over the world.
            Render(screenQueue_[i], i == 0, stencil);
        }
    }
    // Emptied before Prune, because a mesh still shared by a list would not count as expired.
    for (size_t i = 0; i < queued_; ++i) screenQueue_[i].Clear();
    queued_ = 0;
    // Render leaves the viewport at the last camera's rectangle; whatever draws into the window
    // next gets the full size.
    glViewport(0, 0, window.Width(), window.Height());
    Prune();
    textures_.Prune();
    palettes_.Prune();
    // Said once, and cleared so a later read-back of the frame does not fail on it.
    if (const GLenum e = glGetError(); e != GL_NO_ERROR) {
        if (!errorWarned_) Log::Warning("OpenGL error " + std::to_string(e) + " while drawing the scene");
        errorWarned_ = true;
        // GL can hold several error flags and gives one per call, so they are read until none is
        // left.
        while (glGetError() != GL_NO_ERROR) {
        }
    }
}

Image GlRenderBackend::ReadPixels(const RenderTarget& target) {
    // A target that was not drawn yet, or whose size changed since its framebuffer was made, gets
    // a fresh image of its present size with no GL read.
    auto it = targets_.find(target.Id());
    if (it == targets_.end() || !it->second.drawn || it->second.width != target.width ||
        it->second.height != target.height) {
        return Image(target.width, target.height);
    }
    Image image(target.width, target.height);
    GLint previous = 0;
    // Only the read binding is changed and restored; drawing can go on into the framebuffer that
    // was bound.
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, it->second.fbo);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL's rows run bottom to top, as an Image's do.
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    return image;
}

void GlRenderBackend::Render(const DrawList& list, bool clearColor, bool stencil) {
    const GLint x = static_cast<GLint>(std::lround(list.rect.x)), y = static_cast<GLint>(std::lround(list.rect.y));
    const GLsizei w = static_cast<GLsizei>(std::lround(list.rect.z)),
                  h = static_cast<GLsizei>(std::lround(list.rect.w));
    // A rectangle that rounds to nothing is skipped before the camera is counted.
    if (w < 1 || h < 1) return;
    Pass pass(list, stencil);
    ++counts_.cameras;

    // DrawShadowMap binds a framebuffer of its own, so the surface this list belongs on is
    // remembered across it.
    GLint surface = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &surface);
    DrawShadowMap(pass);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(surface));

    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor. Without it, a camera covering part of
    // the surface would clear the whole of it.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    // Clears obey the write masks too, so a mask left off would leave old depth, colour or stencil
    // behind.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearDepth(1.0);
    glClearStencil(0);
    // Depth and stencil are cleared for each list, so a later camera is not hidden by what an
    // earlier one drew; colour is cleared only when asked.
    GLbitfield clear = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    if (clearColor) {
        const Color& bg = list.background;
        glClearColor(bg.r, bg.g, bg.b, bg.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    glClear(clear);

    // Opaque meshes fill the depth buffer first, so the blended steps after them are hidden where
    // they lie behind something solid. Outlines come last because they show over everything in the
    // list.
    DrawMeshes(pass, list.opaque, false);
    DrawMeshes(pass, list.transparent, true);
    DrawUnlit(pass);
    DrawOutlines(pass);
    ResetState();
}

void GlRenderBackend::DrawShadowMap(Pass& pass) {
    const DrawList& list = *pass.list;
    // Returning here leaves pass.shadowed false, and the meshes are then drawn with programs that
    // do not sample the map.
    if (list.shadowLight < 0 || list.casters.empty()) return;
    if (!shadowFbo_) {
        glGenTextures(1, &shadowMap_);
        glBindTexture(GL_TEXTURE_2D, shadowMap_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Makes a lookup return the result of comparing depths instead of the depth itself, and
        // lets the linear filter blend neighbouring results.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenFramebuffers(1, &shadowFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
        // The framebuffer has depth only, so drawing and reading colour are turned off.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    // A scissor left on would clip both the clear and the casters to a part of the map.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glDepthMask(GL_TRUE);
    glClearDepth(1.0);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Both sides of a surface cast, so the winding of mirrored or open meshes does not matter
    // here.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths slightly away from the light, so that a lit surface does not shadow
    // itself through rounding.
    glPolygonOffset(1.5f, 2.0f);
    depth_.Use();
    // Texture unit 2 is where BindPalette puts the joint matrices.
    depth_.Set("uJoints", 2);
    for (const DrawItem& item : list.casters) {
        const GpuMesh* mesh = Upload(item.mesh);
        if (!mesh) continue;
        depth_.Set("uMatrix", list.shadowMatrix * item.world);
        BindPalette(depth_, item, *mesh);
        glBindVertexArray(mesh->vao);
        glDrawElements(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Set only after the casters are drawn, since DrawMeshes takes it to mean that the map and its
    // matrix can be used.
    pass.shadowed = true;
    counts_.shadows = true;
}

namespace {

// Builds a lit program from its switches; false with the reason in `error` (and the log).
bool BuildLit(GlProgram& program, int suns, int lamps, bool shadowed, bool flat, std::string& error) {
    // The switches travel as their own source part behind the version part, because GLSL wants the
    // version line ahead of other code. The vertex stage needs only SHADOWED; the fragment stage
    // gets the light counts and FLAT as well.
    const std::string shadow = std::string("#define SHADOWED ") + (shadowed ? "1" : "0") + "\n";
    const std::string counts = shadow + "#define SUNS " + std::to_string(suns) + "\n#define LAMPS " +
                               std::to_string(lamps) + "\n#define FLAT " + (flat ? "1" : "0") + "\n";
    // Used in error messages: one sun and three lamps with shadows is "lit 1+3 shadowed".
    const std::string name = flat ? std::string("flat")
                                  : "lit " + std::to_string(suns) + "+" + std::to_string(lamps) + (shadowed ? " shadowed" : "");
    if (program.Build(name.c_str(),
                      {glsl::kLitVersion, shadow.c_str(), glsl::kLitVertexInputs, glsl::kSkinning, glsl::kLitVertexMain},
                      {glsl::kLitVersion, counts.c_str(), glsl::kLitFragment}, error))
        return true;
    Log::Error("[GlRenderBackend] " + error);
    return false;
}

}  // namespace

// Finds the program for an exact number of light slots, building it on first request. Null means
// it could not be built.
GlRenderBackend::LitProgram* GlRenderBackend::Lit(int suns, int lamps, bool shadowed) {
    std::unique_ptr<LitProgram>& slot = lit_[shadowed ? 1 : 0][suns][lamps];
    if (!slot) {
        slot = std::make_unique<LitProgram>();
        slot->suns = suns;
        slot->lamps = lamps;
        slot->shadowed = shadowed;
        // A failed program stays in its slot, so it is compiled and logged once and later requests
        // get null at once.
        slot->failed = !BuildLit(slot->program, suns, lamps, shadowed, false, litError_);
    }
    return slot->failed ? nullptr : slot.get();
}

// The counterpart of Lit for flat fragments: a single program without shadows, with slots for one
// sun and three lamps. A failed build is remembered here too.
GlRenderBackend::LitProgram* GlRenderBackend::FlatLit() {
    if (!flat_) {
        flat_ = std::make_unique<LitProgram>();
        flat_->suns = 1;
        flat_->lamps = 3;
        flat_->failed = !BuildLit(flat_->program, 1, 3, false, true, litError_);
    }
    return flat_->failed ? nullptr : flat_.get();
}

// Splits the lights in an item's mask into directional ones and lamps, a lamp being a point or a
// spot. With a sun, a point light and a spot in the list, the mask 101 in binary gives one sun and
// one lamp. Bits past the packed lights are ignored.
void GlRenderBackend::CountLights(const Pass& pass, uint32_t mask, int& suns, int& lamps) {
    suns = lamps = 0;
    for (int i = 0; i < pass.lightCount; ++i) {
        if (((mask >> i) & 1u) == 0) continue;
        if (pass.list->lights[i].type == LightType::Directional) {
            ++suns;
        } else {
            ++lamps;
        }
    }
}

// Makes the program current and sends only what has changed: the view's uniforms once per
// DrawMeshes call, and the lights whenever the mask differs from the one sent last.
void GlRenderBackend::UseLit(LitProgram& lit, const Pass& pass, uint32_t mask) {
    GlProgram& p = lit.program;
    p.Use();
    if (lit.pass != passSerial_) {
        const DrawList& list = *pass.list;
        lit.pass = passSerial_;
        // No mask equals -1 once widened to 64 bits, so the lights are sent again below.
        lit.mask = -1;
        p.Set("uViewProjection", list.viewProjection);
        p.Set("uSkyAmbient", kSkyAmbient);
        p.Set("uGroundAmbient", kGroundAmbient);
        p.Set("uBounceColor", pass.bounceColor);
        p.Set("uBounceDirection", pass.bounceDirection);
        p.Set("uInverseAreaEdge", 1.0f / Light::kAreaEdge);
        if (lit.shadowed) {
            p.Set("uShadowMatrix", list.shadowMatrix);
            p.Set("uShadowMap", 0);
        }
        // Unit 0 holds the shadow map, 1 the item's picture and 2 the joints. DrawMeshes and
        // BindPalette bind to these same units.
        p.Set("uTexture", 1);
        p.Set("uJoints", 2);
    }
    if (lit.mask == static_cast<int64_t>(mask)) return;
    lit.mask = mask;
    // Directional lights from slot 0, lamps after the program's directional slots; slots the item
    // has no light for hold a black one.
    Vec4 position[glsl::kMaxLights], color[glsl::kMaxLights], spot[glsl::kMaxLights];
    Vec4 areaMin[glsl::kMaxLights], areaMax[glsl::kMaxLights];
    for (int k = 0; k < glsl::kMaxLights; ++k) {
        position[k] = Vec4(0, k < lit.suns ? -1 : 0, 0, 0);
        color[k] = Vec4(0, 0, 0, 1);
        // A cosine of -2 means no cone, as in Pass.
        spot[k] = Vec4(0, 0, 1, -2);
        areaMin[k] = Vec4(0);
        areaMax[k] = Vec4(0);
    }
    const int count = lit.suns + lit.lamps;
    // In a program for one sun and three lamps, an item reached by lights 0 (the sun), 2 and 3
    // puts them in slots 0, 1 and 2, and slot 3 stays black.
    int sun = 0, lamp = lit.suns;
    int shadow = -1;
    for (int i = 0; i < pass.lightCount; ++i) {
        if (((mask >> i) & 1u) == 0) continue;
        int& slot = pass.list->lights[i].type == LightType::Directional ? sun : lamp;
        // The shader needs the slot, which can differ from the light's index in the list. It stays
        // -1 when the shadow light does not reach the item.
        if (pass.shadowed && i == pass.list->shadowLight) shadow = slot;
        position[slot] = pass.position[i];
        color[slot] = pass.color[i];
        spot[slot] = pass.spot[i];
        areaMin[slot] = pass.areaMin[i];
        areaMax[slot] = pass.areaMax[i];
        ++slot;
    }
    p.SetArray("uLightPosition", position, count);
    p.SetArray("uLightColor", color, count);
    p.SetArray("uLightSpot", spot, count);
    p.SetArray("uLightAreaMin", areaMin, count);
    p.SetArray("uLightAreaMax", areaMax, count);
    if (lit.shadowed) p.Set("uShadowLight", shadow);
    // The bounce is the first light's, and reaches what that light reaches.
    p.Set("uBounce", (mask & 1u) ? 1 : 0);
}

void GlRenderBackend::DrawMeshes(Pass& pass, const std::vector<DrawItem>& items, bool transparent) {
    if (items.empty()) return;
    // A new number makes each program send its view uniforms again on its first use in this call.
    ++passSerial_;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    if (transparent) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // See-through meshes are tested against depth but do not write it, so one does not cut out
        // another drawn after it.
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    // Each item gets only the lights that reach it, packed from the first slot.
    LitProgram* current = nullptr;
    for (const DrawItem& item : items) {
        const GpuMesh* mesh = Upload(item.mesh);
        if (!mesh) continue;
        int suns = 0, lamps = 0;
        CountLights(pass, item.lightMask, suns, lamps);
        // The sun with up to three lamps shares one program, black lights in the slots an item
        // lacks: each program the software driver compiles for its states costs megabytes that
        // would keep coming as the player walks into rooms lit by other numbers of lamps.
        LitProgram* lit = flatFragments_               ? FlatLit()
                          : suns <= 1 && lamps <= 3 ? Lit(1, 3, pass.shadowed)
                                                    : Lit(suns, lamps, pass.shadowed);
        // An item whose program failed to build is left out, and the rest are still drawn.
        if (!lit) continue;
        // The first test is needed even when the masks match: the program may still hold a mask
        // from an earlier call, with another view's uniforms.
        if (lit != current || lit->mask != static_cast<int64_t>(item.lightMask)) UseLit(*lit, pass, item.lightMask);
        current = lit;
        GlProgram& p = lit->program;
        const glm::mat3 linear(item.world);
        p.Set("uModel", item.world);
        // Normals need the inverse transpose to stay perpendicular under uneven scale: stretching
        // x by 2 halves a normal's x.
        p.Set("uNormalMatrix", glm::inverseTranspose(linear));
        // Alpha is coverage and not light, so it is passed on unconverted.
        p.Set("uColor", Vec4(ToLinear(Vec3(item.color)), item.color.w));
        p.Set("uEmission", ToLinear(item.emission));
        const unsigned texture = item.texture ? textures_.Get(*item.texture) : 0;
        p.Set("uTextured", texture ? 1 : 0);
        p.Set("uTextureST", item.textureST);
        if (texture) {
            // The active unit goes back to 0 straight after, since code that binds without
            // choosing a unit works on that one.
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, texture);
            glActiveTexture(GL_TEXTURE0);
        }
        BindPalette(p, item, *mesh);
        // Without colours of its own a mesh is unoccluded.
        if (!mesh->colored) glVertexAttrib4f(5, 1, 1, 1, 1);
        // Front faces wind clockwise on screen; a mirroring scale turns that round.
        glFrontFace(glm::determinant(linear) < 0 ? GL_CCW : GL_CW);
        glBindVertexArray(mesh->vao);
        glDrawElements(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr);
        ++counts_.meshes;
        counts_.triangles += mesh->indexCount / 3;
    }
    // Back to GL's default winding, as the loop leaves whatever the last item needed.
    glFrontFace(GL_CCW);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void GlRenderBackend::DrawUnlit(Pass& pass) {
    const UnlitGeometry& unlit = pass.list->unlit;
    // Counted before the early return; the header keeps these as separate counts beside the
    // vertices.
    counts_.lines += unlit.Ribbons();
    counts_.particles += unlit.Discs();
    const std::vector<UnlitVertex>& vertices = unlit.Vertices();
    if (vertices.empty()) return;
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    // Replaces the whole store for each list, so the buffer fits however many vertices there are.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UnlitVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    unlit_.Use();
    unlit_.Set("uViewProjection", pass.list->viewProjection);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Hidden by solid things through the depth test, but leaving no depth of their own.
    glDepthMask(GL_FALSE);
    // A strip may show either winding to the camera, depending on which way it runs.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void GlRenderBackend::DrawOutlines(Pass& pass) {
    const DrawList& list = *pass.list;
    if (list.outlines.empty()) return;
    if (!pass.stencil) {
        // The flag keeps this to one warning for the back-end, though the call comes with each
        // list.
        if (!stencilWarned_) Log::Warning("the window has no stencil buffer: outlines are not drawn");
        stencilWarned_ = true;
        return;
    }
    // Mark where the highlighted objects are, then draw their widened hulls everywhere else; the
    // outline shows on top of whatever is in front.
    glEnable(GL_STENCIL_TEST);
    // Without the depth test, parts hidden behind other things are marked and outlined as well.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    // This first round writes the stencil and nothing else.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilMask(0xFF);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    depth_.Use();
    // Uniforms stay with their program, so a skinned caster in the shadow map would have left this
    // at 1.
    depth_.Set("uSkinned", 0);
    for (const DrawList::OutlineItem& o : list.outlines) {
        const GpuMesh* mesh = Upload(o.mesh);
        if (!mesh) continue;
        depth_.Set("uMatrix", list.viewProjection * o.world);
        glBindVertexArray(mesh->vao);
        glDrawElements(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Draws only where no highlighted object was marked. Since the marking round covers the whole
    // list first, one object's hull does not paint over another highlighted object.
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    outline_.Use();
    outline_.Set("uViewport", Vec2(list.rect.z, list.rect.w));
    for (const DrawList::OutlineItem& o : list.outlines) {
        const GpuMesh* mesh = Upload(o.mesh);
        if (!mesh) continue;
        outline_.Set("uMatrix", list.viewProjection * o.world);
        outline_.Set("uCentre", mesh->centre);
        outline_.Set("uWidth", o.width);
        outline_.Set("uColor", o.color);
        glBindVertexArray(mesh->vao);
        glDrawElements(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr);
        ++counts_.outlines;
    }
}

void GlRenderBackend::BindPalette(GlProgram& program, const DrawItem& item, const GpuMesh& mesh) {
    // A palette that does not cover the mesh's joints would read past its end: drawn rigid.
    const bool skin = mesh.joints > 0 && static_cast<int>(item.joints.size()) >= mesh.joints && item.renderer;
    // Sent for rigid items too, because the value from the previous item would otherwise still
    // hold.
    program.Set("uSkinned", skin ? 1 : 0);
    if (!skin) return;
    // Unit 2 matches uJoints; unit 0 is made active again for the code that follows.
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_BUFFER, palettes_.Upload(*item.renderer, item.joints));
    glActiveTexture(GL_TEXTURE0);
}

// Returns the mesh's GL buffers, making them on first use, or null for a mesh that cannot be
// drawn. The buffers are filled once and not compared with the mesh again.
const GlRenderBackend::GpuMesh* GlRenderBackend::Upload(const std::shared_ptr<const Mesh>& mesh) {
    if (!mesh) return nullptr;
    // The key is the mesh's address, which the allocator may give to another mesh later, so the
    // weak pointer in the entry confirms that it is the same one.
    auto it = meshes_.find(mesh.get());
    if (it != meshes_.end()) {
        // A mesh that could not be uploaded stays here without buffers, so it is reported once.
        if (it->second.source.lock() == mesh) return it->second.vao ? &it->second : nullptr;
        // Another mesh now lives where a freed one was.
        glDeleteVertexArrays(1, &it->second.vao);
        glDeleteBuffers(1, &it->second.vbo);
        glDeleteBuffers(1, &it->second.ebo);
        meshes_.erase(it);
    }
    const size_t count = mesh->vertices.size();
    // An index past the vertices would make the GPU read outside the buffer. The check runs at
    // upload, so drawing does not pay for it.
    for (uint32_t index : mesh->triangles) {
        if (index >= count) {
            Log::Warning("mesh '" + mesh->name + "' has a triangle corner past its vertices; it is not drawn");
            // Its vertex array stays 0, which later calls read as not drawable.
            GpuMesh rejected;
            rejected.source = mesh;
            meshes_.emplace(mesh.get(), rejected);
            return nullptr;
        }
    }
    // Positions, normals and uvs; skinned meshes add their joints and weights, coloured ones
    // their colours.
    const bool skinned = mesh->Skinned() && mesh->weights.size() == count;
    const bool colored = mesh->colors.size() == count;
    // Floats per vertex: 8 for position, normal and uv, 16 with joints and weights, 12 with
    // colours only and 20 with both.
    const int width = 8 + (skinned ? 8 : 0) + (colored ? 4 : 0);
    std::vector<float> data;
    data.reserve(count * width);
    for (size_t i = 0; i < count; ++i) {
        const Vec3 p = mesh->vertices[i];
        // Missing normals point up and missing uvs are zero, so the layout stays the same for
        // meshes without them.
        const Vec3 n = i < mesh->normals.size() ? mesh->normals[i] : kUp;
        const Vec2 uv = i < mesh->uvs.size() ? mesh->uvs[i] : Vec2(0);
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
        if (skinned) {
            const auto j = mesh->joints[i];
            const Vec4 w = mesh->weights[i];
            // Joint numbers go in as floats so that one float buffer holds the whole vertex; small
            // whole numbers are exact in a float.
            data.insert(data.end(), {float(j.x), float(j.y), float(j.z), float(j.w), w.x, w.y, w.z, w.w});
        }
        if (colored) {
            const Vec4 c = mesh->colors[i];
            data.insert(data.end(), {c.x, c.y, c.z, c.w});
        }
    }
    GpuMesh gpu;
    gpu.colored = colored;
    // BindPalette compares this with the matrices an item brings and draws it rigid when there are
    // too few.
    gpu.joints = skinned ? static_cast<int>(mesh->bindposes.size()) : 0;
    gpu.source = mesh;
    gpu.indexCount = static_cast<int>(mesh->triangles.size());
    gpu.centre = mesh->GetBounds().center;
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ebo);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    // The index buffer's binding is stored in the vertex array, so it has to be made while that is
    // bound and must not be undone before the vertex array is released.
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
    if (colored) {
        glEnableVertexAttribArray(5);
        glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>((skinned ? 16 : 8) * sizeof(float)));
    }
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return &meshes_.emplace(mesh.get(), gpu).first->second;
}

// Finds the framebuffer for a render target, making it on first use and again when the target's
// size changes. Null, after a warning, when GL cannot draw into that combination.
GlRenderBackend::Framebuffer* GlRenderBackend::FramebufferFor(const RenderTarget& target) {
    Framebuffer& fb = targets_[target.Id()];
    if (fb.fbo && fb.width == target.width && fb.height == target.height) return &fb;
    if (fb.fbo) {
        glDeleteFramebuffers(1, &fb.fbo);
        glDeleteRenderbuffers(1, &fb.color);
        glDeleteRenderbuffers(1, &fb.depth);
    }
    // Also clears the drawn mark, so ReadPixels waits for the new size to be drawn.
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
    // Depth and stencil share one buffer, which lets DrawOutlines work in targets.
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
        // The entry goes along with its deleted names, so ReadPixels cannot find them.
        targets_.erase(target.Id());
        return nullptr;
    }
    return &fb;
}

// Frees the buffers of meshes and render targets that no longer exist. It runs at the end of
// DrawScreen, with the window's context in use.
void GlRenderBackend::Prune() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (!it->second.source.expired()) {
            ++it;
            continue;
        }
        // A rejected mesh has zeros here, which GL ignores.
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

// Turns off what the drawing steps turned on, so whatever draws next does not inherit it. The
// masks are opened again because a closed one would also block a later clear.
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
