#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace engine {

class Camera;
class RenderTarget;

// Where cameras draw: it is handed each camera's draw list, already culled, lit and sorted, and
// only uploads and draws it. The OpenGL back-end comes with the window; headless there is the
// null one.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual const char* Name() const = 0;
    // Called once a frame before the frame's cameras are drawn.
    virtual void BeginFrame() {}
    // Draws the list into its camera's target (or the screen). The list is reused afterwards:
    // a back-end that draws later keeps its own copy.
    virtual void Draw(const DrawList& list) = 0;
    virtual Image ReadPixels(const RenderTarget& target) = 0;
    // False for a back-end that neither draws nor keeps the lists: cameras build none for it.
    virtual bool WantsDrawLists() const { return true; }
};

// Draws nothing; keeps the lists of the frame (the last one per camera) for tests to read, and
// reads back blank images. Made not to keep them (a headless run, where nobody reads them), it is
// handed no list at all and counts no draws.
class NullRenderBackend : public RenderBackend {
public:
    explicit NullRenderBackend(bool keepLists = true) : keepLists_(keepLists) {}
    const char* Name() const override { return "null"; }
    bool WantsDrawLists() const override { return keepLists_; }
    void BeginFrame() override;
    void Draw(const DrawList& list) override;
    Image ReadPixels(const RenderTarget& target) override;

    // The camera's last list this frame, or null when it was not drawn.
    const DrawList* LastList(const Camera& camera) const;
    // How many times the camera was drawn.
    int DrawCount(const Camera& camera) const;
    int TotalDraws() const { return total_; }

private:
    bool keepLists_;
    std::unordered_map<uint64_t, int> draws_;
    // The first kept_ are this frame's; the rest keep their storage for the next.
    std::vector<DrawList> lists_;
    size_t kept_ = 0;
    int total_ = 0;
};

}  // namespace engine
