#include "engine/runtime/DebugViews.h"

#include <vector>

namespace engine {

namespace {
std::vector<DebugViews::View>& Views() {
    static std::vector<DebugViews::View> views;
    return views;
}
}  // namespace

void DebugViews::Add(View view) { Views().push_back(std::move(view)); }

void DebugViews::Draw(const Component& component) {
    for (const auto& view : Views()) view(component);
}

}  // namespace engine
