/*
 * Builds off-screen targets from code or content and passes read-backs to whichever back-end the
 * render system holds at the time.
 */
#include "engine/render/RenderTarget.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/render/RenderSystem.h"

namespace engine {

std::unique_ptr<RenderTarget> RenderTarget::Create(int width, int height, int depthBits) {
    auto t = std::make_unique<RenderTarget>();
    // Sizes from code are clamped, so 0 x -5 becomes 1 x 1, while OnLoaded throws for such a size.
    t->width = std::max(1, width);
    t->height = std::max(1, height);
    t->depthBits = depthBits;
    return t;
}

Image RenderTarget::ReadPixels() const { return RenderSystem::Get().Backend().ReadPixels(*this); }

void RenderTarget::OnLoaded() {
    if (width < 1 || height < 1) throw ContentError(path + ": a render target needs a size of at least 1 x 1");
}

void RenderTarget::Describe(Fields<RenderTarget>& f) {
    f.Inherit<Asset>();
    f("width", &RenderTarget::width)("height", &RenderTarget::height)("depthBits", &RenderTarget::depthBits);
}

ENGINE_REGISTER(RenderTarget);

}  // namespace engine
