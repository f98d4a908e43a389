#include "QuorlinSDK/Scripts/Utilities/Utils.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/platform/Localization.h"
#include "engine/platform/NumberFormat.h"
#include "engine/scene/World.h"

std::string Utils::ToTimeFormat(int64_t seconds) {
    if (seconds <= 0) return "";
    char buf[48];
    if (seconds < 60) {
        std::snprintf(buf, sizeof buf, "%llds", static_cast<long long>(seconds));
    } else if (seconds < 3600) {
        std::snprintf(buf, sizeof buf, "%02lldm %02llds", static_cast<long long>(seconds / 60),
                      static_cast<long long>(seconds % 60));
    } else {
        std::snprintf(buf, sizeof buf, "%lldh %02lldm", static_cast<long long>(seconds / 3600),
                      static_cast<long long>(seconds % 3600 / 60));
    }
    return buf;
}

std::string Utils::ToTimeFormatCompact(int64_t seconds) {
    if (seconds < 0) return "";
    char buf[48];
    if (seconds < 3600) {
        std::snprintf(buf, sizeof buf, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                      static_cast<long long>(seconds % 60));
    } else {
        std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                      static_cast<long long>(seconds % 3600 / 60), static_cast<long long>(seconds % 60));
    }
    return buf;
}

std::string Utils::ToFormatString(int64_t value) {
    return engine::FormatGrouped(value, engine::Localization::Current().Culture());
}

std::string Utils::ToFormatString(double value) {
    // "n0" rounds half away from zero.
    return ToFormatString(static_cast<int64_t>(std::round(value)));
}

std::string Utils::ToCountFormat(int value, int digits) {
    std::string s = std::to_string(value);
    if (static_cast<int>(s.size()) < digits) s.insert(0, static_cast<size_t>(digits) - s.size(), '0');
    return s;
}

std::string Utils::GetFixedString(float value, int decimals) { return engine::FormatFixed(value, decimals); }

std::string Utils::GetRomanNumeralsForShipTier(int value) {
    static const char* kNumerals[] = {"I", "II", "III", "IV"};
    return value >= 0 && value < 4 ? kNumerals[value] : "";
}

namespace {
float RoundTo(float v, int decimalPlaces) {
    double scale = 1;
    for (int i = 0; i < decimalPlaces; ++i) scale *= 10;
    return static_cast<float>(std::nearbyint(v * scale) / scale);
}
}  // namespace

engine::Vec3 Utils::Round(const engine::Vec3& v, int d) { return {RoundTo(v.x, d), RoundTo(v.y, d), RoundTo(v.z, d)}; }
engine::Vec2 Utils::Round(const engine::Vec2& v, int d) { return {RoundTo(v.x, d), RoundTo(v.y, d)}; }

void Utils::FlipVector3(std::vector<engine::Vec3>& vectors, int flipX, int flipY) {
    for (auto& v : vectors) {
        v.x *= static_cast<float>(flipX);
        v.y *= static_cast<float>(flipY);
    }
}

bool Utils::CheckLayerInLayerMask(uint32_t mask, int layer) { return (mask & (1u << Bit32(layer))) != 0; }

void Utils::SetLayerRecursively(engine::SceneObject* obj, int layer) {
    if (!obj) return;
    obj->layer = layer;
    for (const auto& child : obj->Children()) SetLayerRecursively(child.get(), layer);
}

bool Utils::IsCollider(const engine::Vec2& posA, const engine::Vec2& sizeA, const engine::Vec2& posB,
                       const engine::Vec2& sizeB) {
    return std::abs(posA.x - posB.x) <= (sizeA.x + sizeB.x) / 2 && std::abs(posA.y - posB.y) <= (sizeA.y + sizeB.y) / 2;
}

void Utils::DestroyChildren(engine::SceneObject* parent) {
    if (!parent) return;
    const auto& children = parent->Children();
    for (size_t i = children.size(); i-- > 0;) engine::Destroy(children[i].get());
}

void Utils::DestroyChildrenImmediate(engine::SceneObject* parent) {
    if (!parent) return;
    while (!parent->Children().empty()) engine::DestroyImmediate(parent->Children().back().get());
}

std::string Utils::StringReplaceAt(const std::string& text, int index, char c) {
    if (index < 0 || index >= static_cast<int>(text.size())) return text;
    std::string out = text;
    out[static_cast<size_t>(index)] = c;
    return out;
}

bool Utils::CheckArrayHasString(const std::vector<std::string>& array, const std::string& s) {
    return std::find(array.begin(), array.end(), s) != array.end();
}

engine::Routine Utils::WaitFor(std::function<bool()> condition, float delay) {
    float elapsed = 0;
    while (elapsed <= delay) {
        if (condition()) {
            elapsed += engine::Time::DeltaTime();
        } else {
            elapsed = 0;
        }
        co_await engine::NextFrame{};
    }
}
