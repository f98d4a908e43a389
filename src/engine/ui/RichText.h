#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class FontMetrics;

// A stretch of text in one style.
struct TextRun {
    std::string text;
    // Unset: the label's own colour.
    std::optional<Color> color;
    bool bold = false;
    float size = 0;
    // The id of the link the run belongs to; empty when none.
    std::string link;

    bool operator==(const TextRun&) const = default;
};

// Splits text in the rich-text subset into runs: <b>...</b>, <color=#RRGGBB[AA] or a name>...
// </color>, <size=N, N% or +N/-N>...</size> and <link="id">...</link>, nested. Anything else in
// angle brackets stays as text.
std::vector<TextRun> ParseRichText(std::string_view text, float baseSize, bool baseBold);

// One character placed on a line.
struct TextGlyph {
    float x = 0;
    float advance = 0;
    int run = 0;
    bool space = false;
    char32_t ch = 0;
};

struct TextLine {
    std::vector<TextGlyph> glyphs;
    float width = 0;
    float height = 0;
};

// Runs broken into lines: at newlines, and at spaces (or inside a word too long for a line) where
// a line would pass the wrap width.
struct TextLayout {
    std::vector<TextLine> lines;
    Vec2 size{0, 0};
};
TextLayout LayoutText(const std::vector<TextRun>& runs, float baseSize, const FontMetrics& metrics, float wrapWidth);

}  // namespace engine
