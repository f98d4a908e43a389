#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The draw order of renderers' sorting layers, back to front. There is always "Default".
class SortingLayers {
public:
    static void SetNames(std::vector<std::string> names);
    static const std::vector<std::string>& Names();
    // The layer's place in the order, or -1 for an unknown name.
    static int Order(std::string_view name);
};

}  // namespace engine
