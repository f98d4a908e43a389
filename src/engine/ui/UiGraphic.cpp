/*
 * Works out how a graphic is tinted and whether a screen point hits it: its own colour is faded by
 * the groups above, and the hit test needs the raycast flag and a rect containing the point.
 */
#include "engine/ui/UiGraphic.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace engine {

void UiGraphic::Describe(Fields<UiGraphic>& f) {
    f("color", &UiGraphic::color)("raycastTarget", &UiGraphic::raycastTarget);
}

Color UiGraphic::DrawnColor() const {
    Color c = color;
    c.a *= UiGroup::StateOf(Object()).alpha;
    return c;
}

UiRect* UiGraphic::OwnRect() const { return GetComponent<UiRect>(); }

bool UiGraphic::Raycast(Vec2 screen, const ScreenCamera* camera) const {
    const UiRect* rect = OwnRect();
    return raycastTarget && rect && rect->ContainsScreenPoint(screen, camera);
}

}  // namespace engine
