/*
 * Keeps two lists of registered views, one that draws and one that returns rows, and runs a
 * component through them in the order added.
 */
#include "engine/runtime/DebugViews.h"

namespace engine {

namespace {
// Built on first use, so views can be added even during static initialisation.
std::vector<DebugViews::View>& Views() {
    static std::vector<DebugViews::View> views;
    return views;
}
std::vector<DebugViews::RowsView>& RowsViews() {
    static std::vector<DebugViews::RowsView> views;
    return views;
}
}  // namespace

void DebugViews::Add(View view) { Views().push_back(std::move(view)); }

void DebugViews::AddRows(RowsView view) { RowsViews().push_back(std::move(view)); }

void DebugViews::Draw(const Component& component) {
    for (const auto& view : Views()) view(component);
}

// All views append to the same vector.
std::vector<DebugRow> DebugViews::Rows(const Component& component) {
    std::vector<DebugRow> rows;
    for (const auto& view : RowsViews()) view(component, rows);
    return rows;
}

}  // namespace engine
