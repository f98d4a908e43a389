#pragma once
#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"

// Frame times for --stats. A frame's time is its own work: the step up to the end of rendering
// plus presenting it, without the wait that holds the frame rate.
class FrameStats : public engine::RuntimeSystem {
public:
    // Its render hook runs after every other system's.
    static constexpr int kOrder = std::numeric_limits<int>::max();

    void BeginFrame();
    void Render() override;
    void BeginPresent();
    void EndFrame();

    // Wait for the GL to finish each frame before taking its time (there is a window).
    void WaitForGl(bool wait) { gl_ = wait; }

    int Frames() const { return static_cast<int>(times_.size()); }
    // "frame time over N frames on R: mean ..., median ..., 95th percentile ..., worst ... ms".
    std::string Summary(const std::string& renderer) const;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_, rendered_, present_;
    bool inFrame_ = false;
    bool gl_ = false;
    bool renderedSet_ = false;
    std::vector<double> times_;
};
