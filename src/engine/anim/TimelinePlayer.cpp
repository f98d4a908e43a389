/*
 * Runs a timed sequence: Play gathers the markers, and each update moves the clock, fires those
 * that are due and finally ends the play.
 */
#include "engine/anim/TimelinePlayer.h"

#include "engine/anim/TimelineMarker.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void TimelinePlayer::Play() {
    time_ = 0;
    pending_.clear();
    for (TimelineMarker* m : Object().GetComponentsInChildren<TimelineMarker>(true)) pending_.push_back(m);
    playing_ = true;
}

void TimelinePlayer::OnStart() {
    // A play begun before the first frame is left running, not restarted.
    if (playOnAwake && !playing_) Play();
}

void TimelinePlayer::OnUpdate() {
    if (!playing_) return;
    time_ += Time::DeltaTime();
    // Due markers run in the order they were found; one may stop or restart the play.
    std::vector<Ref<TimelineMarker>> due;
    // Due markers leave pending_ before any event runs, so a handler calling Play can refill it
    // without disturbing this pass.
    std::erase_if(pending_, [&](const Ref<TimelineMarker>& m) {
        if (!m) return true;
        if (m->time > time_) return false;
        due.push_back(m);
        return true;
    });
    for (const auto& m : due) {
        if (!playing_) break;
        // Checked again, as an earlier event may have destroyed this marker.
        if (m) m->onReached.Invoke();
    }
    if (playing_ && time_ >= duration) {
        // Cleared before the event so that a handler can call Play again.
        playing_ = false;
        stopped.Invoke();
    }
}

void TimelinePlayer::Describe(Fields<TimelinePlayer>& f) {
    f("duration", &TimelinePlayer::duration)("playOnAwake", &TimelinePlayer::playOnAwake);
    f.Method("Play", &TimelinePlayer::Play);
    f.Method("Stop", &TimelinePlayer::Stop);
}

ENGINE_REGISTER(TimelinePlayer);

}  // namespace engine
