/*
 * Keeps one list of layer names for the whole program, where a name's index is its place in the
 * draw order.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<std::string>& List() {
    static std::vector<std::string> names{"Default"};
    return names;
}
}  // namespace

void SortingLayers::SetNames(std::vector<std::string> names) {
    // A missing "Default" goes in front and shifts the others: {A, B} becomes {Default, A, B},
    // with B at 2.
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    List() = std::move(names);
}

const std::vector<std::string>& SortingLayers::Names() { return List(); }

int SortingLayers::Order(std::string_view name) {
    const auto& list = List();
    const auto it = std::find(list.begin(), list.end(), name);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace engine
