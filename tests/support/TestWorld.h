#pragma once
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/World.h"

namespace test {

// Each component of a within eps of b's.
inline void ExpectNear(const engine::Vec3& a, const engine::Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// A headless runtime on a virtual clock: 50 frames a second (unless told), a fixed seed, and a calendar clock
// that starts at 2026-01-01 00:00 UTC and moves with the frames.
class TestWorld {
public:
    struct Options {
        std::string contentDir;  // empty: no content folder
        std::string dataDir;     // empty: prefs in memory
        uint64_t seed = 1;
        float frameSeconds = 0.02f;  // the virtual frame's length
    };
    TestWorld();
    explicit TestWorld(Options options);
    ~TestWorld();

    engine::Runtime& Runtime() { return *runtime_; }
    engine::ManualClock& Clock() { return *clock_; }
    engine::Scene& Scene();

    void Step(int frames = 1) { runtime_->RunFrames(frames); }
    void StepSeconds(double seconds) { runtime_->RunSeconds(seconds); }
    // Builds one object node (JSON text or value) into the active scene and activates it.
    engine::SceneObject* Build(const nlohmann::json& node);
    engine::SceneObject* Build(const std::string& nodeJson) { return Build(nlohmann::json::parse(nodeJson)); }

private:
    std::shared_ptr<engine::ManualClock> clock_;
    std::unique_ptr<engine::Runtime> runtime_;
};

// A fresh folder under the system temp folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& Path() const { return path_; }
    // Writes a file (folders made as needed) and returns its full path.
    std::string Write(const std::string& relative, const std::string& text) const;

private:
    std::string path_;
};

}  // namespace test
