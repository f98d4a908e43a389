/*
 * Resets a camera's draw list for refilling and answers lookups in it by linear search.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::Clear() {
    camera = nullptr;
    cameraId = 0;
    target = nullptr;
    lights.clear();
    // The old index would point into the emptied lights. The rectangle, background and view
    // matrices keep their old values until they are set again.
    shadowLight = -1;
    shadowMatrix = Mat4(1);
    opaque.clear();
    transparent.clear();
    casters.clear();
    unlit.Clear();
    outlines.clear();
}

const DrawList::LightItem* DrawList::FindLight(const Light* light) const {
    auto it = std::find_if(lights.begin(), lights.end(), [light](const LightItem& l) { return l.source == light; });
    // Points into `lights`, so it holds only until that list changes.
    return it == lights.end() ? nullptr : &*it;
}

bool DrawList::Draws(const Renderer* renderer) const {
    const auto is = [renderer](const DrawItem& item) { return item.renderer == renderer; };
    return std::any_of(opaque.begin(), opaque.end(), is) || std::any_of(transparent.begin(), transparent.end(), is);
}

}  // namespace engine
