/*
 * Supplies what drawn components share: a material that can be copied per renderer, value
 * overrides, bounds, visibility and sorting. The copy is remembered together with the shared
 * material it came from, and both GetMaterial and DrawnMaterial compare the two before using it.
 * Enabling and disabling put the renderer into the render system's set and take it out again.
 */
#include "engine/render/Renderer.h"

#include "engine/content/Fields.h"
#include "engine/core/Hash.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Renderer::Describe(Fields<Renderer>& f) {
    f("materials", &Renderer::sharedMaterials)("sortingLayer", &Renderer::sortingLayer);
    f("sortingOrder", &Renderer::sortingOrder);
}

void Renderer::SetSharedMaterial(Material* material) {
    if (sharedMaterials.empty()) {
        sharedMaterials.push_back(material);
    } else {
        sharedMaterials[0] = material;
    }
    instance_.reset();
    instanceOf_ = nullptr;
}

Material* Renderer::GetMaterial() {
    Material* shared = SharedMaterial();
    if (!shared) return nullptr;
    // The copy is also remade when sharedMaterials[0] was assigned directly, without
    // SetSharedMaterial. Remaking destroys the old copy and its changes, so a returned pointer
    // must not be kept across a change of shared material.
    if (!instance_ || instanceOf_ != shared) {
        instance_ = shared->Copy();
        instanceOf_ = shared;
    }
    return instance_.get();
}

const Material* Renderer::DrawnMaterial() const {
    const Material* shared = SharedMaterial();
    return (instance_ && instanceOf_ == shared) ? instance_.get() : shared;
}

void Renderer::SetValue(std::string_view name, const Vec4& value) {
    const int32_t id = HashName(name);
    // Setting a name again overwrites its entry, so values_ holds one entry per hash.
    for (auto& v : values_) {
        if (v.id == id) {
            v.value = value;
            return;
        }
    }
    values_.push_back({id, value});
}

bool Renderer::TryGetValue(std::string_view name, Vec4& out) const {
    const int32_t id = HashName(name);
    for (const auto& v : values_) {
        if (v.id == id) {
            out = v.value;
            return true;
        }
    }
    return false;
}

bool Renderer::TryGetValue(std::string_view name, float& out) const {
    Vec4 v;
    if (!TryGetValue(name, v)) return false;
    // The float overload of SetValue stores its number in x.
    out = v.x;
    return true;
}

Bounds Renderer::WorldBounds() const { return LocalBounds().Transformed(GetTransform().LocalToWorld()); }

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled()) return false;
    const Bounds world = WorldBounds();
    for (const Camera* cam : Camera::AllCameras()) {
        if (cam->SeesLayer(Object().layer) && cam->IsVisible(world)) return true;
    }
    return false;
}

Vec4 Renderer::Tint() const {
    const Material* m = DrawnMaterial();
    return m ? Vec4(m->color.r, m->color.g, m->color.b, m->color.a) : Vec4(1);
}

void Renderer::OnEnable() { RenderSystem::Get().renderers.Add(this); }

void Renderer::OnDisable() {
    // Find may give null where OnEnable's Get gives a reference; with no render system there is no
    // set to leave.
    if (auto* sys = RenderSystem::Find()) sys->renderers.Remove(this);
}

int Renderer::SortingLayerOrder() const {
    const int order = SortingLayers::Order(sortingLayer);
    // SetNames keeps "Default" in the list, so the fallback is never -1.
    return order >= 0 ? order : SortingLayers::Order("Default");
}

bool Renderer::CombinedBounds(const SceneObject& root, Bounds& out) {
    bool any = false;
    for (const Renderer* r : root.GetComponentsInChildren<Renderer>()) {
        if (!r->Enabled()) continue;
        const Bounds b = r->WorldBounds();
        if (!any) {
            // The first box replaces whatever the caller passed in, which would otherwise be
            // enclosed too; with no enabled renderer, out stays untouched.
            out = b;
            any = true;
        } else {
            out.Encapsulate(b);
        }
    }
    return any;
}

}  // namespace engine
