/*
 * Describes a texture graphic's fields; uvRect travels as a Vec4 in the order x, y, width, height,
 * which both accessors must keep.
 */
#include "engine/ui/UiTexture.h"

#include "engine/content/Fields.h"

namespace engine {

ENGINE_REGISTER(UiTexture);

void UiTexture::Describe(Fields<UiTexture>& f) {
    f.Inherit<UiGraphic>();
    f("texture", &UiTexture::texture);
    f.Property<Vec4>(
        "uvRect", [](const UiTexture& t) { return Vec4(t.uvRect.x, t.uvRect.y, t.uvRect.width, t.uvRect.height); },
        [](UiTexture& t, Vec4 v) {
            t.uvRect = {v.x, v.y, v.z, v.w};
        });
}

}  // namespace engine
