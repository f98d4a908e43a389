#pragma once

// Marks a digging tool.
class ICanDig {
public:
    virtual ~ICanDig() = default;
};
