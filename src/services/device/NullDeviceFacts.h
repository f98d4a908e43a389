#pragma once
#include "services/device/DeviceFacts.h"

namespace services {

// A device that tells nothing: every fact unknown or 0, no identifier.
class NullDeviceFacts : public DeviceFacts {
public:
    const DeviceFactsData& Facts() const override { return facts_; }
    std::string UniqueIdentifier() override { return ""; }

private:
    DeviceFactsData facts_;
};

}  // namespace services
