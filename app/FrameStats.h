#pragma once
#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/runtime/Runtime.h"

namespace engine {
class SceneManager;
}

// Frame times for --stats. A frame's time is its own work: the step from the frame's start (after
// the wait that holds the frame rate) up to the end of rendering, plus presenting it. Times are
// taken on the runtime's frame timer.
class FrameStats : public engine::RuntimeSystem {
public:
    // Its render hook runs after every other system's.
    static constexpr int kOrder = std::numeric_limits<int>::max();

    void Render() override;
    void BeginPresent();
    void EndFrame();

    // Wait for the GL to finish each frame before taking its time (there is a window).
    void WaitForGl(bool wait) { gl_ = wait; }

    // Takes the resident memory as the baseline once the game has settled after each scene load
    // (the last load's counts).
    void WatchLoads(engine::SceneManager& scenes);

    int Frames() const { return static_cast<int>(times_.size()); }
    // "frame time over N frames on R: mean ..., median ..., 95th percentile ..., worst ... ms".
    std::string Summary(const std::string& renderer) const;
    // The same figures for the frames after the last scene load settled (the level being played,
    // without the loads' long frames), with the frames per second they were run at (from the first
    // one's start to the last one's): "frame time after the last scene load settled (frame N),
    // over M frames: mean ... ms; F frames per second". Empty when no load settled before the last
    // frame.
    std::string SettledSummary() const;
    // "resident memory: A MB after the last scene load settled (frame N), B MB at the end, at most
    // C MB (growth since the load G %)".
    std::string MemorySummary() const;

    // The process's resident memory in bytes (0 where it cannot be read).
    static size_t ResidentBytes();
    // Frames after a scene load before the baseline is taken.
    static constexpr int kSettleFrames = 100;

private:
    static std::chrono::nanoseconds Now();

    std::chrono::nanoseconds rendered_{0}, present_{0};
    int64_t lastFrame_ = 0;
    bool gl_ = false;
    bool renderedSet_ = false;
    std::vector<double> times_;
    // Each frame's start on the frame timer, beside its time.
    std::vector<std::chrono::nanoseconds> starts_;
    engine::Connection loads_;
    int64_t settleAt_ = -1;
    int64_t baselineFrame_ = -1;
    size_t baseline_ = 0;
    size_t peak_ = 0;
};
