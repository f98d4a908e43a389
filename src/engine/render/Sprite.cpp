/*
 * Resolves sprites by name and turns their pixel rectangles into texture coordinates. Find takes
 * either an image path, for which it makes a sprite covering the whole texture, or the name of a
 * sprite held in content. OnLoaded loads the texture first, because checking the rectangle needs
 * its size.
 */
#include "engine/render/Sprite.h"

#include <memory>

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/content/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Runtime.h"

namespace engine {

Vec4 Sprite::PixelRect() const {
    // z and w are width and height; unless both are positive, the whole texture is used.
    if (rect.z > 0 && rect.w > 0) return rect;
    if (!texture_) return Vec4(0);
    return {0, 0, static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())};
}

Vec4 Sprite::UvRect() const {
    if (!texture_ || texture_->Width() <= 0 || texture_->Height() <= 0) return {0, 0, 1, 1};
    const Vec4 p = PixelRect();
    const float w = static_cast<float>(texture_->Width()), h = static_cast<float>(texture_->Height());
    // In a 128 x 64 texture, the rectangle (64, 0, 32, 32) gives (0.5, 0, 0.25, 0.5).
    return {p.x / w, p.y / h, p.z / w, p.w / h};
}

Sprite* Sprite::Find(std::string_view name) {
    Runtime* rt = Runtime::TryCurrent();
    if (!rt || name.empty()) return nullptr;
    Content& content = rt->GetContent();
    std::string key(name);
    try {
        if (Texture::IsImagePath(name)) {
            // The sprite made for an image is stored under the path plus "#sprite", so later calls
            // return that one instead of making another.
            if (auto* found = dynamic_cast<Sprite*>(content.FindLoaded(key + "#sprite"))) return found;
            auto s = std::make_unique<Sprite>();
            s->name = key;
            s->texture_ = Texture::Load(key);
            return static_cast<Sprite*>(content.AddAsset(key + "#sprite", std::move(s)));
        }
        // A bare name is looked up inside kSheet; a key containing ".json" is used as it stands.
        if (key.find(".json") == std::string::npos) key = std::string(kSheet) + "#" + key;
        if (auto* s = dynamic_cast<Sprite*>(content.LoadAsset(key))) return s;
        Log::Warning("'" + key + "' is not a sprite");
    } catch (const ContentError& e) {
        Log::Warning(std::string("sprite '") + std::string(name) + "': " + e.what());
    }
    return nullptr;
}

void Sprite::OnLoaded() {
    if (texture.empty()) throw ContentError(path + ": /texture: a sprite needs a texture");
    try {
        texture_ = Texture::Load(texture);
    } catch (const ContentError& e) {
        throw ContentError(path + ": /texture: " + e.what());
    }
    const Vec4 p = PixelRect();
    // With a 128 wide texture, x = 100 and width 40 reach 140 and throw; touching the edge exactly
    // is allowed.
    if (p.x < 0 || p.y < 0 || p.x + p.z > static_cast<float>(texture_->Width()) ||
        p.y + p.w > static_cast<float>(texture_->Height())) {
        throw ContentError(path + ": /rect: the rectangle reaches outside '" + texture + "'");
    }
}

void Sprite::Describe(Fields<Sprite>& f) {
    f.Inherit<Asset>();
    f("texture", &Sprite::texture)("rect", &Sprite::rect)("pivot", &Sprite::pivot)("border", &Sprite::border);
}

ENGINE_REGISTER(Sprite);

}  // namespace engine
