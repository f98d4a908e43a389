/*
 * Supplies device facts from fixed desktop defaults, which the constructor stores and HostFacts
 * overlays with values read from the machine. The identifier is kept apart from the facts, in the
 * prefs.
 */
#include "services/device/SimDeviceFacts.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <random>

#include "engine/platform/Prefs.h"

namespace services {
namespace {
DeviceFactsData DesktopDefaults() {
    DeviceFactsData f;
    f.platform = "Linux";
    f.operatingSystemFamily = "Linux";
    f.deviceType = "Desktop";
    f.screenWidth = 1920;
    f.screenHeight = 1080;
    f.screenDpi = 96;
    f.graphicsDeviceType = "Null";
    f.supportsArgb32RenderTexture = true;
    f.supportsAlpha8Texture = true;
    return f;
}
}  // namespace

SimDeviceFacts::SimDeviceFacts() : facts_(DesktopDefaults()) {}

DeviceFactsData SimDeviceFacts::HostFacts() {
    DeviceFactsData f = DesktopDefaults();
    f.cpuCores = SDL_GetCPUCount();
    f.systemMemoryMb = SDL_GetSystemRAM();
    utsname u{};
    if (uname(&u) == 0) f.operatingSystem = std::string(u.sysname) + " " + u.release;
    return f;
}

std::string SimDeviceFacts::UniqueIdentifier() {
    auto& prefs = engine::Prefs::Current();
    std::string id = prefs.GetString(kIdentifierKey);
    // A stored identifier wins, so new digits are drawn only when the prefs hold none.
    if (!id.empty()) return id;
    std::random_device source;
    static constexpr char kHex[] = "0123456789abcdef";
    // Each draw modulo 16 picks one hex digit: a draw of 26 gives index 10, which is 'a'.
    for (int i = 0; i < 32; ++i) id += kHex[source() % 16];
    prefs.SetString(kIdentifierKey, id);
    prefs.Save();
    return id;
}

}  // namespace services
