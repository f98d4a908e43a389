/*
 * Moves a content rect behind a view rect in answer to drags, the wheel and its own velocity. The
 * input handlers set the content's position at once, while OnLateUpdate runs the spring and the
 * glide, measures velocity during a drag and reports changes. CalculateOffset is the shared test
 * of the limits: it gives the correction that brings the content back to the view's edges, and
 * each movement type uses that correction differently. Bounds are compared in the view's own
 * space.
 */
#include "engine/ui/UiScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace engine {

ENGINE_REGISTER(UiScrollView);

void UiScrollView::Describe(Fields<UiScrollView>& f) {
    f("content", &UiScrollView::content)("viewport", &UiScrollView::viewport);
    f("horizontal", &UiScrollView::horizontal)("vertical", &UiScrollView::vertical);
    f("movementType", &UiScrollView::movementType)("elasticity", &UiScrollView::elasticity);
    f("inertia", &UiScrollView::inertia)("decelerationRate", &UiScrollView::decelerationRate);
    f("scrollSensitivity", &UiScrollView::scrollSensitivity)("onValueChanged", &UiScrollView::onValueChanged);
}

namespace {

// A spring towards the target that never overshoots it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) without calling it, and stays stable for long frames.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True once the step has reached or passed the target from either side, so the result snaps to
    // it.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

// How far content stretched past the view moves under a pull, so it gives less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    const float sign = overStretching < 0 ? -1.0f : 1.0f;
    // The result approaches viewSize but never reaches it. A pull of 100 past a view of 200 gives
    // (1 - 1 / 1.275) * 200, about 43.
    return (1 - (1 / ((std::abs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * sign;
}

}  // namespace

UiRect* UiScrollView::ViewRect() const {
    if (UiRect* v = viewport.Get()) return v;
    return GetComponent<UiRect>();
}

Rect UiScrollView::ViewBounds() const {
    const UiRect* view = ViewRect();
    return view ? view->GetRect() : Rect{};
}

Rect UiScrollView::ContentBounds() const {
    const UiRect* view = ViewRect();
    const UiRect* c = content.Get();
    if (!view || !c) return {};
    Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    // All four corners are taken because rotation can make any of them the outermost in the view's
    // space.
    for (const Vec3& corner : c->WorldCorners()) {
        const Vec2 p(view->GetTransform().InverseTransformPoint(corner));
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    Rect bounds = Rect::FromMinMax(min, max);
    // Content smaller than the view counts as the view's size, kept about its pivot.
    const Rect v = view->GetRect();
    Vec2 size = bounds.Size(), center = bounds.Center();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = v.Size()[axis] - size[axis];
        if (excess > 0) {
            // Grows the bounds away from the pivot. Content 60 high with pivot 1 in a view of 100
            // has an excess of 40: the centre drops by 20 and the top edge stays where it was.
            center[axis] -= excess * (c->Pivot()[axis] - 0.5f);
            size[axis] = v.Size()[axis];
        }
    }
    return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

Vec2 UiScrollView::CalculateOffset(Vec2 delta) const {
    Vec2 offset(0, 0);
    if (movementType == ScrollMovement::Unrestricted) return offset;
    const Rect view = ViewBounds();
    const Rect c = ContentBounds();
    Vec2 min = c.Min(), max = c.Max();
    if (horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        const float maxOffset = view.Max().x - max.x, minOffset = view.Min().x - min.x;
        // A gap at the left edge. With the view from 0 to 100 and content from 10 to 210,
        // minOffset is -10, which moves the content back to the view's edge. The small tolerance
        // keeps rounding errors from counting as gaps.
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical) {
        min.y += delta.y;
        max.y += delta.y;
        const float maxOffset = view.Max().y - max.y, minOffset = view.Min().y - min.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

void UiScrollView::SetContentPosition(Vec2 position) {
    UiRect* c = content.Get();
    if (!c) return;
    const Vec2 now = c->AnchoredPosition();
    // A locked axis keeps its present position whatever the caller worked out.
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position != now) c->SetAnchoredPosition(position);
}

float UiScrollView::HorizontalNormalizedPosition() const {
    const Rect view = ViewBounds(), c = ContentBounds();
    // Nothing is hidden, so there is no range to divide by; the answer is one end or the other.
    if (c.width <= view.width + 0.001f) return view.x > c.x ? 1.0f : 0.0f;
    // With content 300 wide starting at -50 and a view 100 wide starting at 0, this is 50 / 200 =
    // 0.25.
    return (view.x - c.x) / (c.width - view.width);
}

float UiScrollView::VerticalNormalizedPosition() const {
    const Rect view = ViewBounds(), c = ContentBounds();
    if (c.height <= view.height + 0.001f) return view.y > c.y ? 1.0f : 0.0f;
    return (view.y - c.y) / (c.height - view.height);
}

void UiScrollView::SetNormalizedPosition(Vec2 p) {
    SetNormalizedPositionOn(p.x, 0);
    SetNormalizedPositionOn(p.y, 1);
}

void UiScrollView::SetNormalizedPositionOn(float value, int axis) {
    UiRect* c = content.Get();
    if (!c) return;
    const Rect view = ViewBounds(), bounds = ContentBounds();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    // The inverse of the normalised position: 0.25 with 200 hidden puts the content's minimum 50
    // below the view's.
    const float wantedMin = view.Min()[axis] - value * hidden;
    const float move = wantedMin - bounds.Min()[axis];
    if (std::abs(move) <= 0.01f) return;
    Vec2 p = c->AnchoredPosition();
    p[axis] += move;
    c->SetAnchoredPosition(p);
    velocity_[axis] = 0;
}

// Stops a glide as soon as a drag becomes possible, before it begins.
void UiScrollView::OnInitializePotentialDrag(PointerEvent&) { velocity_ = Vec2(0, 0); }

void UiScrollView::OnBeginDrag(PointerEvent& e) {
    UiRect* view = ViewRect();
    // If the pointer cannot be placed on the view's plane, dragging_ stays false and OnDrag
    // ignores the moves that follow.
    if (!content || !view || !view->ScreenPointToLocalPoint(e.position, e.pressCamera, pointerStart_)) return;
    contentStart_ = content->AnchoredPosition();
    dragging_ = true;
}

void UiScrollView::OnDrag(PointerEvent& e) {
    UiRect* view = ViewRect();
    Vec2 local;
    if (!dragging_ || !content || !view || !view->ScreenPointToLocalPoint(e.position, e.pressCamera, local)) return;
    // Measured from the start of the drag rather than the last event, so corrections at the edges
    // do not build up and the content returns under the pointer.
    Vec2 position = contentStart_ + (local - pointerStart_);
    const Vec2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    if (movementType == ScrollMovement::Elastic) {
        const Rect v = ViewBounds();
        // The full correction is already in position; this gives part of it back. Pulled 100 past
        // the edge of a 200 view, the content shows about 43 past it.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, v.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, v.height);
    }
    SetContentPosition(position);
}

void UiScrollView::OnEndDrag(PointerEvent&) { dragging_ = false; }

void UiScrollView::OnScroll(PointerEvent& e) {
    if (!content) return;
    Vec2 delta = e.scrollDelta;
    // The wheel scrolls down when turned towards the user; content moves the other way.
    delta.y *= -1;
    if (vertical && !horizontal) {
        // With one axis open, the stronger wheel direction drives it, so a sideways wheel can
        // scroll a vertical list.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    // Holds until the end of the next OnLateUpdate, where it makes the elastic spring three times
    // slower.
    scrolling_ = true;
    Vec2 position = content->AnchoredPosition() + delta * scrollSensitivity;
    if (movementType == ScrollMovement::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
    SetContentPosition(position);
}

void UiScrollView::OnLateUpdate() {
    UiRect* c = content.Get();
    if (!c) return;
    const float dt = Time::UnscaledDeltaTime();
    const Vec2 offset = CalculateOffset(Vec2(0, 0));
    if (!dragging_ && (offset != Vec2(0, 0) || velocity_ != Vec2(0, 0))) {
        Vec2 position = c->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // The spring takes over only on an axis that is out of bounds; the other axis can go
            // on gliding.
            if (movementType == ScrollMovement::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                const float smooth = scrolling_ ? elasticity * 3 : elasticity;
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, smooth, dt);
                if (std::abs(speed) < 1) speed = 0;
                velocity_[axis] = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
                // velocity of 1000 falls to about 367 after half a second, however many frames
                // that takes.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movementType == ScrollMovement::Clamped) position += CalculateOffset(position - c->AnchoredPosition());
        SetContentPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // previousPosition_ still holds the last reported position here. NotifyIfMoved updates it,
        // so it must run after this or the measured velocity would be zero.
        const Vec2 measured = (c->AnchoredPosition() - previousPosition_) / dt;
        // Smooths out jerky pointer moves: a frame of 0.02 seconds takes in a fifth of the
        // difference, and one of 0.1 or longer takes all of it.
        velocity_ += (measured - velocity_) * std::min(dt * 10, 1.0f);
    }
    NotifyIfMoved();
    scrolling_ = false;
}

void UiScrollView::NotifyIfMoved() {
    const UiRect* c = content.Get();
    const Rect view = ViewBounds(), bounds = ContentBounds();
    const Vec2 position = c ? c->AnchoredPosition() : Vec2(0, 0);
    // A resized view or content also counts as a change, since it can alter the normalised
    // position.
    if (view == previousView_ && bounds == previousContent_ && position == previousPosition_) return;
    // Stored before the event is raised, so content moved by a listener is noticed at the next
    // late update.
    previousView_ = view;
    previousContent_ = bounds;
    previousPosition_ = position;
    onValueChanged.Invoke(NormalizedPosition());
}

void UiScrollView::OnDisable() {
    // A drag cut short by disabling does not resume; it needs a new OnBeginDrag.
    dragging_ = false;
    velocity_ = Vec2(0, 0);
}

}  // namespace engine
