#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "FrameStats.h"
#include "Options.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/Content.h"
#include "engine/content/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/RandomInput.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Prefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneManager.h"
#include "engine/window/UiRenderer.h"
#include "engine/window/WindowSystem.h"
#include "services/registry/ServiceRegistry.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

std::string DefaultDataDir() {
    char* path = SDL_GetPrefPath("Hearth", "Hearth");
    if (!path) return "hearth-data";
    std::string out(path);
    SDL_free(path);
    if (!out.empty() && out.back() == '/') out.pop_back();
    return out;
}

std::string DefaultContentDir() {
    if (std::filesystem::is_directory("content")) return "content";
#ifdef HEARTH_SOURCE_CONTENT
    return HEARTH_SOURCE_CONTENT;
#else
    return "content";
#endif
}

}  // namespace

int main(int argc, char** argv) {
    AppOptions options;
    std::string error;
    if (!ParseOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr, "hearth: %s\n%s", error.c_str(), UsageText());
        return 2;
    }
    if (options.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    engine::LogLevel level;
    if (!engine::Log::ParseLevel(options.logLevel, level)) {
        std::fprintf(stderr, "hearth: unknown log level '%s'\n", options.logLevel.c_str());
        return 2;
    }
    engine::Log::SetLevel(level);
    // A window when asked for, or when a display is there and headless was not asked for; a
    // screenshot renders offscreen, with no display needed.
    const bool offscreen = !options.screenshot.empty();
    const bool wantWindow = offscreen || options.window || (!options.headless && engine::Window::HasDisplay());

    engine::InputScript script;
    if (!options.script.empty()) {
        std::ifstream in(options.script, std::ios::binary);
        std::error_code ec;
        if (!in || std::filesystem::is_directory(options.script, ec)) {
            std::fprintf(stderr, "hearth: cannot read the script '%s'\n", options.script.c_str());
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        if (!engine::InputScript::Parse(text.str(), script, error)) {
            std::fprintf(stderr, "hearth: %s: %s\n", options.script.c_str(), error.c_str());
            return 2;
        }
    }

    // Runs with a frame or time limit use virtual frames of exactly 1/50 s, as fast as the machine
    // goes, so the same seed gives the same run. An input script without a limit (a road played in
    // a window) has the same frames shown at 50 a second: it plays the same road however busy the
    // machine is. Any other run keeps wall-clock time at 50 frames a second.
    const bool limited = options.frames || options.seconds;
    // --seconds S is S x 50 of those frames, rounded up to a whole frame; with --frames as well,
    // the sooner limit ends the run.
    std::optional<int64_t> frameLimit = options.frames;
    if (options.seconds) {
        const auto n = static_cast<int64_t>(std::ceil(*options.seconds * kFramesPerSecond - 1e-6));
        frameLimit = frameLimit ? std::min(*frameLimit, n) : n;
    }
    engine::RuntimeOptions ro;
    ro.seed = options.seed;
    ro.frameSeconds = 1.0f / kFramesPerSecond;
    ro.contentDir = options.contentDir.empty() ? DefaultContentDir() : options.contentDir;
    {
        std::error_code ec;
        const auto status = std::filesystem::status(ro.contentDir, ec);
        if (!std::filesystem::exists(status)) {
            std::fprintf(stderr, "hearth: there is no content folder '%s'\n", ro.contentDir.c_str());
            return 2;
        }
        if (!std::filesystem::is_directory(status)) {
            std::fprintf(stderr, "hearth: the content '%s' is not a folder\n", ro.contentDir.c_str());
            return 2;
        }
    }
    ro.dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    ro.virtualTime = limited || !options.script.empty();
    ro.targetFrameRate = limited ? 0 : 50;
    if (options.startTime) ro.clock = std::make_shared<engine::ManualClock>(*options.startTime);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    try {
        engine::Runtime runtime(ro);
        if (runtime.GetPrefs().Unreadable()) {
            // Playing on would save a fresh game over the one the file may hold.
            engine::Log::Error("the game stops without saving, so the saved game in " + runtime.GetPrefs().FilePath() +
                               " is not replaced: make it readable or move it away, then start again");
            return 1;
        }
        services::ServiceOptions so;
        so.mode = options.services == "null" ? services::ServiceMode::Null : services::ServiceMode::Simulated;
        so.remoteConfigFixture = options.remoteConfigFixture;
        so.analyticsLog = options.analyticsLog;
        services::ServiceRegistry::Current().Install(so);
        engine::Log::Info("hearth " + engine::Application::Version() + ": content " + ro.contentDir + ", data " +
                          ro.dataDir + ", seed " + std::to_string(ro.seed) + ", services " + options.services);
        engine::Window* window = nullptr;
        if (wantWindow) {
            engine::WindowOptions wo;
            wo.offscreen = offscreen;
            wo.samples = offscreen ? 0 : options.msaa;
            wo.samplesOnlyOnHardware = !options.msaaGiven;
            std::string why;
            auto opened = engine::Window::Open(wo, why);
            if (!opened) {
                engine::Log::Error("no window: " + why);
                if (offscreen) return 1;
            } else {
                window = opened.get();
                auto& windows = runtime.GetOrCreateSystem<engine::WindowSystem>(1000);
                windows.Attach(std::move(opened));
                if (!engine::GlRenderBackend::Install(windows, why)) {
                    engine::Log::Error("no renderer: " + why);
                    if (offscreen) return 1;
                }
                if (!engine::UiRenderer::Install(windows, why)) engine::Log::Error("no UI drawing: " + why);
                // Sound is heard only in a real window; screenshots stay silent.
                if (!offscreen && engine::AudioSystem::Get().UseOpenAL()) engine::Log::Info("sound through OpenAL");
            }
        }
        // With no renderer nobody reads what the cameras would draw: they build no lists.
        if (engine::RenderSystem::Get().Null())
            engine::RenderSystem::Get().SetBackend(std::make_unique<engine::NullRenderBackend>(false));
        FrameStats* stats = options.stats ? &runtime.GetOrCreateSystem<FrameStats>(FrameStats::kOrder) : nullptr;
        if (stats) stats->WaitForGl(window != nullptr);
        if (stats) stats->WatchLoads(runtime.Scenes());
        auto& scenes = runtime.Scenes();
        if (!options.script.empty()) {
            // Actions come from the content's action map, so names are checked once it is loaded.
            engine::InputSystem& input = engine::InputSystem::Get();
            const auto find = [&input](std::string_view name) -> std::optional<engine::InputActionType> {
                const engine::InputAction* action = input.FindAction(name);
                return action ? std::optional(action->actionType) : std::nullopt;
            };
            if (!script.CheckActions(find, error)) {
                std::fprintf(stderr, "hearth: %s: %s\n", options.script.c_str(), error.c_str());
                return 2;
            }
        }
        if (!options.scene.empty()) {
            if (!runtime.GetContent().Exists(options.scene)) {
                engine::Log::Error("no scene '" + options.scene + "' in the content");
                return 1;
            }
            scenes.LoadScene(options.scene);
        } else if (scenes.BuildList().empty()) {
            engine::Log::Error("the content has no scenes (project.json \"scenes\")");
            return 1;
        } else {
            scenes.LoadScene(0);
        }
        if (!options.script.empty()) engine::InputSystem::Get().Scripted().Run(std::move(script));
        std::unique_ptr<engine::RandomInput> randomInput;
        if (options.randomInput) {
            engine::InputSystem& input = engine::InputSystem::Get();
            engine::RandomInput::Options ro;
            ro.seed = *options.randomInput;
            // Only the actions this content has.
            for (auto* names : {&ro.moveActions, &ro.lookActions, &ro.buttons}) {
                std::erase_if(*names, [&input](const std::string& n) { return input.FindAction(n) == nullptr; });
            }
            randomInput = std::make_unique<engine::RandomInput>(input.Scripted(), ro);
            input.AddSource(randomInput.get());
        }

        const auto start = std::chrono::steady_clock::now();
        auto runEnds = [&] {
            return runtime.QuitRequested() || g_stop || (frameLimit && runtime.FramesRun() >= *frameLimit);
        };
        // The picture is the frame the run ends on, however it ends (the limit, the script's quit,
        // a signal), taken before it is shown.
        bool shot = false;
        auto takeShot = [&] {
            shot = true;
            if (window->SaveScreenshot(options.screenshot)) return true;
            engine::Log::Error("could not write " + options.screenshot);
            return false;
        };
        auto* windows = runtime.FindSystem<engine::WindowSystem>();
        while (!runEnds()) {
            // The frame a screenshot is taken of is drawn in full, whatever asked to keep the last.
            if (windows && offscreen && frameLimit) windows->mayKeepFrames = runtime.FramesRun() + 1 < *frameLimit;
            runtime.Step();
            if (window) {
                if (offscreen && runEnds() && !takeShot()) return 1;
                if (stats) stats->BeginPresent();
                window->Present();
            } else if (stats) {
                stats->BeginPresent();
            }
            if (stats) stats->EndFrame();
        }
        // A run that ended before its first frame.
        if (offscreen && !shot && !takeShot()) return 1;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const int64_t frames = runtime.FramesRun();
        char line[160];
        std::snprintf(line, sizeof line, "ran %lld frames (%.2f s of game time) in %.3f s: %.0f frames per second",
                      static_cast<long long>(frames), runtime.GetTime().time, wall,
                      wall > 0 ? static_cast<double>(frames) / wall : 0.0);
        engine::Log::Info(line);
        if (stats) {
            std::printf("%s\n", stats->Summary(window ? window->RendererName() : "no renderer (headless)").c_str());
            if (const std::string settled = stats->SettledSummary(); !settled.empty())
                std::printf("%s\n", settled.c_str());
            std::printf("%s\n", stats->MemorySummary().c_str());
            std::fflush(stdout);
        }
        if (randomInput) engine::InputSystem::Get().RemoveSource(randomInput.get());
        runtime.Shutdown();
        // A save that failed was logged when it happened; the run still ends as a failure.
        if (const int failed = runtime.GetPrefs().FailedSaves(); failed > 0) {
            engine::Log::Error(std::to_string(failed) + (failed == 1 ? " save" : " saves") +
                               " could not be written during the run");
            return 1;
        }
    } catch (const engine::ContentError& e) {
        engine::Log::Error(std::string("broken content: ") + e.what());
        return 1;
    }
    return 0;
}
