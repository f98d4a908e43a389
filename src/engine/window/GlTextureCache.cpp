/*
 * Uploads texture pixels to the current GL context and hands out the GL names, one per texture id.
 * Get does the work on demand: it compares the stored version with the texture's and uploads only
 * on a mismatch, reusing the same GL name. Prune and the destructor release names, so both need
 * the context that made them to be current.
 */
#include "engine/window/GlTextureCache.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include "engine/render/Texture.h"

namespace engine {

GlTextureCache::~GlTextureCache() {
    for (auto& [key, e] : entries_) glDeleteTextures(1, &e.id);
}

unsigned GlTextureCache::Get(const Texture& texture) {
    const Image& pixels = texture.Pixels();
    if (pixels.Empty()) return 0;
    Entry& e = entries_[texture.Id()];
    if (e.id && e.version == texture.Version()) return e.id;
    if (!e.id) glGenTextures(1, &e.id);
    e.source = &texture;
    e.version = texture.Version();
    // The caller's 2D binding is put back at the end, so a lookup in the middle of drawing does
    // not change what is bound.
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, e.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLint format = encoding_ == Encoding::Srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8;
    glTexImage2D(GL_TEXTURE_2D, 0, format, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.rgba.data());
    const bool mips = texture.mipmaps && texture.filterMode != FilterMode::Point;
    if (mips) glGenerateMipmap(GL_TEXTURE_2D);
    GLint minFilter = GL_LINEAR, magFilter = GL_LINEAR;
    switch (texture.filterMode) {
        case FilterMode::Point:
            minFilter = magFilter = GL_NEAREST;
            break;
        case FilterMode::Bilinear:
            // A mipmap filter needs a full mip chain; without one GL treats the texture as
            // incomplete and samples it as black.
            minFilter = mips ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
            break;
        case FilterMode::Trilinear:
            minFilter = mips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
            break;
    }
    GLint wrap = GL_REPEAT;
    if (texture.wrapMode == TextureWrapMode::Clamp) wrap = GL_CLAMP_TO_EDGE;
    if (texture.wrapMode == TextureWrapMode::Mirror) wrap = GL_MIRRORED_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    return e.id;
}

void GlTextureCache::Prune() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.id);
        // erase returns the next entry, so the loop steps forward itself only over entries it
        // keeps.
        it = entries_.erase(it);
    }
}

}  // namespace engine
