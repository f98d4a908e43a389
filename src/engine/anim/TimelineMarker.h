#pragma once
#include "engine/content/SceneEvent.h"
#include "engine/scene/Component.h"

namespace engine {

// A moment of the TimelinePlayer above it: its scene event runs when the play reaches `time`.
class TimelineMarker : public Component {
public:
    // Seconds from the start of the play.
    float time = 0;
    SceneEvent<> onReached;

    static void Describe(Fields<TimelineMarker>& f);
};

}  // namespace engine
