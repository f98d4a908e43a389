/*
 * Draws the game's UI canvases through ImGui's background draw list, with fonts baked into ImGui's
 * atlas. Install loads the fonts once, hands their measured widths to UiText so that layout and
 * drawing agree, and registers Draw as a window layer. Each Draw walks the canvases in draw order;
 * DrawTree goes down each one, drawing an object's own graphics before its children and clipping
 * those children to masks. Every point passes through Target::ToDisplay, which turns rect space
 * into ImGui's display space. Sprites and named textures reach the GPU through sprites_, render
 * targets through Upload.
 */
#include "engine/window/UiRenderer.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/content/Content.h"
#include "engine/content/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenCamera.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiMask.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTexture.h"
#include "engine/window/WindowSystem.h"

namespace engine {

// Widths are stored per em, so one bake serves every size: 0.6 em at size 20 is 12 units. A
// character that was not baked takes the face's fallback width.
float BakedFontMetrics::Advance(char32_t c, float size, bool isBold) const {
    const Face& face = isBold ? bold : regular;
    const auto it = face.advances.find(c);
    return (it == face.advances.end() ? face.fallback : it->second) * size;
}

namespace {

// TrueType numbers are big-endian: bytes 1 and 2 read as 258. A read past the end gives 0 rather
// than touching memory outside the buffer, which lets LinePerEm follow offsets from the file
// without checking them first.
uint16_t ReadU16(const std::vector<char>& b, size_t at) {
    if (at + 2 > b.size()) return 0;
    return static_cast<uint16_t>((static_cast<uint8_t>(b[at]) << 8) | static_cast<uint8_t>(b[at + 1]));
}
uint32_t ReadU32(const std::vector<char>& b, size_t at) {
    return (static_cast<uint32_t>(ReadU16(b, at)) << 16) | ReadU16(b, at + 2);
}

// How tall the font's line (ascent to descent) is per em: ImGui bakes glyphs by that height,
// while font sizes are ems. Zero when the file is not a TrueType font.
float LinePerEm(const std::string& path) {
    // A file that cannot be opened gives an empty buffer, hence no tables and a result of 0, which
    // Load turns into its error.
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const uint16_t tables = ReadU16(b, 4);
    uint32_t head = 0, hhea = 0;
    for (uint16_t i = 0; i < tables; ++i) {
        // The table directory follows a 12-byte header in records of 16 bytes, with the tag first
        // and the table's offset 8 bytes in. The clamps below keep the tag's range inside a
        // truncated file.
        const size_t record = 12 + static_cast<size_t>(i) * 16;
        const std::string tag(b.begin() + static_cast<std::ptrdiff_t>(std::min(record, b.size())),
                              b.begin() + static_cast<std::ptrdiff_t>(std::min(record + 4, b.size())));
        if (tag == "head") head = ReadU32(b, record + 8);
        if (tag == "hhea") hhea = ReadU32(b, record + 8);
    }
    if (!head || !hhea) return 0;
    const float unitsPerEm = ReadU16(b, head + 18);
    // Both are signed, and descent is normally negative, so subtracting it adds the part below the
    // baseline: 1900 and -500 at 2048 units per em give 2400 / 2048, about 1.17.
    const auto ascent = static_cast<int16_t>(ReadU16(b, hhea + 4));
    const auto descent = static_cast<int16_t>(ReadU16(b, hhea + 6));
    return unitsPerEm > 0 ? static_cast<float>(ascent - descent) / unitsPerEm : 0;
}

// Walks arrays and objects down to their strings. For an object the loop visits the values, not
// the keys, so key names add no glyphs; numbers, booleans and nulls are passed over.
void CollectText(const nlohmann::json& j, ImFontGlyphRangesBuilder& builder) {
    if (j.is_string()) {
        builder.AddText(j.get_ref<const std::string&>().c_str());
    } else if (j.is_structured()) {
        for (const auto& item : j) CollectText(item, builder);
    }
}

BakedFontMetrics::Face FaceOf(const ImFont& font, float linePerEm) {
    BakedFontMetrics::Face face;
    // FontSize is the baked line height in pixels, so this factor turns baked pixels into ems:
    // with 1.2 lines per em baked at 48, an advance of 24 becomes 24 * 0.025 = 0.6 em.
    const float perEm = linePerEm / font.FontSize;
    for (const ImFontGlyph& g : font.Glyphs) face.advances[g.Codepoint] = g.AdvanceX * perEm;
    face.fallback = font.FallbackAdvanceX * perEm;
    return face;
}

ImU32 ToImColor(const Color& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

}  // namespace

// Where one canvas tree is being drawn: the draw list, the screen-to-display scale and the
// clip rectangles of the masks passed on the way down.
struct UiRenderer::Target {
    ImDrawList* list = nullptr;
    float screenHeight = 0;
    ImVec2 scale{1, 1};
    ImVec2 whiteUv{0, 0};

    // A point of an object's rect space on the display; false when it is behind the camera.
    bool ToDisplay(const SceneObject& obj, const ScreenCamera* camera, Vec2 local, ImVec2& out) const {
        const Vec3 world = obj.GetTransform().TransformPoint(Vec3(local.x, local.y, 0));
        Vec2 screen(world.x, world.y);
        // Without a camera the world position is already in screen pixels.
        if (camera) {
            const Vec3 p = camera->WorldToScreenPoint(world);
            if (p.z <= 0) return false;
            screen = Vec2(p.x, p.y);
        }
        // Screen y grows upwards and ImGui's downwards, so y is flipped before scaling: y 100 on a
        // screen 1080 high at scale 0.5 lands at 490.
        out = ImVec2(screen.x * scale.x, (screenHeight - screen.y) * scale.y);
        return true;
    }
};

UiRenderer* UiRenderer::Install(WindowSystem& windows, std::string& error) {
    if (!windows.GetWindow()) {
        error = "there is no window to draw into";
        return nullptr;
    }
    std::shared_ptr<UiRenderer> renderer(new UiRenderer());
    if (!renderer->Load(error)) return nullptr;
    UiRenderer* raw = renderer.get();
    // The layer's callback holds the shared pointer and so keeps the renderer alive; the raw
    // pointer returned is valid only as long as that callback exists.
    windows.AddLayer(kUiLayer, [renderer](Window& w) { renderer->Draw(w); });
    return raw;
}

UiRenderer::~UiRenderer() {
    for (auto& [id, tex] : textures_) glDeleteTextures(1, &tex.id);
    // The window's text metrics go with it; headless measuring comes back.
    if (&UiText::Metrics() == metrics_.get()) UiText::SetMetrics(nullptr);
}

bool UiRenderer::Load(std::string& error) {
    const float linePerEm = LinePerEm(kFontPath);
    const float boldLinePerEm = LinePerEm(kBoldFontPath);
    // Checked before the shared font atlas is touched, so an unreadable font leaves ImGui's fonts
    // as they were.
    if (linePerEm <= 0 || boldLinePerEm <= 0) {
        error = std::string("cannot read the UI font ") + kFontPath + " (Debian package fonts-dejavu-core)";
        return false;
    }
    ImGuiIO& io = ImGui::GetIO();
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(io.Fonts->GetGlyphRangesDefault());
    static const ImWchar kPunctuation[] = {0x2000, 0x206F, 0};
    builder.AddRanges(kPunctuation);
    // Every localised text, so no label the game can show lacks its glyphs.
    if (Runtime* rt = Runtime::TryCurrent(); rt && !rt->GetContent().Root().empty()) {
        std::error_code ec;
        const std::filesystem::path folder = std::filesystem::path(rt->GetContent().Root()) / "localization";
        // With the error code, a folder that cannot be opened gives an empty loop instead of an
        // exception.
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            // Parsing without exceptions marks a malformed file as discarded, and it is then
            // skipped.
            const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
            if (!j.is_discarded()) CollectText(j, builder);
        }
    }
    ImVector<ImWchar> ranges;
    builder.BuildRanges(&ranges);
    // ImGui keeps the pointer to the glyph ranges instead of copying them, so they live in a
    // member and must not be changed while the fonts are in use.
    ranges_.assign(ranges.begin(), ranges.end());

    // ImGui's own windows (the inspector) keep its built-in font, the first one added.
    if (io.Fonts->Fonts.empty()) io.Fonts->AddFontDefault();
    ImFontConfig config;
    config.OversampleH = 2;
    regular_ = io.Fonts->AddFontFromFileTTF(kFontPath, kBakeSize, &config, ranges_.data());
    bold_ = io.Fonts->AddFontFromFileTTF(kBoldFontPath, kBakeSize, &config, ranges_.data());
    if (!regular_ || !bold_ || !io.Fonts->Build()) {
        error = "cannot bake the UI font";
        return false;
    }
    // The backend's GPU copy of the atlas predates the fonts just baked, so it is replaced. This
    // needs the OpenGL backend running and its context current.
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();

    metrics_ = std::make_shared<BakedFontMetrics>();
    metrics_->regular = FaceOf(*regular_, linePerEm);
    metrics_->bold = FaceOf(*bold_, boldLinePerEm);
    metrics_->lineHeight = linePerEm;
    // From here on UiText lays out with the widths of the glyphs that will be drawn.
    UiText::SetMetrics(metrics_);
    return true;
}

void UiRenderer::Draw(Window&) {
    drawn_ = 0;
    EventSystem* events = EventSystem::Find();
    // Also guards the divisions by the screen size below. The count was reset first, so a skipped
    // frame reports nothing drawn.
    if (!events || Screen::Width() <= 0 || Screen::Height() <= 0) return;
    events->UpdateCanvases();
    const ImGuiIO& io = ImGui::GetIO();
    Target target;
    // The background list lies behind all ImGui windows, so tools such as the inspector stay on
    // top of the game's UI.
    target.list = ImGui::GetBackgroundDrawList();
    target.screenHeight = static_cast<float>(Screen::Height());
    // ImGui's display size can differ from the screen's pixels: 1280 over 2560 gives a scale of
    // 0.5.
    target.scale = ImVec2(io.DisplaySize.x / static_cast<float>(Screen::Width()),
                          io.DisplaySize.y / static_cast<float>(Screen::Height()));
    target.whiteUv = ImGui::GetFontTexUvWhitePixel();
    for (const UiCanvas* root : events->DrawOrder()) {
        DrawTree(const_cast<SceneObject&>(root->Object()), root->EventCamera(), true, target);
    }
}

// Depth first, parents before children, so a child covers its parent. `top` marks the canvas Draw
// started from: it skips the nested-canvas test, which would otherwise drop a root that sorts by
// itself.
void UiRenderer::DrawTree(SceneObject& obj, const ScreenCamera* camera, bool top, Target& target) {
    if (!obj.ActiveInHierarchy()) return;
    if (!top) {
        // A nested canvas that sorts by itself is drawn at its own turn; a disabled one hides its tree.
        if (const auto* canvas = obj.GetComponent<UiCanvas>();
            canvas && (!canvas->Enabled() || canvas->overrideSorting)) {
            return;
        }
    }
    for (const auto& c : obj.Components()) {
        if (!c->Enabled()) continue;
        if (const auto* image = dynamic_cast<const UiImage*>(c.get())) {
            DrawImage(*image, camera, target);
        } else if (const auto* text = dynamic_cast<const UiText*>(c.get())) {
            DrawText(*text, camera, target);
        } else if (const auto* texture = dynamic_cast<const UiTexture*>(c.get())) {
            DrawTexture(*texture, camera, target);
        }
    }
    // The clip starts only after the object's own graphics are drawn, so a mask limits its
    // children and not its own image.
    bool clipped = false;
    if (const auto* mask = obj.GetComponent<UiMask>(); mask && mask->Enabled()) {
        if (const auto* rect = obj.GetComponent<UiRect>()) {
            const Rect r = rect->GetRect();
            // The clip is the upright box around the projected corners, so a rotated mask clips to
            // its bounds. The inverted start values stay inverted when no corner can be projected,
            // which the test after the loop relies on.
            ImVec2 lo(1e9f, 1e9f), hi(-1e9f, -1e9f);
            for (const Vec2 corner : {r.Min(), r.Max(), Vec2(r.x, r.Max().y), Vec2(r.Max().x, r.y)}) {
                ImVec2 p;
                if (!target.ToDisplay(obj, camera, corner, p)) continue;
                lo = ImVec2(std::min(lo.x, p.x), std::min(lo.y, p.y));
                hi = ImVec2(std::max(hi.x, p.x), std::max(hi.y, p.y));
            }
            if (hi.x < lo.x) return;  // behind the camera: nothing under it shows
            // The last argument intersects with the current clip, so a nested mask can only narrow
            // the outer one.
            target.list->PushClipRect(lo, hi, true);
            clipped = true;
        }
    }
    for (const auto& child : obj.Children()) DrawTree(*child, camera, false, target);
    if (clipped) target.list->PopClipRect();
}

void UiRenderer::DrawImage(const UiImage& image, const ScreenCamera* camera, Target& target) {
    const Color color = image.DrawnColor();
    const UiRect* rect = image.OwnRect();
    if (color.a <= 0 || !rect) return;
    const Sprite* sprite = image.sprite.empty() ? nullptr : Sprite::Find(image.sprite);
    // Zero stands for no usable sprite or pixels; the mesh is then built without a frame and
    // filled with the plain colour.
    const unsigned tex = sprite && sprite->GetTexture() ? sprites_.Get(*sprite->GetTexture()) : 0;
    const SpriteFrame frame =
        tex ? UiImageMesh::Frame(sprite->UvRect(), sprite->PixelRect(), sprite->border) : SpriteFrame{};
    mesh_.Build(image, rect->GetRect(), tex ? &frame : nullptr);
    if (mesh_.Empty()) return;
    points_.resize(mesh_.positions.size());
    for (size_t i = 0; i < mesh_.positions.size(); ++i) {
        // One vertex behind the camera drops the whole image; nothing is cut at the camera plane.
        if (!target.ToDisplay(image.Object(), camera, mesh_.positions[i], points_[i])) return;
    }
    const ImU32 col = ToImColor(color);
    if (tex) target.list->PushTextureID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(tex)));
    // ImGui indices are 16-bit: a big tiled image goes in pieces of whole triangles.
    constexpr size_t kChunk = 60000;
    for (size_t start = 0; start < mesh_.indices.size(); start += kChunk) {
        const size_t end = std::min(mesh_.indices.size(), start + kChunk);
        // Each piece sends only the span of vertices its indices touch, found here as lo to hi. A
        // vertex used by two pieces is written in both.
        uint32_t lo = UINT32_MAX, hi = 0;
        for (size_t i = start; i < end; ++i) {
            lo = std::min(lo, mesh_.indices[i]);
            hi = std::max(hi, mesh_.indices[i]);
        }
        target.list->PrimReserve(static_cast<int>(end - start), static_cast<int>(hi - lo + 1));
        // Read after PrimReserve, which may start a new vertex offset and reset the counter, and
        // before the writes that advance it. Indices are then rebased: 70005 with lo at 70000
        // becomes base + 5.
        const auto base = static_cast<ImDrawIdx>(target.list->_VtxCurrentIdx);
        for (uint32_t v = lo; v <= hi; ++v) {
            const ImVec2 uv = tex ? ImVec2(mesh_.uvs[v].x, mesh_.uvs[v].y) : target.whiteUv;
            target.list->PrimWriteVtx(points_[v], uv, col);
        }
        for (size_t i = start; i < end; ++i)
            target.list->PrimWriteIdx(static_cast<ImDrawIdx>(base + mesh_.indices[i] - lo));
    }
    if (tex) target.list->PopTextureID();
    ++drawn_;
}

// Keeps one GL texture per id and refills it on every call. The caller passes tightly packed RGBA
// rows and makes sure there are pixels.
unsigned UiRenderer::Upload(uint64_t id, int width, int height, const std::vector<uint8_t>& rgba) {
    GpuTexture& tex = textures_[id];
    if (!tex.id) {
        glGenTextures(1, &tex.id);
        glBindTexture(GL_TEXTURE_2D, tex.id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, tex.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Storage is allocated anew only when the size changes; otherwise the pixels are overwritten
    // in place.
    if (tex.width != width || tex.height != height) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        tex.width = width;
        tex.height = height;
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    return tex.id;
}

void UiRenderer::DrawTexture(const UiTexture& texture, const ScreenCamera* camera, Target& target) {
    const Color color = texture.DrawnColor();
    const UiRect* rect = texture.OwnRect();
    if (color.a <= 0 || !rect) return;
    const Rect r = rect->GetRect();
    ImVec2 p[4];
    // The order runs bottom left, top left, top right, bottom right in rect space, and the texture
    // coordinates passed to AddImageQuad must follow the same order.
    const Vec2 corners[] = {r.Min(), {r.x, r.Max().y}, r.Max(), {r.Max().x, r.y}};
    for (int i = 0; i < 4; ++i) {
        if (!target.ToDisplay(texture.Object(), camera, corners[i], p[i])) return;
    }
    // A render target shows what its camera drew last, a named texture its image; one without
    // pixels (a missing file) is drawn as its tint.
    const auto* rt = dynamic_cast<const RenderTarget*>(texture.runtimeTexture.Get());
    const Image pixels = rt ? rt->ReadPixels() : Image{};
    const Texture* named = !rt && !texture.texture.empty() ? NamedTexture(texture.texture) : nullptr;
    unsigned id = 0;
    if (!pixels.Empty()) {
        // A render target's pixels are uploaded on every draw, with no version check to skip it,
        // so the size of a shown target is a cost per frame.
        id = Upload(rt->Id(), pixels.width, pixels.height, pixels.rgba);
    } else if (named) {
        id = sprites_.Get(*named);
    }
    const ImU32 col = ToImColor(color);
    if (!id) {
        target.list->AddQuadFilled(p[0], p[1], p[2], p[3], col);
    } else {
        // Image rows run bottom first, as texture rows do: v grows upwards.
        const Rect uv = texture.uvRect;
        target.list->AddImageQuad(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(id)), p[0], p[1], p[2], p[3],
                                  ImVec2(uv.x, uv.y), ImVec2(uv.x, uv.Max().y), ImVec2(uv.Max().x, uv.Max().y),
                                  ImVec2(uv.Max().x, uv.y), col);
    }
    ++drawn_;
}

// Names that fail are remembered in badTextures_, so a missing or broken texture is logged once
// and not looked up again each frame.
const Texture* UiRenderer::NamedTexture(const std::string& name) {
    if (badTextures_.count(name)) return nullptr;
    try {
        Content& content = Runtime::Current().GetContent();
        // The existence test takes only the part before '#', while Load gets the full name:
        // "a/b#c" looks for "a/b". A name without '#' is tested whole.
        if (content.Exists(name.substr(0, name.find('#')))) return Texture::Load(name);
        Log::Warning("[UiRenderer] no texture '" + name + "': drawn as its colour");
    } catch (const ContentError& e) {
        Log::Warning(std::string("[UiRenderer] ") + e.what() + ": drawn as its colour");
    }
    badTextures_.insert(name);
    return nullptr;
}

// Layout works in rect units with y up. Only each glyph's pen position goes through the transform,
// so text on a rotated rect follows its slope while each glyph stays upright.
void UiRenderer::DrawText(const UiText& text, const ScreenCamera* camera, Target& target) {
    const UiRect* rect = text.OwnRect();
    if (!rect || text.Text().empty()) return;
    const float groupAlpha = UiGroup::StateOf(text.Object()).alpha;
    const Color base = text.DrawnColor();
    if (groupAlpha <= 0) return;
    const Rect box = rect->GetRect();
    const TextLayout layout = text.Layout(box.width);
    const auto& runs = text.Runs();
    // Display pixels per rect unit, from a unit step along the rect's x axis.
    ImVec2 o, x1;
    if (!target.ToDisplay(text.Object(), camera, {box.x, box.y}, o) ||
        !target.ToDisplay(text.Object(), camera, {box.x + 1, box.y}, x1)) {
        return;
    }
    // A unit step that goes from (100, 200) to (102, 200) gives 2 pixels per unit. The one scale
    // serves the whole text, even where a camera's perspective would vary it.
    const float pxPerUnit = std::hypot(x1.x - o.x, x1.y - o.y);
    const float linePerEm = metrics_->lineHeight;
    // Lines stack down from the block's top, which sits where the vertical alignment puts it.
    float top = box.Max().y - (box.height - layout.size.y) * VerticalFraction(text.alignment);
    // For the starting top, a box 100 high with a 40 high block and a fraction of 0.5 puts it 30
    // below the box's top; a block 140 high starts 20 above it.
    for (const TextLine& line : layout.lines) {
        float lineSize = 0;
        // Runs of different sizes share one baseline, set by the largest size on the line.
        for (const TextGlyph& g : line.glyphs) lineSize = std::max(lineSize, runs[g.run].size);
        const float left = box.x + (box.width - line.width) * HorizontalFraction(text.alignment);
        for (const TextGlyph& g : line.glyphs) {
            // Spaces draw nothing, as their width is already in the next glyph's x. Characters
            // above 0xFFFF do not fit ImGui's 16-bit glyph code.
            if (g.space || g.ch == 0 || g.ch > 0xFFFF) continue;
            const TextRun& run = runs[g.run];
            const ImFont* font = run.bold ? bold_ : regular_;
            // The line's baseline lies its largest run's ascent under its top.
            const float baseline = top - lineSize * linePerEm * font->Ascent / font->FontSize;
            ImVec2 pen;
            if (!target.ToDisplay(text.Object(), camera, {left + g.x, baseline}, pen)) continue;
            // RenderChar takes a line height, not an em size: size 20 at 1.2 lines per em and 2
            // pixels per unit is 48.
            const float px = run.size * linePerEm * pxPerUnit;
            // RenderChar places a glyph from the top of its line, so the pen is lifted from the
            // baseline by the scaled ascent: 40 of a 48 pixel bake, drawn at 24, is 20.
            pen.y -= font->Ascent * px / font->FontSize;
            Color c = base;
            if (run.color) {
                c = *run.color;
                // A run's own colour replaces the base colour, so the group's fade has to be
                // applied to it here.
                c.a *= groupAlpha;
            }
            if (c.a <= 0) continue;
            font->RenderChar(target.list, px, pen, ToImColor(c), static_cast<ImWchar>(g.ch));
        }
        top -= line.height;
    }
    ++drawn_;
}

}  // namespace engine
