/*
 * Turns loaded clip data into checked, time-sorted events and answers which of them a stretch of
 * playback crosses. OnLoaded has to run first: it pulls channels and length from the model through
 * the installed pose source, then validates the events against that final length. During play, the
 * caller passes the times before and after a step to EventsBetween, and hands each event it
 * reports to DispatchAnimationEvent, which finds a matching method on the object's components
 * through the type registry.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
AnimationClip::PoseSource g_poseSource = nullptr;
}  // namespace

// Must be called before a clip that names a model is loaded, because OnLoaded throws when no
// source is set. The pointer is shared by every clip.
void AnimationClip::SetPoseSource(PoseSource source) { g_poseSource = source; }

namespace {
// Frame times are sums of float deltas; an event exactly at a frame's end must not slip a frame.
constexpr double kTimeSlack = 1e-5;
}  // namespace

void AnimationEvent::Describe(Fields<AnimationEvent>& f) {
    f("time", &AnimationEvent::time)("function", &AnimationEvent::function);
    f("intParameter", &AnimationEvent::intParameter)("floatParameter", &AnimationEvent::floatParameter);
    f("stringParameter", &AnimationEvent::stringParameter);
}

void AnimationClip::Describe(Fields<AnimationClip>& f) {
    f.Inherit<Asset>();
    f("length", &AnimationClip::length)("loop", &AnimationClip::loop)("events", &AnimationClip::events);
    f("model", &AnimationClip::model)("animation", &AnimationClip::animation);
}

void AnimationClip::OnLoaded() {
    if (!model.empty()) {
        std::string error;
        float modelLength = 0;
        if (!g_poseSource) throw ContentError(path + ": /model: no model loader to read '" + model + "'");
        if (!g_poseSource(model, animation, channels, modelLength, error)) throw ContentError(path + ": " + error);
        // The model's length replaces whatever the clip file gave. The floor of a millisecond
        // keeps a single-pose animation from having zero length, which later divisions could not
        // take.
        length = std::max(modelLength, 1e-3f);
    }
    // Written as a negation so that NaN is refused too.
    if (!(length > 0)) throw ContentError(path + ": /length: a clip's length must be above 0");
    for (size_t i = 0; i < events.size(); ++i) {
        const auto& e = events[i];
        const std::string where = path + ": /events/" + std::to_string(i);
        if (e.time < 0 || e.time > length) throw ContentError(where + "/time: outside the clip");
        if (e.function.empty()) throw ContentError(where + "/function: an event needs a function");
    }
    // Events at the same time keep their order in the file, so their calls go out in that order.
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

void AnimationClip::EventsBetween(double from, double to, bool includeFrom,
                                  const std::function<void(const AnimationEvent&)>& fn) const {
    // A step backwards has `to` below `from` and so reports no events.
    if (events.empty() || to < from || length <= 0) return;
    if (!loop) {
        // Playback time may run on past the end of a clip that does not loop; the cut keeps the
        // interval inside the clip.
        to = std::min<double>(to, length);
        for (const auto& e : events) {
            const bool afterStart = includeFrom ? e.time + kTimeSlack >= from : e.time > from + kTimeSlack;
            if (afterStart && e.time <= to + kTimeSlack) fn(e);
        }
        return;
    }
    // Walk the loops the interval touches; event k of loop n happens at n * length + time.
    const double len = length;
    // With length 1 and an event at 0.25, a step from 0.9 to 1.3 touches loops 0 and 1. The event
    // falls at 0.25, which is before the step, and at 1.25, which is reported.
    const long first = static_cast<long>(std::floor(from / len));
    // The slack must match the one in the test below: a step ending just short of a loop's end
    // already reports the next loop's event at time 0, and the following step then leaves it out.
    const long last = static_cast<long>(std::floor((to + kTimeSlack) / len));
    for (long n = first; n <= last; ++n) {
        for (const auto& e : events) {
            const double at = n * len + e.time;
            const bool afterStart = includeFrom ? at + kTimeSlack >= from : at > from + kTimeSlack;
            if (afterStart && at <= to + kTimeSlack) fn(e);
        }
    }
}

void ClipTransition::Describe(Fields<ClipTransition>& f) {
    f("clip", &ClipTransition::clip)("fadeDuration", &ClipTransition::fadeDuration)("speed", &ClipTransition::speed);
}

// Playing backwards takes as long as playing forwards: length 2 at speed -0.5 gives 4 seconds.
// Speed 0 returns 0 instead of dividing by it.
float ClipTransition::Duration() const {
    if (!clip || speed == 0) return 0;
    return clip->length / std::fabs(speed);
}

int DispatchAnimationEvent(SceneObject& obj, const AnimationEvent& event) {
    // Receivers may add or destroy components; walk a snapshot of live handles.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : obj.Components()) receivers.emplace_back(c.get());
    int calls = 0;
    for (auto& ref : receivers) {
        Component* c = ref.Get();
        if (!c) continue;
        const TypeInfo* type = TypeRegistry::Instance().OfObject(*c);
        const MethodInfo* m = type ? type->FindMethod(event.function) : nullptr;
        if (!m) continue;
        // The registered method expects a pointer to its own class, so the component pointer is
        // converted before the call.
        void* self = type->fromObject(c);
        if (m->arity == 0) {
            m->invoke(self, nullptr);
        } else if (*m->argType == typeid(int)) {
            const std::any arg(event.intParameter);
            m->invoke(self, &arg);
        } else if (*m->argType == typeid(float)) {
            const std::any arg(event.floatParameter);
            m->invoke(self, &arg);
        } else if (*m->argType == typeid(std::string)) {
            const std::any arg(event.stringParameter);
            m->invoke(self, &arg);
        } else {
            // A method with another argument type is passed over and not counted, so it can still
            // lead to the warning below.
            continue;
        }
        ++calls;
    }
    if (calls == 0) Log::Warning("animation event '" + event.function + "' on '" + obj.name + "' has no receiver");
    return calls;
}

}  // namespace engine

namespace engine {
ENGINE_REGISTER(AnimationClip);
}  // namespace engine
