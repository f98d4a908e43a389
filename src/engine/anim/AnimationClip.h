#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/PoseChannel.h"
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

// An animation: its length, whether it loops, its events, and the joint poses it moves through.
// Poses come from an animation of a model file ({"type": "AnimationClip", "model":
// "models/adult.glb", "animation": "walk", "events": [...]}), which also gives the length; a
// clip without a model is a timeline that moves nothing.
class AnimationClip : public Asset {
public:
    float length = 1;
    bool loop = false;
    std::vector<AnimationEvent> events;
    // The model file and the name of its animation the poses come from.
    std::string model;
    std::string animation;
    // One channel per joint property, read from the model when the clip loads.
    std::vector<PoseChannel> channels;

    float Length() const { return length; }
    // Calls `fn` for every event whose time in playback lies in (from, to] (or [from, to] with
    // includeFrom), playback times counting on across loops for a looping clip and stopping at
    // the end for one that does not loop.
    void EventsBetween(double from, double to, bool includeFrom,
                       const std::function<void(const AnimationEvent&)>& fn) const;

    // Reads an animation's channels and length from a model file; false with the reason.
    // Installed by the model loader, which sits above animation in the engine.
    using PoseSource = bool (*)(const std::string& model, const std::string& animation,
                                std::vector<PoseChannel>& channels, float& length, std::string& error);
    static void SetPoseSource(PoseSource source);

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
