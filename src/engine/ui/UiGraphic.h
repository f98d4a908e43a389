#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class ScreenCamera;
class UiRect;

// Something the canvas draws: images, textures and texts. A graphic that is a raycast target is
// what the pointer hits (transparent ones too; groups decide what lets the pointer through).
class UiGraphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    void SetColor(const Color& c) { color = c; }
    void SetAlpha(float a) { color.a = a; }
    float Alpha() const { return color.a; }
    // The colour as drawn: its own, with the alpha of the groups above.
    Color DrawnColor() const;
    UiRect* OwnRect() const;
    // Whether the pointer at this screen point hits it (the groups and masks above are the event
    // system's to test).
    virtual bool Raycast(Vec2 screen, const ScreenCamera* camera) const;

    static void Describe(Fields<UiGraphic>& f);
};

}  // namespace engine
