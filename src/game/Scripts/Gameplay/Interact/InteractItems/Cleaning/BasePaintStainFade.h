#pragma once
#include <functional>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

class Stain;

// A drawing on the floor that fades in when it appears and out when it is cleaned away. While
// it is there its stain is one of the house's drawing stains, which the clean-up quests count.
class BasePaintStainFade : public QLMonoBehaviour {
public:
    // Seconds a fade out takes.
    static constexpr float FadeOutTime = 1;

    engine::Ref<Stain> drawingStain;
    float fadeInTime = 1;
    bool addToDrawingStain = true;

    // Fades out, then leaves the house's drawing stains and removes the object.
    void FadeOut();

    void OnStart() override;
    static void Describe(engine::Fields<BasePaintStainFade>& f);

protected:
    virtual void TweenFadeOut(std::function<void()> onComplete) = 0;
    virtual void FadeIn() = 0;
    virtual void SetFade(float alpha) = 0;
};
