/*
 * Checks the label each frame and refits its rectangle when the text, the size or the axes differ
 * from those stored at the last fit. Refresh looks up the rectangle and forces the next pass; Fit
 * measures the text, applies limits and padding, and stores the new values for the next
 * comparison.
 */
#include "Scripts/UI/Kit/TextSizer.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"

void TextSizer::OnCreate() {
    if (!Text) Text = Object().GetComponent<engine::UiText>();
}

void TextSizer::OnStart() { Refresh(); }

void TextSizer::Refresh() {
    _isTextNull = !Text;
    _textRectTransform = Text ? Text->Object().GetComponent<engine::UiRect>() : nullptr;
    _selfRectTransform = _textRectTransform;
    _forceRefresh = true;
}

// Axis 0 tests bit 1 and axis 1 tests bit 2, so Vertical (2) is false for axis 0 and true for axis
// 1.
bool TextSizer::Controls(int axis) const { return (static_cast<int>(ControlAxes) & (axis == 0 ? 1 : 2)) != 0; }

void TextSizer::OnUpdate() {
    // The flag changes only in Refresh, so a label assigned after a Refresh that found none needs
    // another Refresh.
    if (_isTextNull || !Text || !_selfRectTransform) return;
    const engine::Vec2 size = _selfRectTransform->Size();
    const engine::Vec2 d = size - _lastSize;
    if (Text->Text() != _lastText || glm::dot(d, d) >= 1e-10f || _forceRefresh || ControlAxes != _lastControlAxes) {
        Fit();
    }
}

void TextSizer::Fit() {
    engine::UiRect& rect = *_selfRectTransform;
    const engine::Vec2 current = rect.Size();
    engine::Vec2 lo, hi;
    for (int axis = 0; axis < 2; ++axis) {
        if (Controls(axis)) {
            lo[axis] = MinSize[axis];
            hi[axis] = MaxSize[axis];
        } else {
            // An axis that isn't controlled keeps its size, less padding: a width of 200 with
            // padding 20 has the text measured for 180.
            lo[axis] = hi[axis] = current[axis] - Padding[axis];
        }
    }
    const engine::Vec2 preferred = Text->PreferredSizeFor(hi.x);
    for (int axis = 0; axis < 2; ++axis) {
        if (!Controls(axis)) continue;
        // The inner max keeps the bounds in order for clamp, so MinSize wins over a smaller
        // MaxSize. Padding comes after the limits: preferred 120, maximum 100 and padding 10 give
        // 110.
        const float fitted = std::clamp(preferred[axis], lo[axis], std::max(lo[axis], hi[axis])) + Padding[axis];
        rect.SetSizeWithCurrentAnchors(axis, fitted);
        if (ResizeTextObject && _textRectTransform && _textRectTransform.Get() != &rect) {
            _textRectTransform->SetSizeWithCurrentAnchors(axis, fitted);
        }
    }
    _lastText = Text->Text();
    // Read back after resizing, so this fit's own change doesn't trigger another one next frame.
    _lastSize = rect.Size();
    _lastControlAxes = ControlAxes;
    _forceRefresh = false;
}

void TextSizer::Describe(engine::Fields<TextSizer>& f) {
    f("Text", &TextSizer::Text)("ResizeTextObject", &TextSizer::ResizeTextObject)("Padding", &TextSizer::Padding);
    f("MaxSize", &TextSizer::MaxSize)("MinSize", &TextSizer::MinSize)("ControlAxes", &TextSizer::ControlAxes);
    f.Method("Refresh", &TextSizer::Refresh);
}

ENGINE_REGISTER(TextSizer);
