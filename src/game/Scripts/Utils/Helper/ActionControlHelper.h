#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

class IPickable;

// A watcher of what the player does with her hands: HandleActionControl runs when it is enabled
// and after each of her control actions (PlayerInteract::onControlAction), while a player exists.
class ActionControlHelper : public QLMonoBehaviour {
public:
    virtual void HandleActionControl() {}

    void OnEnable() override;

protected:
    // What the player carries now, or null (also without a player).
    static IPickable* CarryingItem();
};
