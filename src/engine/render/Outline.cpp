/*
 * Keeps a list of references to the renderers found under the object, which
 * RenderSystem::AddOutlines asks for through Renderers() for each draw list. Enabling fills the
 * list and joins the render system's set; disabling only leaves the set.
 */
#include "engine/render/Outline.h"

#include "engine/content/Fields.h"
#include "engine/render/Particles.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Outline::Describe(Fields<Outline>& f) {
    f("profile", &Outline::profile)("color", &Outline::color)("width", &Outline::width);
    f.Method("RefreshRenderers", &Outline::RefreshRenderers);
}

std::vector<Renderer*> Outline::Renderers() const {
    std::vector<Renderer*> out;
    for (const auto& r : renderers_) {
        // A renderer whose reference no longer resolves is skipped, so callers get no null
        // pointers.
        if (Renderer* live = r.Get()) out.push_back(live);
    }
    return out;
}

void Outline::RefreshRenderers() {
    renderers_.clear();
    // Effects have no outline of their own.
    for (Renderer* r : Object().GetComponentsInChildren<Renderer>()) {
        if (!dynamic_cast<Particles*>(r)) renderers_.emplace_back(r);
    }
}

void Outline::OnEnable() {
    RefreshRenderers();
    RenderSystem::Get().outlines.Add(this);
}

void Outline::OnDisable() {
    // Find rather than Get, so disabling never creates a render system.
    if (auto* sys = RenderSystem::Find()) sys->outlines.Remove(this);
}

ENGINE_REGISTER(Outline);

}  // namespace engine
