#pragma once
#include "Scripts/Gameplay/Interact/BasicPickableItem.h"

class VoidEvent;

// The toy foam-dart gun, held in its own grip. The HUD shows the shoot button while it is carried;
// firing and the darts come with the toy-weapon game.
class NerfGun : public BasicPickableItem {
public:
    // Raised when the gun's darts change.
    VoidEvent* onNerfGunBulletUpdate = nullptr;

    NerfGun() { carryType = CarryType::NerfGun; }

    static void Describe(engine::Fields<NerfGun>& f);
};

// The Halloween look of the toy gun.
class HalloweenGun : public NerfGun {
public:
    static void Describe(engine::Fields<HalloweenGun>& f);
};
