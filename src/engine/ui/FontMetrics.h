#pragma once

namespace engine {

// How wide characters are and how tall lines are, for measuring text. The window's font supplies
// real metrics; headless every character has the same advance.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float Advance(char32_t c, float size, bool bold) const = 0;
    virtual float LineHeight(float size) const = 0;
};

// Every character advances `advance` times the font size; a line is `lineHeight` times it.
class FixedAdvanceFont : public FontMetrics {
public:
    float advance = 0.5f;
    float lineHeight = 1.2f;

    float Advance(char32_t, float size, bool) const override { return advance * size; }
    float LineHeight(float size) const override { return lineHeight * size; }
};

}  // namespace engine
