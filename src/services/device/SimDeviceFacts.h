#pragma once
#include <string>

#include "services/device/DeviceFacts.h"

namespace services {

// The device facts of a desktop run: fixed values a test can replace, or those of the host
// (processor count, memory, operating system) with a headless screen of 1920 x 1080 at 96 dpi and
// "unknown" for the rest. The unique identifier is made on first use and kept in the engine's prefs.
class SimDeviceFacts : public DeviceFacts {
public:
    static constexpr const char* kIdentifierKey = "device_unique_id";

    SimDeviceFacts();
    // Facts read from the machine the game runs on.
    static DeviceFactsData HostFacts();

    void SetFacts(const DeviceFactsData& facts) { facts_ = facts; }
    DeviceFactsData& MutableFacts() { return facts_; }

    const DeviceFactsData& Facts() const override { return facts_; }
    std::string UniqueIdentifier() override;

private:
    DeviceFactsData facts_;
};

}  // namespace services
