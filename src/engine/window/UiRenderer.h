#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <imgui.h>

#include "engine/core/Math.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/UiImageMesh.h"
#include "engine/window/GlTextureCache.h"

struct ImDrawList;
struct ImFont;

namespace engine {

class ScreenCamera;
class SceneObject;
class UiImage;
class UiText;
class UiTexture;
class Window;
class WindowSystem;

// Advances measured from the window's font, so layout and drawing agree. A copy of the font's
// tables: it outlives the window's ImGui context safely.
class BakedFontMetrics : public FontMetrics {
public:
    // Advances and the line height per unit of font size (the font's em).
    struct Face {
        std::unordered_map<char32_t, float> advances;
        float fallback = 0.5f;
    };
    Face regular, bold;
    float lineHeight = 1.2f;

    float Advance(char32_t c, float size, bool isBold) const override;
    float LineHeight(float size) const override { return lineHeight * size; }
};

// Draws the UI canvases into the window through ImGui's background draw list, under ImGui's own
// windows and over the scene: canvases in the event system's order, each tree parents first,
// images as their sprites (simple, sliced, tiled or filled; a missing sprite as the
// colour), run-time textures as what they show, texts glyph by
// glyph where their layout puts them, masks as clip rectangles, group alpha on everything.
// A font size is the font's em in canvas units.
class UiRenderer {
public:
    // The layer the UI draws at, above the scene's.
    static constexpr int kUiLayer = 100;
    static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // The size glyphs are baked at; larger text is scaled up from it.
    static constexpr float kBakeSize = 48;

    // Loads the fonts (glyphs for every localised text and general punctuation), gives UiText
    // their metrics and adds the UI layer to the window. Null with the reason in `error` when the
    // fonts cannot be read.
    static UiRenderer* Install(WindowSystem& windows, std::string& error);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void Draw(Window& window);
    // Graphics drawn by the last frame, for tests.
    int LastDrawn() const { return drawn_; }

private:
    // The texture a UiTexture names, or null (reported once) when it cannot be loaded.
    const Texture* NamedTexture(const std::string& name);
    struct Target;
    struct GpuTexture {
        unsigned id = 0;
        int width = 0, height = 0;
    };
    UiRenderer() = default;
    bool Load(std::string& error);
    void DrawTree(SceneObject& obj, const ScreenCamera* camera, bool top, Target& target);
    void DrawImage(const UiImage& image, const ScreenCamera* camera, Target& target);
    void DrawTexture(const UiTexture& texture, const ScreenCamera* camera, Target& target);
    void DrawText(const UiText& text, const ScreenCamera* camera, Target& target);
    unsigned Upload(uint64_t id, int width, int height, const std::vector<uint8_t>& rgba);

    std::vector<uint16_t> ranges_;
    ImFont* regular_ = nullptr;
    ImFont* bold_ = nullptr;
    std::shared_ptr<BakedFontMetrics> metrics_;
    std::unordered_map<uint64_t, GpuTexture> textures_;
    GlTextureCache sprites_;
    // Named textures that could not be loaded, each reported once and drawn as their tint.
    std::unordered_set<std::string> badTextures_;
    // Kept between images so drawing allocates nothing once warm.
    UiImageMesh mesh_;
    std::vector<ImVec2> points_;
    int drawn_ = 0;
};

}  // namespace engine
