/*
 * Builds the headless runtime and the scratch folders that tests run on. The clock is made before
 * the runtime and shared with it, so a test and the engine read the same time. Nodes are built
 * into the active scene, which is made on demand.
 */
#include "support/TestWorld.h"

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/runtime/SceneManager.h"

namespace test {

TestWorld::TestWorld() : TestWorld(Options{}) {}

TestWorld::TestWorld(Options options) {
    engine::TimePoint start;
    engine::ParseUtc("2026-01-01T00:00:00Z", start);
    clock_ = std::make_shared<engine::ManualClock>(start);
    engine::RuntimeOptions ro;
    ro.seed = options.seed;
    ro.frameSeconds = options.frameSeconds;
    ro.contentDir = options.contentDir;
    ro.dataDir = options.dataDir;
    ro.clock = clock_;
    runtime_ = std::make_unique<engine::Runtime>(ro);
}

TestWorld::~TestWorld() = default;

engine::Scene& TestWorld::Scene() {
    auto& scenes = runtime_->Scenes();
    // Creates a scene only when none is active, so repeated calls keep returning the same one
    // while it stays active.
    if (!scenes.ActiveScene()) scenes.CreateScene("Test");
    return *scenes.ActiveScene();
}

engine::SceneObject* TestWorld::Build(const nlohmann::json& node) {
    return runtime_->GetContent().BuildObject(node, Scene(), nullptr, "test");
}

TempDir::TempDir() {
    std::random_device rd;
    path_ = (std::filesystem::temp_directory_path() / ("hearth-test-" + std::to_string(rd()) + std::to_string(rd())))
                .string();
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload reports a failed removal in ec instead of throwing out of the
    // destructor.
    std::filesystem::remove_all(path_, ec);
}

std::string TempDir::Write(const std::string& relative, const std::string& text) const {
    const auto full = std::filesystem::path(path_) / relative;
    std::filesystem::create_directories(full.parent_path());
    // The temporary stream closes when this statement ends, so the text is written out before the
    // path is returned.
    std::ofstream(full, std::ios::binary) << text;
    return full.string();
}

}  // namespace test
