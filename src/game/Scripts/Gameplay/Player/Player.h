#pragma once
#include "QuorlinSDK/Scripts/Singleton.h"

class PlayerAnimation;
class PlayerInteract;

// The player object of the scene and its parts.
class Player : public QLSingletonDestroy<Player> {
public:
    engine::Ref<PlayerAnimation> Animation;
    engine::Ref<PlayerInteract> Interact;

    // Takes the parts from the same object when the content leaves them empty.
    void OnCreate() override;
    static void Describe(engine::Fields<Player>& f);
};
