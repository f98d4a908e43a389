/*
 * Keeps registered views in one list, built on first use, and passes a component to each in the
 * order added.
 */
#include "engine/runtime/InspectorViews.h"

#include <vector>

namespace engine {

namespace {
std::vector<InspectorViews::View>& Views() {
    static std::vector<InspectorViews::View> views;
    return views;
}
}  // namespace

void InspectorViews::Add(View view) { Views().push_back(std::move(view)); }

void InspectorViews::Draw(const Component& component) {
    for (const auto& view : Views()) view(component);
}

}  // namespace engine
