#pragma once

// Slides down the slide.
class ISlipperySlidable {
public:
    virtual ~ISlipperySlidable() = default;
    virtual void Slide() = 0;
};
