#pragma once

// A fire the extinguisher can put out.
class IExtinguishable {
public:
    virtual ~IExtinguishable() = default;
    virtual void GetExtinguished() = 0;
};
