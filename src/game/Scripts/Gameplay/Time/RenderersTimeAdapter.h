#pragma once
#include "Scripts/Gameplay/Misc/Renderers.h"
#include "Scripts/Gameplay/Time/TimeAdapterBase.h"
#include "Scripts/Utils/SerializedDictionary.h"
#include "engine/render/Material.h"

// Gives a set of renderers the material of the time of day (lit windows in the evening).
class RenderersTimeAdapter : public TimeAdapterBase<Renderers> {
public:
    SerializedDictionary<TimeOfDay, engine::Material*> materialMap;

    // A time of day with no entry leaves the renderers with no material.
    void Adapt(TimeOfDay timeOfDay) override;

    static void Describe(engine::Fields<RenderersTimeAdapter>& f);
};
