#pragma once
#include <limits>
#include <string>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

// Which sides a TextSizer fits (bit flags).
ENGINE_ENUM(TextSizerMode, int, None = 0, Horizontal = 1, Vertical = 2, Both = 3)

// Fits the label's rectangle to its text on the controlled axes, within limits, whenever the text,
// the rectangle or the axes change.
class TextSizer : public engine::Component {
public:
    using Mode = TextSizerMode;
    engine::Ref<engine::UiText> Text;
    bool ResizeTextObject = true;
    engine::Vec2 Padding{0, 0};
    engine::Vec2 MaxSize{1000, std::numeric_limits<float>::infinity()};
    engine::Vec2 MinSize{0, 0};
    Mode ControlAxes = Mode::Both;

    // Re-reads the label and its rectangle and fits again on the next frame.
    void Refresh();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    static void Describe(engine::Fields<TextSizer>& f);

private:
    bool Controls(int axis) const;
    void Fit();

    std::string _lastText;
    Mode _lastControlAxes = Mode::None;
    engine::Vec2 _lastSize{0, 0};
    bool _forceRefresh = false;
    bool _isTextNull = true;
    engine::Ref<engine::UiRect> _textRectTransform;
    engine::Ref<engine::UiRect> _selfRectTransform;
};
