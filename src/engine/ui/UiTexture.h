#pragma once
#include <string>

#include "engine/ui/Rect.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

// A whole texture drawn over its rect: one named in content, or one made at run time (a
// captured photo, a preview render).
class UiTexture : public UiGraphic {
public:
    std::string texture;
    // A run-time texture, drawn instead of the named one when set.
    Ref<engine::Object> runtimeTexture;
    // The part of the texture shown, in texture fractions.
    Rect uvRect{0, 0, 1, 1};

    static void Describe(Fields<UiTexture>& f);
};

}  // namespace engine
