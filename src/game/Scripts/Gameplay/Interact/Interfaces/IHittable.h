#pragma once

// Reacts to being hit by a thrown item or a toy weapon.
class IHittable {
public:
    virtual ~IHittable() = default;
    virtual void OnHit() = 0;
};
