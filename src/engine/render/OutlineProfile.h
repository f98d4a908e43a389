#pragma once
#include "engine/content/Asset.h"
#include "engine/core/Math.h"

namespace engine {

// A shared look for outlines.
class OutlineProfile : public Asset {
public:
    Color color{1, 0.8f, 0, 1};
    float width = 2;

    static void Describe(Fields<OutlineProfile>& f);
};

}  // namespace engine
