#pragma once
#include "Scripts/Gameplay/Interact/BasicPickableItem.h"

// The toy bow. The HUD shows the attack button while it is carried; the shooting comes with the toy-weapon game.
class Bow : public BasicPickableItem {
public:
    static void Describe(engine::Fields<Bow>& f);
};
