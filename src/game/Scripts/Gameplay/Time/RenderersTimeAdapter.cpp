/*
 * Swaps the material of the target renderers for the one `materialMap` holds for the given time of
 * day; with no target set, or once it is destroyed, nothing happens.
 */
#include "Scripts/Gameplay/Time/RenderersTimeAdapter.h"

#include "engine/core/TypeRegistry.h"

void RenderersTimeAdapter::Adapt(TimeOfDay timeOfDay) {
    Renderers* target = adaptComponent.Get();
    if (!target) return;
    engine::Material* const* material = materialMap.Find(timeOfDay);
    target->SetMaterial(material ? *material : nullptr);
}

void RenderersTimeAdapter::Describe(engine::Fields<RenderersTimeAdapter>& f) {
    f.Inherit<TimeAdapterBase<Renderers>>();
    f("materialMap", &RenderersTimeAdapter::materialMap);
}

ENGINE_REGISTER(RenderersTimeAdapter);
