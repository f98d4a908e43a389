#pragma once
#include <string>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Audio/TypeSound.h"
#include "engine/content/SceneEvent.h"
#include "engine/tween/Tween.h"

// A UI element's own animation, played when the element becomes active. Members build one tween
// in PlayAnim; the base gives it the delay, the clock and the start and completion callbacks.
class UIAnimationBase : public QLMonoBehaviour {
public:
    // The author's note on what the animation is for.
    std::string description;
    bool isShowOnEnable = true;
    float animTime = 0.3f;
    float delayAnimTime = 0;
    bool unscaleTime = false;
    TypeSound startSound = TypeSound::None;
    // Only shows the event lists to the author.
    bool hasEvents = false;
    // When PlayAnim is called.
    engine::SceneEvent<> startEvent;
    // When the tween really starts, after its delay.
    engine::SceneEvent<> animStartEvent;
    engine::SceneEvent<> animCompleteEvent;
    engine::Tween tween;

    // Puts the element at its start without playing.
    virtual void Prepare();
    // Kills the running tween and raises startEvent; members then build and store their tween.
    virtual void PlayAnim();
    // Puts the element at its end without playing.
    virtual void PlayInstant();
    virtual void Kill();
    // Jumps a playing tween to its end, running its completion.
    void Complete();
    bool IsPlaying() const;
    // Tween callbacks: the start raises animStartEvent and plays startSound.
    void OnAnimStart();
    void OnAnimComplete();

    void OnEnable() override;
    static void Describe(engine::Fields<UIAnimationBase>& f);

protected:
    // Gives the tween the delay and the clock, the start callback when `start` and the completion
    // callback, and keeps it as the running tween.
    void Store(engine::Tween t, bool start = true);
};
