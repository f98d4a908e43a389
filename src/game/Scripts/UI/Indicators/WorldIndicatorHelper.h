#pragma once
#include "engine/core/Math.h"
#include "engine/core/Relay.h"

class Indicator;

// What a tap on a world indicator does: it asks the player's view to turn to the target.
class WorldIndicatorHelper {
public:
    // The player listens while it can turn and looks at the point it is given; with no player
    // listening a tap does nothing.
    static engine::Relay<engine::Vec3>& OnLookAtRequest();

    // Needs a manager and a target for the widget; otherwise nothing.
    static void Focus(Indicator* indicator);
};
