/*
 * Gives one material to a whole list of renderers, and exposes both the list and the call by name
 * for scene content to use.
 */
#include "Scripts/Gameplay/Misc/Renderers.h"

#include "engine/content/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"

void Renderers::SetMaterial(engine::Material* material) {
    for (engine::Renderer* renderer : renderers) {
        if (renderer) renderer->SetSharedMaterial(material);
    }
}

void Renderers::Describe(engine::Fields<Renderers>& f) {
    f("renderers", &Renderers::renderers);
    f.Method("SetMaterial", &Renderers::SetMaterial);
}

ENGINE_REGISTER(Renderers);
