#pragma once
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

// Hands a renderer's local bounds to its shader ("_LocalBoundsMin", "_LocalBoundsMax").
class ModelLocalBoundsHelper : public engine::Component {
public:
    static constexpr const char* LocalBoundsMin = "_LocalBoundsMin";
    static constexpr const char* LocalBoundsMax = "_LocalBoundsMax";

    engine::Ref<engine::Renderer> mainRenderer;
    // Write them every frame, for a model whose shape changes.
    bool dynamicUpdate = false;

    void OnCreate() override { Write(); }
    void OnUpdate() override;
    void Write();
    static void Describe(engine::Fields<ModelLocalBoundsHelper>& f);
};
