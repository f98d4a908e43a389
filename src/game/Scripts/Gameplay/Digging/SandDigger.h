#pragma once
#include "Scripts/Gameplay/Interact/BasicPickableItem.h"

// The spade of the sand pit. The HUD shows the dig button while it is carried; the digging comes with the sand-pit
// game.
class SandDigger : public BasicPickableItem {
public:
    static void Describe(engine::Fields<SandDigger>& f);
};
