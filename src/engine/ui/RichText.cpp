/*
 * Turns marked-up label text into styled runs, then breaks those runs into measured lines.
 * ParseRichText walks the text once: ApplyTag changes the Style for a tag it accepts, and
 * everything else is appended to a run in the style of that moment. LayoutText decodes the runs'
 * UTF-8, places glyphs by the advances FontMetrics gives and wraps them at the given width. Glyphs
 * name their run by index, so a layout has to be read beside the run vector it was made from.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/ui/FontMetrics.h"

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Accepts a lower-case name from the table, or # with 3, 4, 6 or 8 hex digits; any other length or
// a non-hex digit gives nullopt, which leaves the tag visible as text.
std::optional<Color> ParseColor(std::string_view v) {
    struct Named {
        const char* name;
        Color color;
    };
    static const Named kNames[] = {{"black", {0, 0, 0, 1}},
                                   {"blue", {0, 0, 1, 1}},
                                   {"green", {0, 1, 0, 1}},
                                   {"orange", {1, 0.5f, 0, 1}},
                                   {"purple", {0.63f, 0.13f, 0.94f, 1}},
                                   {"red", {1, 0, 0, 1}},
                                   {"white", {1, 1, 1, 1}},
                                   {"yellow", {1, 1, 0, 1}}};
    for (const auto& n : kNames) {
        if (v == n.name) return n.color;
    }
    if (v.empty() || v[0] != '#') return std::nullopt;
    v.remove_prefix(1);
    const bool shortForm = v.size() == 3 || v.size() == 4;
    if (!shortForm && v.size() != 6 && v.size() != 8) return std::nullopt;
    // Alpha stays 1 when the value has digits for three channels.
    float channels[4] = {1, 1, 1, 1};
    const size_t width = shortForm ? 1 : 2;
    for (size_t i = 0; i * width < v.size(); ++i) {
        int value = 0;
        for (size_t k = 0; k < width; ++k) {
            const int d = HexDigit(v[i * width + k]);
            if (d < 0) return std::nullopt;
            value = value * 16 + d;
        }
        // Repeats a single digit as a pair: 8 becomes 8 * 17 = 136, the same as 88, and f becomes
        // 255.
        if (shortForm) value *= 17;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// A percentage is taken of the base size and a signed number is added to the enclosing size. With
// base 20 inside a size of 40, "150%" gives 30 and "+4" gives 44.
std::optional<float> ParseSize(std::string_view v, float current, float base) {
    if (v.empty()) return std::nullopt;
    const bool percent = v.back() == '%';
    if (percent) v.remove_suffix(1);
    const bool relative = v.front() == '+' || v.front() == '-';
    const bool negative = v.front() == '-';
    if (relative) v.remove_prefix(1);
    float n = 0;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // The number must use up the whole value, so "12px" is refused.
    if (ec != std::errc() || ptr != v.data() + v.size()) return std::nullopt;
    if (percent) return base * n / 100.0f;
    if (relative) return current + (negative ? -n : n);
    return n;
}

std::string_view Unquote(std::string_view v) {
    // The length test keeps a lone quote character, which is its own front and back, from being
    // stripped.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Values of the tags now open, innermost last, so closing one brings back the value around it:
// red, then blue, then a close is red again. Bold has no value to restore and needs just a depth.
// The kinds are separate, so they may close in a different order than they opened.
struct Style {
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::vector<std::string> links;
    int bold = 0;
};

// Applies one tag to the style; false when it is not a tag of the subset.
bool ApplyTag(std::string_view tag, Style& s, float base) {
    if (tag == "b") {
        ++s.bold;
        return true;
    }
    if (tag == "/b") {
        // Stopping at zero lets a later opening tag still turn bold on after a stray close.
        if (s.bold > 0) --s.bold;
        return true;
    }
    // A close with nothing open changes no style but still counts as a tag, so it is swallowed.
    if (tag == "/color" || tag == "/size" || tag == "/link") {
        if (tag == "/color" && !s.colors.empty()) s.colors.pop_back();
        if (tag == "/size" && !s.sizes.empty()) s.sizes.pop_back();
        if (tag == "/link" && !s.links.empty()) s.links.pop_back();
        return true;
    }
    const size_t eq = tag.find('=');
    if (eq == std::string_view::npos) return false;
    const std::string_view key = tag.substr(0, eq);
    const std::string_view value = Unquote(tag.substr(eq + 1));
    if (key == "color") {
        const auto c = ParseColor(value);
        if (!c) return false;
        s.colors.push_back(*c);
        return true;
    }
    if (key == "size") {
        const float current = s.sizes.empty() ? base : s.sizes.back();
        const auto size = ParseSize(value, current, base);
        // A relative size can fall below zero, as "-12" does inside 10; the tag is then refused
        // and stays as text.
        if (!size || *size < 0) return false;
        s.sizes.push_back(*size);
        return true;
    }
    if (key == "link") {
        s.links.emplace_back(value);
        return true;
    }
    return false;
}

// Decodes one UTF-8 character at i and moves past it; bad bytes read as themselves.
char32_t NextChar(std::string_view s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    // A sequence cut short by the end of the string falls back to its lead byte, which keeps the
    // reads below in range.
    if (extra && i + extra >= s.size()) extra = 0;
    // Keeps the payload bits of the lead byte, then adds six per following byte: C3 A9 gives 3,
    // then 3 * 64 + 41 = 233.
    char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += 1 + extra;
    return c;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, float baseSize, bool baseBold) {
    std::vector<TextRun> runs;
    Style style;
    auto current = [&] {
        TextRun r;
        if (!style.colors.empty()) r.color = style.colors.back();
        r.bold = baseBold || style.bold > 0;
        r.size = style.sizes.empty() ? baseSize : style.sizes.back();
        if (!style.links.empty()) r.link = style.links.back();
        return r;
    };
    // Text whose style equals the last run's joins that run, so tags with no lasting effect do not
    // split it: "a<b></b>c" is one run, "ac".
    auto append = [&](std::string_view chunk) {
        TextRun r = current();
        if (!runs.empty()) {
            TextRun& last = runs.back();
            if (last.color == r.color && last.bold == r.bold && last.size == r.size && last.link == r.link) {
                last.text += chunk;
                return;
            }
        }
        r.text = chunk;
        runs.push_back(std::move(r));
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos && ApplyTag(text.substr(i + 1, close - i - 1), style, baseSize)) {
                i = close + 1;
                continue;
            }
        }
        // Searching from i + 1 takes a '<' that opened no tag as text and guarantees progress. In
        // "<x <b>" the first bracket is refused, but the scan stops again at the second and finds
        // the bold tag.
        const size_t next = std::min(text.find('<', i + 1), text.size());
        append(text.substr(i, next - i));
        i = next;
    }
    return runs;
}

TextLayout LayoutText(const std::vector<TextRun>& runs, float baseSize, const FontMetrics& metrics, float wrapWidth) {
    TextLayout out;
    // There is a line from the start, so empty text still measures one line high at the base size.
    out.lines.emplace_back();
    float pen = 0;
    // Index in the current line's glyphs of its latest space, the place to break; -1 when there is
    // none.
    int lastSpace = -1;
    // An empty line is as tall as the text where it was broken.
    float lastSize = baseSize;
    // Closes a line once its glyphs are final. Trailing spaces add nothing to the width, and the
    // largest run size on the line sets its height.
    auto finish = [&](TextLine& line) {
        line.width = 0;
        for (const auto& g : line.glyphs) {
            if (!g.space) line.width = std::max(line.width, g.x + g.advance);
        }
        float size = 0;
        for (const auto& g : line.glyphs) size = std::max(size, runs[g.run].size);
        line.height = metrics.LineHeight(line.glyphs.empty() ? lastSize : size);
    };
    for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
        const TextRun& run = runs[r];
        size_t i = 0;
        while (i < run.text.size()) {
            const char32_t c = NextChar(run.text, i);
            lastSize = run.size;
            if (c == '\n') {
                finish(out.lines.back());
                out.lines.emplace_back();
                pen = 0;
                lastSpace = -1;
                continue;
            }
            const float advance = metrics.Advance(c, run.size, run.bold);
            TextLine* line = &out.lines.back();
            // Spaces may hang past the edge, and a glyph wider than the whole line still goes on
            // an empty one. The small slack absorbs rounding in the summed advances. With width 20
            // and advances of 5, "ab cde" overflows at d: the line keeps "ab", the space is
            // dropped and c moves down to x 0.
            if (c != ' ' && pen + advance > wrapWidth + 1e-3f && !line->glyphs.empty()) {
                TextLine next;
                if (lastSpace >= 0) {
                    next.glyphs.assign(line->glyphs.begin() + lastSpace + 1, line->glyphs.end());
                    line->glyphs.resize(lastSpace);
                }
                // Must come before the push_back below, which can reallocate the lines and leave
                // this pointer dangling; it is fetched again afterwards.
                finish(*line);
                pen = 0;
                for (auto& g : next.glyphs) {
                    g.x = pen;
                    pen += g.advance;
                }
                out.lines.push_back(std::move(next));
                line = &out.lines.back();
                lastSpace = -1;
            }
            if (c == ' ') lastSpace = static_cast<int>(line->glyphs.size());
            line->glyphs.push_back({pen, advance, r, c == ' ', c});
            pen += advance;
        }
    }
    // Closes the last line, which no newline or wrap has closed. Text ending in a newline
    // therefore has an extra empty line.
    finish(out.lines.back());
    for (const auto& line : out.lines) {
        out.size.x = std::max(out.size.x, line.width);
        out.size.y += line.height;
    }
    return out;
}

}  // namespace engine
