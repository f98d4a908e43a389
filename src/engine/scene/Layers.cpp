/*
 * Holds the layer names and tags in static tables shared by the whole process, and converts
 * between layer names, indices and masks. SetNames and SetTags start from the built-in entries and
 * lay the given ones over them. Reset restores both tables and SetNames calls it, so SetTags has
 * to come after SetNames for its tags to last.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <initializer_list>
#include <array>
#include <cstdint>

namespace engine {
namespace {
std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names;
    return names;
}
std::vector<std::string>& Tags() {
    static std::vector<std::string> tags;
    return tags;
}
}  // namespace

void Layers::Reset() {
    auto& n = Names();
    n.fill("");
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    Tags() = {"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player", "GameController"};
}

int Layers::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    const auto& n = Names();
    for (int i = 0; i < kCount; ++i) {
        if (n[i] == name) return i;
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return "";
    return Names()[layer];
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (auto name : names) {
        const int i = NameToLayer(name);
        // Unknown names come back as -1 and are skipped, since a negative shift is undefined.
        // After Reset, "Water" and "UI" give 16 | 32 = 48.
        if (i >= 0) mask |= 1u << i;
    }
    return mask;
}

void Layers::SetNames(const std::vector<std::string>& names) {
    Reset();
    auto& n = Names();
    for (size_t i = 0; i < names.size() && i < n.size(); ++i) {
        // A blank entry keeps the built-in name at that index, and entries past the 32nd are
        // ignored.
        if (!names[i].empty()) n[i] = names[i];
    }
}

bool Layers::IsTag(std::string_view tag) {
    const auto& t = Tags();
    return std::find(t.begin(), t.end(), tag) != t.end();
}

void Layers::SetTags(const std::vector<std::string>& tags) {
    Tags() = {"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player", "GameController"};
    for (const auto& tag : tags) {
        // Checked against the growing list, so repeats and built-in tags are added once.
        if (!IsTag(tag)) Tags().push_back(tag);
    }
}

}  // namespace engine
