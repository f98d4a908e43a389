#pragma once
#include "Scripts/Gameplay/Interact/BasicPickableItem.h"

// A toy sword or hammer. The HUD shows the attack button while it is carried; the swings come with the toy-weapon game.
class MeleeWeapon : public BasicPickableItem {
public:
    static void Describe(engine::Fields<MeleeWeapon>& f);
};
