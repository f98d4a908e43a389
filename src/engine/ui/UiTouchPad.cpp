/*
 * Adds up a frame's drags into look axes and, given a control path, writes them to the input
 * control once the pointer events are done. The axes count only in the frame stamped in frame_, so
 * they read as zero later without a reset. Enabling registers the pad with the event system;
 * disabling undoes that.
 */
#include "engine/ui/UiTouchPad.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"

namespace engine {

ENGINE_REGISTER(UiTouchPad);

void UiTouchPad::Describe(Fields<UiTouchPad>& f) {
    f("padName", &UiTouchPad::padName)("sensitivity", &UiTouchPad::sensitivity)("controlPath",
                                                                                &UiTouchPad::controlPath);
}

UiTouchPad* UiTouchPad::Find(std::string_view name) {
    EventSystem* events = EventSystem::Find();
    return events ? events->FindTouchPad(name) : nullptr;
}

Vec2 UiTouchPad::Axes() const { return frame_ == Time::FrameCount() ? axes_ : Vec2(0, 0); }

void UiTouchPad::OnPointerDown(PointerEvent&) {
    held_ = true;
    pointerDown.Invoke();
}

void UiTouchPad::OnPointerUp(PointerEvent&) { held_ = false; }

void UiTouchPad::OnDrag(PointerEvent& e) {
    if (!held_) return;
    const UiRect* rect = GetComponent<UiRect>();
    const UiCanvas* canvas = rect ? rect->Canvas() : nullptr;
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    const int64_t now = Time::FrameCount();
    // The first drag of a frame starts afresh and later ones add up: deltas of 4 and 6 at scale 2
    // and sensitivity 1 give 5.
    if (frame_ != now) axes_ = Vec2(0, 0);
    frame_ = now;
    axes_ += e.delta / scale * sensitivity;
}

void UiTouchPad::EndOfPointerEvents() {
    if (controlPath.empty()) return;
    const Vec2 axes = Axes();
    // Sent only on a change, which includes the one zero that follows the last drag.
    if (axes == sent_) return;
    sent_ = axes;
    InputSystem::Get().SetControl(controlPath, axes);
}

void UiTouchPad::OnEnable() {
    EventSystem& events = EventSystem::Get();
    events.AddTouchPad(this);
    events.pointerEventsDone.Add(
        this, [this] { EndOfPointerEvents(); }, this);
}

void UiTouchPad::OnDisable() {
    held_ = false;
    axes_ = Vec2(0, 0);
    if (EventSystem* events = EventSystem::Find()) {
        events->RemoveTouchPad(this);
        events->pointerEventsDone.Remove(this);
    }
    // EndOfPointerEvents is no longer subscribed, so a value left in the control must be zeroed
    // here.
    if (sent_ != Vec2(0, 0) && Runtime::Current().FindSystem<InputSystem>()) {
        sent_ = Vec2(0, 0);
        InputSystem::Get().SetControl(controlPath, sent_);
    }
}

}  // namespace engine
