#pragma once
#include <vector>

#include "engine/render/OutlineProfile.h"
#include "engine/render/Renderer.h"

namespace engine {

// A highlight drawn round the renderers of its object and children while it is enabled.
class Outline : public Component {
public:
    // When set, its colour and width are the ones drawn.
    OutlineProfile* profile = nullptr;
    Color color{1, 0.8f, 0, 1};
    float width = 2;

    Color DrawnColor() const { return profile ? profile->color : color; }
    float DrawnWidth() const { return profile ? profile->width : width; }
    // The renderers it outlines, as found when it was enabled or last refreshed.
    std::vector<Renderer*> Renderers() const;
    // Looks for the renderers again (after the object's models changed).
    void RefreshRenderers();

    // Kept in the render system's set while enabled; enabling looks for the renderers again.
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<Outline>& f);

private:
    std::vector<Ref<Renderer>> renderers_;
};

}  // namespace engine
