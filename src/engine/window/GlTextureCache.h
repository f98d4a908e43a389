#pragma once
#include <cstdint>
#include <unordered_map>

#include "engine/core/Object.h"

namespace engine {

class Texture;

// GPU copies of textures on the current GL context, made on first use with the texture's
// filter, wrap and mipmaps, and made again when its pixels change. Each drawer keeps its own
// cache, on the context it draws with.
class GlTextureCache {
public:
    // Srgb: the GPU turns texels into linear light as they are sampled (for lit surfaces);
    // Plain: texels are read as stored (for the UI, drawn straight into the sRGB screen).
    enum class Encoding { Plain, Srgb };
    explicit GlTextureCache(Encoding encoding = Encoding::Plain) : encoding_(encoding) {}
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The GL name of the texture's copy; 0 for a texture without pixels.
    unsigned Get(const Texture& texture);
    // Deletes the copies of textures that are gone.
    void Prune();
    // Forgets every copy without deleting (the context is already gone).
    void Abandon() { entries_.clear(); }

private:
    struct Entry {
        Ref<const Texture> source;
        unsigned id = 0;
        uint64_t version = 0;
    };
    Encoding encoding_;
    std::unordered_map<uint64_t, Entry> entries_;
};

}  // namespace engine
