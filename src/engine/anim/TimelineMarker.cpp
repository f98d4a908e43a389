/*
 * Exposes a marker's time and event to content; TimelinePlayer does the timing.
 */
#include "engine/anim/TimelineMarker.h"

namespace engine {

void TimelineMarker::Describe(Fields<TimelineMarker>& f) {
    f("time", &TimelineMarker::time)("onReached", &TimelineMarker::onReached);
}

ENGINE_REGISTER(TimelineMarker);

}  // namespace engine
