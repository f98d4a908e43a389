#pragma once
#include <cstdint>
#include <unordered_map>

#include "engine/render/Image.h"

namespace engine {

class Camera;
class RenderTarget;

// Where cameras draw. The OpenGL back-end comes with the window; headless there is the null one.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual const char* Name() const = 0;
    // Draws what the camera sees into its target (or the screen).
    virtual void Draw(const Camera& camera) = 0;
    virtual Image ReadPixels(const RenderTarget& target) = 0;
};

// Draws nothing; counts what was asked, and reads back blank images.
class NullRenderBackend : public RenderBackend {
public:
    const char* Name() const override { return "null"; }
    void Draw(const Camera& camera) override;
    Image ReadPixels(const RenderTarget& target) override;

    // How many times the camera was drawn.
    int DrawCount(const Camera& camera) const;
    int TotalDraws() const { return total_; }

private:
    std::unordered_map<uint64_t, int> draws_;
    int total_ = 0;
};

}  // namespace engine
