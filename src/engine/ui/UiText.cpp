/*
 * Holds a label's text, splits it into styled runs and measures them with font metrics shared by
 * all labels. Runs caches the split text, Layout breaks it into lines, and the preferred sizes and
 * LinkAt are read from that layout. A new text on an active label, enabling, disabling and new
 * metrics mark layouts dirty.
 */
#include "engine/ui/UiText.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"

namespace engine {

ENGINE_REGISTER(UiText);

void UiText::Describe(Fields<UiText>& f) {
    f.Inherit<UiGraphic>();
    f.Property<std::string>(
        "text", [](const UiText& t) { return t.Text(); }, [](UiText& t, const std::string& s) { t.SetText(s); });
    f("fontSize", &UiText::fontSize)("bold", &UiText::bold)("alignment", &UiText::alignment);
    f("richText", &UiText::richText)("wordWrap", &UiText::wordWrap);
}

namespace {
std::shared_ptr<const FontMetrics>& MetricsSlot() {
    static std::shared_ptr<const FontMetrics> metrics = std::make_shared<FixedAdvanceFont>();
    return metrics;
}
}  // namespace

const FontMetrics& UiText::Metrics() { return *MetricsSlot(); }

void UiText::SetMetrics(std::shared_ptr<const FontMetrics> metrics) {
    // Null brings back the fixed-advance font, so the slot is never empty and Metrics can
    // dereference it.
    MetricsSlot() = metrics ? std::move(metrics) : std::make_shared<FixedAdvanceFont>();
    UiLayout::MarkAllDirty();
}

void UiText::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // An inactive label can skip this, because OnEnable marks it dirty anyway.
    if (IsActiveAndEnabled()) UiLayout::MarkDirty(Object());
}

void UiText::OnEnable() { UiLayout::MarkDirty(Object()); }

void UiText::OnDisable() { UiLayout::MarkDirty(Object()); }

const std::vector<TextRun>& UiText::Runs() const {
    // Size, bold and richText are public fields that change without a call, so the cache is
    // checked against the inputs it was built from.
    if (runsText_ != text_ || runsSize_ != fontSize || runsBold_ != bold || runsRich_ != richText) {
        if (richText) {
            runs_ = ParseRichText(text_, fontSize, bold);
        } else {
            TextRun run;
            run.text = text_;
            run.size = fontSize;
            run.bold = bold;
            runs_ = text_.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{run};
        }
        runsText_ = text_;
        runsSize_ = fontSize;
        runsBold_ = bold;
        runsRich_ = richText;
    }
    return runs_;
}

std::string UiText::PlainText() const {
    std::string out;
    for (const auto& run : Runs()) out += run.text;
    return out;
}

TextLayout UiText::Layout(float wrapWidth) const {
    // An infinite width means no line is ever too long, which turns wrapping off.
    return LayoutText(Runs(), fontSize, Metrics(), wordWrap ? wrapWidth : std::numeric_limits<float>::infinity());
}

Vec2 UiText::PreferredSizeFor(float maxWidth) const { return Layout(maxWidth).size; }

float UiText::PreferredHeight() const {
    const UiRect* rect = OwnRect();
    return Layout(rect ? rect->Width() : std::numeric_limits<float>::infinity()).size.y;
}

std::string UiText::LinkAt(Vec2 screen, const ScreenCamera* camera) const {
    const UiRect* rect = OwnRect();
    Vec2 local;
    if (!rect || !rect->ScreenPointToLocalPoint(screen, camera, local)) return "";
    const Rect box = rect->GetRect();
    const TextLayout layout = Layout(box.width);
    // Glyphs name their run by index, so this must be the same list the layout was built from.
    const auto& runs = Runs();
    // Lines stack down from the block's top, which sits where the vertical alignment puts it.
    float top = box.Max().y - (box.height - layout.size.y) * VerticalFraction(alignment);
    for (const TextLine& line : layout.lines) {
        const float bottom = top - line.height;
        // A point on the edge shared by two lines belongs to the upper one, so no point hits both.
        if (local.y < top && local.y >= bottom) {
            const float left = box.x + (box.width - line.width) * HorizontalFraction(alignment);
            for (const TextGlyph& g : line.glyphs) {
                if (local.x >= left + g.x && local.x < left + g.x + g.advance) return runs[g.run].link;
            }
            // The point is on this line but beside its glyphs, so no other line can match.
            return "";
        }
        top = bottom;
    }
    return "";
}

}  // namespace engine
