#pragma once

// A device that water damages.
class IElectricityDevice {
public:
    virtual ~IElectricityDevice() = default;
    virtual void GetWet() = 0;
};
