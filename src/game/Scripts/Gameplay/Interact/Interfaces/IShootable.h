#pragma once

// A toy gun the hands' secondary use fires.
class IShootable {
public:
    virtual ~IShootable() = default;
    virtual void Shoot() = 0;
    virtual void Reload() = 0;
};
