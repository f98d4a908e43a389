#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

class Player;

// On the animated body: the clips' animation events, by name, passed to the player's hands.
class PlayerAnimationEventListener : public QLMonoBehaviour {
public:
    engine::Ref<Player> player;

    // Takes the player above when the content leaves it empty.
    void OnCreate() override;
    void PickCurrentItem();
    void Harvest();
    void CompleteDrink();
    void ReadyGetLiquid();
    void DoneGetLiquid();
    void OpenObject();
    void CloseObject();

    static void Describe(engine::Fields<PlayerAnimationEventListener>& f);
};
