#pragma once
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class FontMetrics;

// A text label in the rich-text subset (colour, bold, size, links), aligned in its rect and
// wrapped at its width. Its layout size is the text's measured size.
class UiText : public UiGraphic, public ILayoutSource {
public:
    float fontSize = 36;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wordWrap = true;

    const std::string& Text() const { return text_; }
    // A new text lays its layouts out again.
    void SetText(std::string text);
    // The text without its tags.
    std::string PlainText() const;
    const std::vector<TextRun>& Runs() const;

    // The size the text takes, wrapped at maxWidth when wrapping.
    Vec2 PreferredSizeFor(float maxWidth = std::numeric_limits<float>::infinity()) const;
    float PreferredWidth() const { return PreferredSizeFor().x; }
    // The height at the rect's current width.
    float PreferredHeight() const;
    // The id of the link under a screen point, or "" when there is none.
    std::string LinkAt(Vec2 screen, const ScreenCamera* camera) const;

    float MinSize(int) const override { return 0; }
    float PreferredSize(int axis) const override { return axis == 0 ? PreferredWidth() : PreferredHeight(); }

    // The metrics every text is measured with; fixed-advance until a back-end sets real ones.
    static const FontMetrics& Metrics();
    static void SetMetrics(std::shared_ptr<const FontMetrics> metrics);

    // The text broken into lines at this width (when wrapping), as it is measured and drawn.
    TextLayout Layout(float wrapWidth) const;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<UiText>& f);

private:

    std::string text_;
    mutable std::vector<TextRun> runs_;
    mutable std::string runsText_;
    mutable float runsSize_ = -1;
    mutable bool runsBold_ = false;
    mutable bool runsRich_ = true;
};

}  // namespace engine
