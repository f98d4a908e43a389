#pragma once
#include <vector>

#include "engine/core/Relay.h"
#include "engine/scene/Component.h"

namespace engine {

class TimelineMarker;

// A short authored sequence played on game time: a duration, and the TimelineMarkers on its object
// and below it, whose scene events run at their times (a cut-scene template's root carries one).
class TimelinePlayer : public Component {
public:
    float duration = 1;
    // Starts on its first frame, without a call to Play.
    bool playOnAwake = false;

    // Raised once when a play reaches its end.
    Relay<> stopped;

    // Plays from the start, with the markers found now; a running play starts over.
    void Play();
    // Ends the play where it is; later markers do not fire and `stopped` is not raised.
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    // Seconds since the play started.
    double Time() const { return time_; }

    void OnStart() override;
    void OnUpdate() override;
    static void Describe(Fields<TimelinePlayer>& f);

private:
    double time_ = 0;
    // The markers of this play that have not run yet.
    std::vector<Ref<TimelineMarker>> pending_;
    bool playing_ = false;
};

}  // namespace engine
