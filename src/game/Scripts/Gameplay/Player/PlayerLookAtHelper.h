#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

// Turns the player's view to its target when a scene event calls Focus.
class PlayerLookAtHelper : public QLMonoBehaviour {
public:
    engine::Ref<engine::SceneObject> target;

    // Looks at the target when there is a player that may turn now.
    void Focus();
    static void Describe(engine::Fields<PlayerLookAtHelper>& f);
};
