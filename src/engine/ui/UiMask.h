#pragma once
#include "engine/scene/Component.h"

namespace engine {

// Clips its descendants to its rect: outside it they are neither hit nor (once drawn) shown.
class UiMask : public Component {
public:
    static void Describe(Fields<UiMask>& f);
};

}  // namespace engine
