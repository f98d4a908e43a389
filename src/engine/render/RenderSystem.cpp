/*
 * Turns the registered scene components into one draw list per camera and hands it to the
 * back-end. AfterUpdate steps the particles; Render then updates brains and trails before it draws
 * the cameras. For each camera BuildDrawList picks the lights first, because the light masks and
 * the shadow light refer to positions in that list, then sorts the renderers into opaque,
 * transparent, caster and unlit groups. Shadows and outlines come last, since they read the
 * finished groups. The scratch list and the candidate vectors are shared between cameras, so lists
 * are built one at a time.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Time.h"
#include "engine/math/Frustum.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/Outline.h"
#include "engine/render/Particles.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailView.h"

namespace engine {

namespace {

Vec4 ToVec(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// A light kept to an area shines a little past its faces (Light::kAreaEdge).
Bounds Widened(const Bounds& area) { return Bounds(area.center, area.Size() + Vec3(2 * Light::kAreaEdge)); }
bool Reaches(const Bounds& area, const Bounds& item) { return Widened(area).Intersects(item); }

}  // namespace

RenderSystem& RenderSystem::Get() { return Runtime::Current().GetOrCreateSystem<RenderSystem>(kOrder); }

// Gives null when there is no runtime or no render system yet, so components can leave its sets
// during shutdown without creating it again.
RenderSystem* RenderSystem::Find() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->FindSystem<RenderSystem>() : nullptr;
}

RenderSystem::RenderSystem() : backend_(std::make_unique<NullRenderBackend>()) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    // Null brings back the null back-end, so backend_ can be used without a check.
    backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

void RenderSystem::AfterUpdate() {
    particles.ForEach([](Particles& p) {
        const float dt = p.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        // A speed of zero freezes the effect, as Simulate ignores steps that are not positive.
        p.Simulate(dt * p.simulationSpeed);
    });
}

void RenderSystem::Render() {
    // Brains and trails are brought up to date before the first camera, so every list of the frame
    // is built from the same state.
    brains.ForEach(
        [](CameraBrain& b) { b.UpdateBrain(b.ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime()); });
    const double now = Time::GameTime();
    trails.ForEach([now](TrailView& t) { t.Sample(now); });
    backend_->BeginFrame();
    for (Camera* cam : Camera::AllCameras()) DrawCamera(*cam);
}

void RenderSystem::DrawCamera(const Camera& camera) {
    // A back-end that wants no lists spares the whole build: culling, light choice and sorting.
    if (!backend_->WantsDrawLists()) return;
    BuildDrawList(camera, scratch_);
    backend_->Draw(scratch_);
    // Holds no mesh or renderer until the next camera.
    scratch_.Clear();
}

void RenderSystem::BuildDrawList(const Camera& camera, DrawList& out) {
    out.Clear();
    const Transform& eye = camera.GetTransform();
    out.camera = &camera;
    out.cameraId = camera.Id();
    out.target = camera.targetTexture;
    out.rect = camera.PixelRect();
    out.background = skybox ? skybox->color : camera.backgroundColor;
    out.view = camera.ViewMatrix();
    out.projection = camera.ProjectionMatrix();
    out.viewProjection = out.projection * out.view;
    out.eye = eye.Position();
    out.forward = eye.Forward();
    // The same test as Camera::IsVisible, with the planes worked out once for every renderer.
    const Frustum view(out.viewProjection);
    // Must come before the masks below: bit i of a mask stands for out.lights[i], so the list may
    // not be reordered afterwards.
    ChooseLights(camera, view, out);

    // Which lights reach each layer.
    uint32_t layerLights[32] = {};
    for (int layer = 0; layer < 32; ++layer) {
        for (size_t i = 0; i < out.lights.size(); ++i) {
            // If light 2's culling mask includes layer 5, bit 2 of layerLights[5] is set. The mask
            // has 32 bits, so a light limit above that would need a wider type.
            if ((out.lights[i].cullingMask >> layer) & 1u) layerLights[layer] |= 1u << i;
        }
    }

    renderers.ForEach([&](Renderer& r) {
        if (!r.IsActiveAndEnabled()) return;
        const int layer = r.Object().layer;
        if (!camera.SeesLayer(layer)) return;
        DrawItem item;
        item.renderer = &r;
        item.world = r.GetTransform().LocalToWorld();
        item.material = r.DrawnMaterial();
        if (item.material) {
            item.color = ToVec(item.material->color);
            item.emission = Vec3(item.material->emission.r, item.material->emission.g, item.material->emission.b);
            if (!item.material->texture.empty()) {
                item.texture = Texture::Find(item.material->texture);
                item.textureST = Vec4(item.material->textureOffset, item.material->textureScale);
            }
        }
        item.layer = layer;
        // A renderer that fills no item may add unlit geometry when its bounds are in view; it
        // takes no part in lighting, shadows or sorting.
        if (!r.FillDrawItem(item)) {
            if (view.Intersects(r.WorldBounds())) r.AddUnlitGeometry(camera, out.unlit);
            return;
        }
        if (!item.mesh || item.mesh->triangles.empty() || item.mesh->vertices.empty()) return;
        // Scaled flat to nothing: no face to draw and no normal to light it by.
        if (std::fabs(glm::determinant(glm::mat3(item.world))) < 1e-12f) return;
        // The bounds must be set before the lamp test, the view test and the distance, which all
        // read them.
        item.bounds = r.WorldBounds();
        item.lightMask = layerLights[layer];
        // A lamp whose range misses the item's box gives it nothing: left out, it costs no shading.
        for (size_t i = 0; i < out.lights.size(); ++i) {
            const DrawList::LightItem& l = out.lights[i];
            if (l.type == LightType::Directional || !((item.lightMask >> i) & 1u)) continue;
            // The point of the box closest to the lamp. For a lamp at x = 5 beside a box from 0 to
            // 2, it is 2 and the gap is 3, so a range of 3 or less drops the lamp.
            const Vec3 nearest = glm::clamp(l.position, item.bounds.Min(), item.bounds.Max());
            const Vec3 apart = nearest - l.position;
            if (glm::dot(apart, apart) >= l.range * l.range || (l.bounded && !Reaches(l.area, item.bounds))) {
                item.lightMask &= ~(1u << i);
            }
        }
        const bool opaque = item.color.w >= 0.999f;
        // Comes before the view test, because an object out of view can still throw its shadow
        // into it. The item is copied, as it may also be moved into the opaque list below.
        if (opaque && out.shadowLight >= 0 && ((item.lightMask >> out.shadowLight) & 1u)) out.casters.push_back(item);
        if (!view.Intersects(item.bounds)) return;
        // An orthographic view has no single eye point that sight lines meet in, so depth along
        // the view direction gives the order there.
        item.distance = camera.orthographic ? glm::dot(item.bounds.center - out.eye, out.forward)
                                            : glm::distance(item.bounds.center, out.eye);
        if (opaque) {
            out.opaque.push_back(std::move(item));
            return;
        }
        item.sortingLayer = r.SortingLayerOrder();
        item.sortingOrder = r.sortingOrder;
        out.transparent.push_back(std::move(item));
    });
    // Near solids first, so the depth test spares the shading of what they hide.
    std::stable_sort(out.opaque.begin(), out.opaque.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.distance < b.distance; });
    // Sorting layer decides first, then order within the layer, then distance with the farthest
    // first, so nearer surfaces blend over those behind them. Full ties keep the order they were
    // gathered in.
    std::stable_sort(out.transparent.begin(), out.transparent.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.distance > b.distance;
    });
    // With nothing solid in view there is nothing for a shadow to fall on.
    if (out.opaque.empty()) out.casters.clear();
    // ShadowMatrix reads the first caster, so it must not be called with an empty list. Casters
    // exist only when a shadow light was chosen.
    if (!out.casters.empty()) out.shadowMatrix = ShadowMatrix(out);
    AddOutlines(out);
}

// Fills out.lights with the strongest lights this camera can use, up to kMaxLights. Candidates are
// scored in two groups, directional lights by brightness and the others by brightness and
// distance, and the directional group is placed first.
void RenderSystem::ChooseLights(const Camera& camera, const Frustum& view, DrawList& out) {
    suns_.clear();
    lamps_.clear();
    lights.ForEach([&](Light& l) {
        if (!l.IsActiveAndEnabled() || (l.cullingMask & camera.cullingMask) == 0) return;
        const float brightness = l.intensity * std::max({l.color.r, l.color.g, l.color.b});
        // A black light, or one with zero or negative intensity, would only take a place from
        // another.
        if (brightness <= 0) return;
        if (l.type == LightType::Directional) {
            suns_.push_back({&l, brightness});
            return;
        }
        const Vec3 at = l.GetTransform().Position();
        const float range = std::max(l.range, 1e-3f);
        // Tests a cube with sides of twice the range, which encloses the lamp's whole reach; a
        // spot light is tested the same way, whatever its direction.
        if (!view.Intersects(Bounds(at, Vec3(2 * range)))) return;
        if (l.HasArea() && !view.Intersects(Widened(l.Area()))) return;
        // A lamp keeps its full score while the eye is within its range. With brightness 2, range
        // 10 and the eye 13 away, the excess is 3 and the score 2 / (1 + 9) = 0.2.
        const float outside = std::max(0.0f, glm::distance(at, out.eye) - range);
        lamps_.push_back({&l, brightness / (1 + outside * outside)});
    });
    const auto brighter = [](const Candidate& a, const Candidate& b) { return a.score > b.score; };
    std::stable_sort(suns_.begin(), suns_.end(), brighter);
    std::stable_sort(lamps_.begin(), lamps_.end(), brighter);
    for (const auto* group : {&suns_, &lamps_}) {
        for (const Candidate& c : *group) {
            // Both groups are sorted, so the lights left out when the list is full are the weakest
            // lamps, or the weakest suns if those fill it alone.
            if (static_cast<int>(out.lights.size()) == DrawList::kMaxLights) return;
            const Light& l = *c.light;
            const Transform& t = l.GetTransform();
            DrawList::LightItem item;
            item.source = &l;
            item.type = l.type;
            item.position = t.Position();
            item.direction = glm::normalize(t.Forward());
            item.color = Vec3(l.color.r, l.color.g, l.color.b) * l.intensity;
            item.range = std::max(l.range, 1e-3f);
            // The cosine of half the full angle: 60 degrees gives cos 30, about 0.866. The clamp
            // to 179 keeps the half angle under 90 and the cosine above zero.
            item.spotCos = std::cos(glm::radians(std::clamp(l.spotAngle, 0.0f, 179.0f) * 0.5f));
            item.cullingMask = l.cullingMask;
            if (l.HasArea()) {
                item.bounded = true;
                item.area = l.Area();
            }
            // Only one light casts shadows: the brightest directional one with castShadows set, as
            // suns come in falling order. The index is taken before the push, so it is the place
            // the item gets.
            if (out.shadowLight < 0 && l.castShadows && l.type == LightType::Directional) {
                out.shadowLight = static_cast<int>(out.lights.size());
            }
            out.lights.push_back(item);
        }
    }
}

void RenderSystem::AddOutlines(DrawList& out) {
    highlights_.clear();
    outlines.ForEach([&](Outline& o) {
        if (!o.IsActiveAndEnabled()) return;
        const Highlight h{ToVec(o.DrawnColor()), o.DrawnWidth()};
        // The first outline to claim a renderer wins, since emplace leaves an existing entry as it
        // is.
        for (const Renderer* r : o.Renderers()) highlights_.emplace(r, h);
    });
    if (highlights_.empty()) return;
    // Goes through the lists already culled for this camera, so renderers out of view get no
    // outline, and neither does unlit geometry.
    for (const auto* items : {&out.opaque, &out.transparent}) {
        for (const DrawItem& item : *items) {
            auto it = highlights_.find(item.renderer);
            if (it != highlights_.end())
                out.outlines.push_back({item.mesh, item.world, it->second.color, it->second.width});
        }
    }
}

// Builds the matrix from world space to the shadow light's clip space. Width and height are fitted
// to the casters near the view, for finer shadow detail, while depth spans all casters.
Mat4 RenderSystem::ShadowMatrix(const DrawList& list) {
    Bounds all = list.casters[0].bounds;
    for (const DrawItem& item : list.casters) all.Encapsulate(item.bounds);
    // Shadows cover what is near the view; beyond that region surfaces read as lit.
    const Vec3 focus = list.eye + list.forward * kShadowAhead;
    // Clips the casters' box to a cube around the focus. On an axis where they span -100 to 20,
    // with the focus at 0 and a reach of 50, -50 to 20 is kept.
    const Vec3 lo = glm::max(all.Min(), focus - Vec3(kShadowReach)),
               hi = glm::min(all.Max(), focus + Vec3(kShadowReach));
    // When no caster comes near the focus, the clipped box is inside out on some axis, and the
    // whole casters' box is used instead.
    const Bounds region = glm::all(glm::lessThan(lo, hi)) ? Bounds::FromMinMax(lo, hi) : all;

    const Vec3 dir = list.lights[static_cast<size_t>(list.shadowLight)].direction;
    // lookAt breaks down when up is parallel to the view direction, so a light pointing almost
    // straight up or down uses the forward axis.
    const Vec3 up = std::fabs(dir.y) > 0.99f ? kForward : kUp;
    // The eye is just one unit back from the centre. That distance does not matter in an
    // orthographic projection, as the near and far planes below are measured from this same view.
    const Mat4 view = glm::lookAt(region.center - dir, region.center, up);
    Vec3 rmin(1e30f), rmax(-1e30f), zmin(1e30f), zmax(-1e30f);
    for (int i = 0; i < 8; ++i) {
        // The three bits of i pick the corner: i = 5, binary 101, gives (1, -1, 1).
        const Vec3 sign((i & 1) ? 1 : -1, (i & 2) ? 1 : -1, (i & 4) ? 1 : -1);
        const Vec3 r = Vec3(view * Vec4(region.center + region.extents * sign, 1));
        // Depth uses the box of all casters, so one outside the near region but between it and the
        // light still throws its shadow there.
        const Vec3 a = Vec3(view * Vec4(all.center + all.extents * sign, 1));
        rmin = glm::min(rmin, r);
        rmax = glm::max(rmax, r);
        // Casters between z -30 and -10 in the light's view give planes at 9.5 and 30.5: the signs
        // flip, and half a unit at each end keeps faces on the limit from being cut off.
        zmin = glm::min(zmin, a);
        zmax = glm::max(zmax, a);
    }
    // The light looks down -z: everything between the nearest and farthest caster is kept.
    const Mat4 projection = glm::ortho(rmin.x, rmax.x, rmin.y, rmax.y, -zmax.z - 0.5f, -zmin.z + 0.5f);
    return projection * view;
}

}  // namespace engine
