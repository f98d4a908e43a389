/*
 * Places a canvas in its UI tree and fits root screen canvases to the screen. Nesting is found by
 * walking up the scene parents at each call, with nothing cached, and the scale and event camera
 * are then read from the root found. Enabling registers the canvas with the event system and fits
 * it at once; disabling removes it again.
 */
#include "engine/ui/UiCanvas.h"

#include "engine/content/Fields.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenCamera.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScaler.h"

namespace engine {

ENGINE_REGISTER(UiCanvas);

void UiCanvas::Describe(Fields<UiCanvas>& f) {
    f("mode", &UiCanvas::mode)("sortingOrder", &UiCanvas::sortingOrder)("overrideSorting", &UiCanvas::overrideSorting);
    f("worldCamera", &UiCanvas::worldCamera);
}

namespace {
// A disabled canvas on the way up is passed over, so the canvases below it belong to the next
// enabled one.
const UiCanvas* CanvasAbove(const UiCanvas& c) {
    for (SceneObject* o = c.Object().Parent(); o; o = o->Parent()) {
        if (auto* above = o->GetComponent<UiCanvas>(); above && above->Enabled()) return above;
    }
    return nullptr;
}
}  // namespace

bool UiCanvas::IsRoot() const { return CanvasAbove(*this) == nullptr; }

const UiCanvas* UiCanvas::RootCanvas() const {
    const UiCanvas* c = this;
    while (const UiCanvas* above = CanvasAbove(*c)) c = above;
    return c;
}

UiCanvas* UiCanvas::RootCanvas() { return const_cast<UiCanvas*>(static_cast<const UiCanvas*>(this)->RootCanvas()); }

int UiCanvas::EffectiveSortingOrder() const {
    // The walk ends at the root at the latest, since a root sorts by itself; CanvasAbove is
    // therefore not null inside the loop.
    const UiCanvas* c = this;
    while (!c->IsSortingRoot()) c = CanvasAbove(*c);
    return c->sortingOrder;
}

float UiCanvas::ScaleFactor() const {
    const UiCanvas* root = RootCanvas();
    if (root->mode == CanvasMode::World) return 1.0f;
    const auto* scaler = root->Object().GetComponent<UiScaler>();
    return scaler && scaler->Enabled() ? scaler->ScaleFor(Screen::Size()) : 1.0f;
}

const ScreenCamera* UiCanvas::EventCamera() const {
    const UiCanvas* root = RootCanvas();
    return root->mode == CanvasMode::World ? root->worldCamera.Get() : nullptr;
}

Rect UiCanvas::PixelRect() const {
    const Vec2 screen = Screen::Size();
    return {0, 0, screen.x, screen.y};
}

bool UiCanvas::FitToScreen() {
    if (!IsRoot() || mode == CanvasMode::World) return false;
    auto* rect = GetComponent<UiRect>();
    if (!rect) return false;
    const float scale = ScaleFactor();
    const Vec2 screen = Screen::Size();
    // Canvas units times scale give pixels: a 1920x1080 screen at scale 2 makes a rect of 960x540.
    const Vec2 size = screen / scale;
    Transform& t = GetTransform();
    Vec3 position(screen.x * 0.5f, screen.y * 0.5f, 0);
    Vec3 localScale(scale, scale, scale);
    // The target position and scale are in world terms, so a parent's own transform is taken out
    // of them.
    if (Transform* parent = t.Parent()) {
        position = parent->InverseTransformPoint(position);
        localScale /= parent->LossyScale();
    }
    const Vec2 zero(0, 0), half(0.5f, 0.5f);
    // When everything already matches, nothing is written and the caller learns that nothing
    // moved.
    if (t.LocalPosition() == position && t.LocalScale() == localScale && t.LocalRotation() == IdentityQuat() &&
        rect->sizeDelta_ == size && rect->anchorMin_ == zero && rect->anchorMax_ == zero && rect->pivot_ == half) {
        return false;
    }
    t.SetLocalPosition(position);
    t.SetLocalRotation(IdentityQuat());
    t.SetLocalScale(localScale);
    rect->anchorMin_ = zero;
    rect->anchorMax_ = zero;
    rect->pivot_ = half;
    rect->sizeDelta_ = size;
    rect->hasWritten_ = false;
    rect->anchoredPosition_ = Vec2(position) - rect->AnchorReference();
    rect->Refresh();
    return true;
}

void UiCanvas::ForceUpdateCanvases() { EventSystem::Get().UpdateCanvases(); }

void UiCanvas::OnEnable() {
    EventSystem::Get().AddCanvas(this);
    FitToScreen();
}

void UiCanvas::OnDisable() {
    // Find rather than Get, so that teardown does not create an event system.
    if (EventSystem* events = EventSystem::Find()) events->RemoveCanvas(this);
}

}  // namespace engine
