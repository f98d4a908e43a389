#pragma once

// Breaks when shot or hit by a toy weapon.
class IBreakable {
public:
    virtual ~IBreakable() = default;
    virtual void Break() = 0;
};
