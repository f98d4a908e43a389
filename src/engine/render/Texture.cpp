/*
 * Finds textures by content name and decodes image files into pixels. Load takes a name with an
 * image ending to a texture it builds and registers itself, and passes other names to the
 * content's asset loading. OnLoaded reads the encoded bytes from a file or from a model's embedded
 * images and hands the decoded result to SetPixels, which moves the version on. Find wraps Load
 * for callers that want null instead of a ContentError.
 */
#include "engine/render/Texture.h"

#include <cstdlib>

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/content/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Model.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

// Only s is folded to lower case, so the tail must be given in lower case: "A.PNG" ends with
// ".png", but a tail of ".PNG" would match nothing.
bool EndsWith(std::string_view s, std::string_view tail) {
    if (s.size() < tail.size()) return false;
    for (size_t i = 0; i < tail.size(); ++i) {
        const char c = s[s.size() - tail.size() + i];
        if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != tail[i]) return false;
    }
    return true;
}

}  // namespace

bool Texture::IsImagePath(std::string_view name) {
    return EndsWith(name, ".png") || EndsWith(name, ".jpg") || EndsWith(name, ".jpeg");
}

void Texture::SetPixels(Image image) {
    pixels_ = std::move(image);
    ++version_;
}

std::unique_ptr<Texture> Texture::FromImage(std::string name, Image image) {
    auto t = std::make_unique<Texture>();
    t->name = std::move(name);
    // Set directly, so the version keeps its starting value of 1. The texture gets no path and is
    // not registered with the content; the caller owns it.
    t->pixels_ = std::move(image);
    return t;
}

Texture* Texture::Load(std::string_view name) {
    Runtime* rt = Runtime::TryCurrent();
    if (!rt || name.empty()) return nullptr;
    Content& content = rt->GetContent();
    const std::string key(name);
    if (IsImagePath(name)) {
        // Loaded once; later finds return the same texture.
        if (auto* found = dynamic_cast<Texture*>(content.FindLoaded(key))) return found;
        auto t = std::make_unique<Texture>();
        t->file = key;
        t->path = key;
        t->name = key;
        // Runs before AddAsset, so an image that fails to decode throws and is not registered. The
        // path is set first because the error messages begin with it.
        t->OnLoaded();
        return static_cast<Texture*>(content.AddAsset(key, std::move(t)));
    }
    Asset* asset = content.LoadAsset(key);
    auto* t = dynamic_cast<Texture*>(asset);
    // The cast gives null for a missing asset as well as for one of another type.
    if (!t) throw ContentError(key + ": not a texture");
    return t;
}

Texture* Texture::Find(std::string_view name) {
    try {
        return Load(name);
    } catch (const ContentError& e) {
        Log::Warning(std::string("texture '") + std::string(name) + "': " + e.what());
        return nullptr;
    }
}

void Texture::OnLoaded() {
    const std::string where = path + ": /file: ";
    if (file.empty()) throw ContentError(where + "a texture needs an image file");
    Content& content = Runtime::Current().GetContent();
    std::string bytes;
    if (const size_t hash = file.find("#image/"); hash != std::string::npos) {
        // An image stored inside a model file.
        const Model* model = Model::Load(file.substr(0, hash));
        // The 7 skips "#image/" itself: "a.glb#image/2" is the model "a.glb" and index 2.
        const size_t index = std::strtoul(file.c_str() + hash + 7, nullptr, 10);
        if (index >= model->embeddedImages.size()) throw ContentError(where + "no image '" + file + "'");
        bytes = model->embeddedImages[index];
    } else {
        if (content.FullPath(file).empty() || !content.Exists(file))
            throw ContentError(where + "no file '" + file + "'");
        bytes = content.ReadText(file);
    }
    std::string error;
    Image image;
    // Decoded into a local, so a failure leaves the present pixels and version as they were.
    if (!DecodeImage(bytes, image, error)) throw ContentError(where + "'" + file + "': " + error);
    SetPixels(std::move(image));
}

void Texture::Describe(Fields<Texture>& f) {
    f.Inherit<Asset>();
    f("file", &Texture::file)("filterMode", &Texture::filterMode)("wrapMode", &Texture::wrapMode);
    f("mipmaps", &Texture::mipmaps);
}

ENGINE_REGISTER(Texture);

}  // namespace engine
