/*
 * Keeps a GL buffer and a buffer texture for each renderer that uploads joints, keyed by the
 * renderer's id. Upload makes the pair on first use and refills it; Prune frees the pairs whose
 * renderer is gone. A current GL context is needed for both.
 */
#include "engine/render/gl/GlJointPalettes.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include "engine/render/Renderer.h"

namespace engine {

GlJointPalettes::~GlJointPalettes() {
    for (auto& [key, e] : entries_) {
        glDeleteTextures(1, &e.texture);
        glDeleteBuffers(1, &e.buffer);
    }
}

unsigned GlJointPalettes::Upload(const Renderer& renderer, std::span<const Mat4> joints) {
    Entry& e = entries_[renderer.Id()];
    if (!e.buffer) {
        glGenBuffers(1, &e.buffer);
        glGenTextures(1, &e.texture);
        e.source = &renderer;
    }
    glBindBuffer(GL_TEXTURE_BUFFER, e.buffer);
    // Respecifies the whole store, so the number of joints may differ between uploads.
    glBufferData(GL_TEXTURE_BUFFER, static_cast<GLsizeiptr>(joints.size_bytes()), joints.data(), GL_STREAM_DRAW);
    glBindTexture(GL_TEXTURE_BUFFER, e.texture);
    glTexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, e.buffer);
    glBindTexture(GL_TEXTURE_BUFFER, 0);
    glBindBuffer(GL_TEXTURE_BUFFER, 0);
    return e.texture;
}

void GlJointPalettes::Prune() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // The reference tests false once its renderer is gone.
        if (it->second.source) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.texture);
        glDeleteBuffers(1, &it->second.buffer);
        it = entries_.erase(it);
    }
}

}  // namespace engine
