#pragma once
#include "Scripts/Gameplay/Interact/InteractItems/Cleaning/BasePaintStainFade.h"

namespace engine {
class Renderer;
}

// A drawing stain painted on a mesh: the fades move the alpha of the renderer's own material.
class MeshPaintStainFade : public BasePaintStainFade {
public:
    engine::Ref<engine::Renderer> meshRenderer;

    static void Describe(engine::Fields<MeshPaintStainFade>& f);

protected:
    void TweenFadeOut(std::function<void()> onComplete) override;
    void FadeIn() override;
    void SetFade(float alpha) override;

private:
    void TweenAlpha(float alpha, float duration, std::function<void()> onComplete);
};
