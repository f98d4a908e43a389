#pragma once
#include <functional>

namespace engine {

class Component;

// Sections that engine areas add to the debug inspector for their own components, so the window
// that draws the inspector needs no area above it. A view draws (with ImGui) only for the
// components it knows and returns whether it drew.
class DebugViews {
public:
    using View = std::function<bool(const Component&)>;

    static void Add(View view);
    // Draws every view that knows the component.
    static void Draw(const Component& component);
};

}  // namespace engine
