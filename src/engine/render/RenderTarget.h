#pragma once
#include <memory>

#include "engine/content/Asset.h"
#include "engine/render/Image.h"

namespace engine {

// An off-screen picture a camera renders into, and that can be read back. Headless, a read-back
// is a blank (all zero) image of the target's size.
class RenderTarget : public Asset {
public:
    int width = 256;
    int height = 256;
    int depthBits = 24;

    static std::unique_ptr<RenderTarget> Create(int width, int height, int depthBits = 24);
    // The target's pixels as the back-end last drew them.
    Image ReadPixels() const;

    void OnLoaded() override;
    static void Describe(Fields<RenderTarget>& f);
};

}  // namespace engine
