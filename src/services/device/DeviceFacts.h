#pragma once
#include <string>

namespace services {

// What the device says about itself, as the analytics device report and number formats need it.
struct DeviceFactsData {
    std::string platform = "unknown";
    std::string systemLanguage = "English";
    // The culture of number and date texts, such as "en-US" or "de-DE".
    std::string culture = "en-US";
    std::string operatingSystem = "unknown";
    std::string operatingSystemFamily = "unknown";
    std::string deviceModel = "unknown";
    std::string deviceName = "unknown";
    std::string deviceType = "unknown";
    int systemMemoryMb = 0;
    int screenWidth = 0;  // pixels
    int screenHeight = 0;
    float screenDpi = 0;
    std::string cpuModel = "unknown";
    int cpuCores = 0;
    int graphicsDeviceId = 0;
    std::string graphicsDeviceName = "unknown";
    std::string graphicsDeviceType = "unknown";
    std::string graphicsDeviceVendor = "unknown";
    int graphicsDeviceVendorId = 0;
    std::string graphicsDeviceVersion = "unknown";
    int graphicsMemoryMb = 0;
    bool graphicsMultiThreaded = false;
    int graphicsShaderLevel = 0;
    bool supportsGyroscope = false;
    bool supportsVibration = false;
    bool supportsAccelerometer = false;
    bool supportsLocationService = false;
    bool supportsArgb32RenderTexture = false;
    bool supportsAlpha8Texture = false;
};

// The device's facts and this install's own identifier.
class DeviceFacts {
public:
    virtual ~DeviceFacts() = default;
    virtual const DeviceFactsData& Facts() const = 0;
    // An id made for this install and kept in the prefs; no machine-wide id is ever read.
    virtual std::string UniqueIdentifier() = 0;
};

}  // namespace services
