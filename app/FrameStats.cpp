#include "FrameStats.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <numeric>

void FrameStats::BeginFrame() {
    start_ = Clock::now();
    inFrame_ = true;
    renderedSet_ = false;
}

void FrameStats::Render() {
    rendered_ = Clock::now();
    renderedSet_ = true;
}

void FrameStats::BeginPresent() {
    present_ = Clock::now();
    if (!renderedSet_) rendered_ = present_;
}

void FrameStats::EndFrame() {
    if (!inFrame_) return;
    inFrame_ = false;
    // The driver may still be drawing; the frame is done when the picture is.
    if (gl_) glFinish();
    const auto work = (rendered_ - start_) + (Clock::now() - present_);
    times_.push_back(std::chrono::duration<double, std::milli>(work).count());
}

std::string FrameStats::Summary(const std::string& renderer) const {
    if (times_.empty()) return "frame time: no frames on " + renderer;
    std::vector<double> sorted = times_;
    std::sort(sorted.begin(), sorted.end());
    const auto at = [&](double q) {
        const size_t i = static_cast<size_t>(q * static_cast<double>(sorted.size() - 1) + 0.5);
        return sorted[std::min(i, sorted.size() - 1)];
    };
    const double mean = std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size());
    char line[256];
    std::snprintf(line, sizeof line,
                  "frame time over %zu frames on %s: mean %.2f ms, median %.2f ms, 95th percentile %.2f ms, worst "
                  "%.2f ms",
                  sorted.size(), renderer.c_str(), mean, at(0.5), at(0.95), sorted.back());
    return line;
}
