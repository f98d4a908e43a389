#pragma once

// Marks a ride that throws its rider off.
class IEjectable {
public:
    virtual ~IEjectable() = default;
};
