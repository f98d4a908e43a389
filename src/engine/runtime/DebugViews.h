#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Component;

// One line of a debug view given as data: its depth and its text. A line followed by deeper
// lines holds them: the inspector draws it as a tree node that opens to show them.
struct DebugRow {
    int depth = 0;
    std::string text;
};

// Sections that engine areas and the game add to the debug inspector for their own components,
// so the window that draws the inspector needs no area above it. A view draws (with ImGui) only
// for the components it knows and returns whether it drew; a rows view gives lines instead, for
// code that draws nothing itself (the game).
class DebugViews {
public:
    using View = std::function<bool(const Component&)>;
    using RowsView = std::function<bool(const Component&, std::vector<DebugRow>& rows)>;

    static void Add(View view);
    static void AddRows(RowsView view);
    // Draws every view that knows the component.
    static void Draw(const Component& component);
    // The lines of every rows view that knows the component, in the order the views were added.
    static std::vector<DebugRow> Rows(const Component& component);
};

}  // namespace engine
