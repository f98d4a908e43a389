#pragma once
#include <functional>

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

// Fades a model in or out through its shader's "_Value" (pet food filling a bowl).
class ModelEmergingFillHelper : public engine::Component {
public:
    static constexpr const char* Value = "_Value";

    engine::Ref<engine::Renderer> mainRenderer;
    float duration = 1;

    // Writes the ratio into this renderer's own shader value.
    void SetValue(float ratio);
    // From 0 to 1 over duration, then onComplete.
    void Fill(std::function<void()> onComplete = {});
    // To 0 over duration, then onComplete.
    void Clear(std::function<void()> onComplete = {});
    void ClearInstant() { SetValue(0); }

    static void Describe(engine::Fields<ModelEmergingFillHelper>& f);

private:
    void FillNoCallback() { Fill(); }
    void ClearNoCallback() { Clear(); }
    float _value = 0;
};
