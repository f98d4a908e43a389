#pragma once
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class ScreenCamera;

// Overlay canvases cover the screen on top of everything; camera canvases cover it too and are
// bound to a world camera (headless they are laid out like overlays, beneath them); world
// canvases sit in the scene and are reached through their camera.
ENGINE_ENUM(CanvasMode, int, Overlay, Camera, World)

// The root of a UI tree (or a nested part of one with its own sorting). A root screen canvas
// covers the screen: its rect is the screen's size in canvas units and its scale the scaler's.
// Needs a UiRect on the same object.
class UiCanvas : public Component {
public:
    CanvasMode mode = CanvasMode::Overlay;
    // Higher orders are drawn later, on top, and take the pointer first.
    int sortingOrder = 0;
    // A nested canvas with this set sorts by its own order instead of inside its parent's tree.
    bool overrideSorting = false;
    // The world camera of a camera or world canvas.
    Ref<ScreenCamera> worldCamera;

    // No enabled canvas above it.
    bool IsRoot() const;
    UiCanvas* RootCanvas();
    const UiCanvas* RootCanvas() const;
    // A root, or a nested canvas that sorts by itself.
    bool IsSortingRoot() const { return IsRoot() || overrideSorting; }
    // The order its tree is drawn at: its own when it sorts by itself, else its sorting root's.
    int EffectiveSortingOrder() const;
    // Screen pixels per canvas unit (the root's scaler).
    float ScaleFactor() const;
    // The camera screen points reach this canvas through: a world canvas's camera, else none.
    const ScreenCamera* EventCamera() const;
    // The screen area the root covers, in pixels.
    Rect PixelRect() const;
    // Fits a root screen canvas to the screen and its scaler; true when anything moved.
    bool FitToScreen();
    // Fits every canvas and lays out every layout at once, as before a frame is drawn.
    static void ForceUpdateCanvases();

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<UiCanvas>& f);
};

}  // namespace engine
