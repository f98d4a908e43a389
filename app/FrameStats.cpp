/*
 * Times the work of each frame, samples the process's resident memory, and turns both into lines
 * of text for the end of a run. Render marks the end of rendering, BeginPresent the start of
 * presenting, and EndFrame joins the two marks into one recorded time, so a frame has to make the
 * calls in that order. A scene load seen through WatchLoads picks the later frame at which the
 * memory baseline is taken, and the settled figures start from there.
 */
#include "FrameStats.h"

#include <GL/gl.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <string>

#include "engine/runtime/SceneManager.h"

size_t FrameStats::ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    // The second number in statm counts resident pages, not bytes: 25600 pages of 4096 bytes are
    // 100 MB.
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

void FrameStats::WatchLoads(engine::SceneManager& scenes) {
    // The target is a count of recorded frames: a load with 30 recorded sets it to 130. Another
    // load before then moves it on, so the baseline waits for the later one.
    loads_ = scenes.sceneLoaded.Connect(
        this, [this](engine::Scene*) { settleAt_ = static_cast<int64_t>(times_.size()) + kSettleFrames; });
}

std::chrono::nanoseconds FrameStats::Now() { return engine::Runtime::Current().GetFrameTimer().Now(); }

void FrameStats::Render() {
    rendered_ = Now();
    renderedSet_ = true;
}

void FrameStats::BeginPresent() {
    present_ = Now();
    // Without a Render this frame, rendered_ would still hold an older frame's mark.
    if (!renderedSet_) rendered_ = present_;
}

void FrameStats::EndFrame() {
    const engine::Runtime& runtime = engine::Runtime::Current();
    // Once per frame run.
    if (runtime.FramesRun() == lastFrame_) return;
    lastFrame_ = runtime.FramesRun();
    // The driver may still be drawing; the frame is done when the picture is.
    if (gl_) glFinish();
    const auto start = runtime.FrameStartTime();
    // The gap between the two marks is left out, such as the time spent saving a screenshot. With
    // start 0, rendered 8, present 20 and now 23 ms, the frame counts 8 + 3 = 11 ms.
    const auto work = (rendered_ - start) + (Now() - present_);
    renderedSet_ = false;
    times_.push_back(std::chrono::duration<double, std::milli>(work).count());
    starts_.push_back(start);
    const auto frame = static_cast<int64_t>(times_.size());
    if (frame == settleAt_) {
        baseline_ = ResidentBytes();
        baselineFrame_ = frame;
        peak_ = baseline_;
    } else if (baselineFrame_ >= 0 && frame % 50 == 0) {
        peak_ = std::max(peak_, ResidentBytes());
    }
}

std::string FrameStats::MemorySummary() const {
    const double mb = 1024.0 * 1024.0;
    const size_t now = ResidentBytes();
    char line[256];
    if (baselineFrame_ < 0) {
        std::snprintf(line, sizeof line, "resident memory: %.1f MB at the end (no scene load settled)",
                      static_cast<double>(now) / mb);
        return line;
    }
    const double growth =
        baseline_ ? 100.0 * (static_cast<double>(now) - static_cast<double>(baseline_)) / static_cast<double>(baseline_)
                  : 0.0;
    // peak_ is sampled only every 50 frames, so the reading taken here is compared too; otherwise
    // the maximum could print lower than the end.
    std::snprintf(line, sizeof line,
                  "resident memory: %.1f MB after the last scene load settled (frame %lld), %.1f MB at the end, at "
                  "most %.1f MB (growth since the load %+.1f %%)",
                  static_cast<double>(baseline_) / mb, static_cast<long long>(baselineFrame_),
                  static_cast<double>(now) / mb, static_cast<double>(std::max(peak_, now)) / mb, growth);
    return line;
}

namespace {
// "mean ..., median ..., 95th percentile ..., worst ... ms" of a non-empty set of frame times.
std::string Figures(std::vector<double> sorted) {
    std::sort(sorted.begin(), sorted.end());
    const auto at = [&](double q) {
        // Picks the nearest rank: with 10 times, 0.5 gives index 5 and 0.95 gives 9.05, cut to 9.
        // An empty set would wrap size() - 1, so callers check first.
        const size_t i = static_cast<size_t>(q * static_cast<double>(sorted.size() - 1) + 0.5);
        return sorted[std::min(i, sorted.size() - 1)];
    };
    const double mean = std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size());
    char line[160];
    std::snprintf(line, sizeof line, "mean %.2f ms, median %.2f ms, 95th percentile %.2f ms, worst %.2f ms", mean,
                  at(0.5), at(0.95), sorted.back());
    return line;
}
}  // namespace

std::string FrameStats::Summary(const std::string& renderer) const {
    if (times_.empty()) return "frame time: no frames on " + renderer;
    return "frame time over " + std::to_string(times_.size()) + " frames on " + renderer + ": " + Figures(times_);
}

std::string FrameStats::SettledSummary() const {
    if (baselineFrame_ < 0 || baselineFrame_ >= static_cast<int64_t>(times_.size())) return "";
    // baselineFrame_ counts from 1, so as an index it names the first frame after the baseline:
    // 100 out of 150 leaves 50 frames.
    const std::vector<double> after(times_.begin() + baselineFrame_, times_.end());
    std::string line = "frame time after the last scene load settled (frame " + std::to_string(baselineFrame_) +
                       "), over " + std::to_string(after.size()) + " frames: " + Figures(after);
    // Frames per second from the first settled frame's start to the last one's.
    const double span = std::chrono::duration<double>(starts_.back() - starts_[baselineFrame_]).count();
    // The rate counts intervals between starts: 50 frames whose starts span 0.98 s give 49 / 0.98
    // = 50. A single frame has no interval and gets no rate.
    if (after.size() >= 2 && span > 0) {
        char fps[64];
        std::snprintf(fps, sizeof fps, "; %.1f frames per second", static_cast<double>(after.size() - 1) / span);
        line += fps;
    }
    return line;
}
