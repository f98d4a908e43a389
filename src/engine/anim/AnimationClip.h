#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/content/Asset.h"

namespace engine {

class SceneObject;

// A call made when a clip's playback passes `time` (seconds): the method named `function` of
// the components on the animated object, given the parameter that fits its argument type.
struct AnimationEvent {
    float time = 0;
    std::string function;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;

    static void Describe(Fields<AnimationEvent>& f);
};

// The part of an animation the game logic sees: its length, whether it loops, and its events.
// Poses are not modelled; a clip is a timeline.
class AnimationClip : public Asset {
public:
    float length = 1;
    bool loop = false;
    std::vector<AnimationEvent> events;

    float Length() const { return length; }
    // Calls `fn` for every event whose time in playback lies in (from, to] (or [from, to] with
    // includeFrom), playback times counting on across loops for a looping clip and stopping at
    // the end for one that does not loop.
    void EventsBetween(double from, double to, bool includeFrom,
                       const std::function<void(const AnimationEvent&)>& fn) const;

    void OnLoaded() override;
    static void Describe(Fields<AnimationClip>& f);
};

// A clip with how to start it: its cross-fade and playback speed.
struct ClipTransition {
    AnimationClip* clip = nullptr;
    float fadeDuration = 0.25f;
    float speed = 1;

    bool IsValid() const { return clip != nullptr; }
    float Length() const { return clip ? clip->length : 0; }
    // Seconds one play takes at this speed.
    float Duration() const;

    static void Describe(Fields<ClipTransition>& f);
};

// Calls an event's method on every component of the object that registered it; logs a warning
// when none did. Returns the number of calls made.
int DispatchAnimationEvent(SceneObject& obj, const AnimationEvent& event);

}  // namespace engine
