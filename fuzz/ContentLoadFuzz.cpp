// Feeds arbitrary text to the content loader as a scene, a template, an asset or the project
// settings (the first byte chooses). Whatever the text, loading must end in success or in the
// content error, never in a crash, a hang, another exception or a leak.
#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/content/Content.h"
#include "engine/content/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneManager.h"

namespace {

const std::string& Folder() {
    static const std::string folder = [] {
        engine::Log::SetLevel(engine::LogLevel::Off);
        const auto path = std::filesystem::temp_directory_path() / ("hearth_content_fuzz_" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path.string();
    }();
    return folder;
}

void Write(const std::string& name, const std::string& text) {
    std::ofstream(Folder() + "/" + name, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int kind = data[0] % 4;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    Write("project.json", kind == 3 ? text : R"({"scenes": ["scene.json"]})");
    Write("scene.json", kind == 0 ? text : R"({"objects": [{"template": "template.json"}]})");
    Write("template.json", kind == 1 ? text : R"({"name": "T"})");
    Write("asset.json", text);
    try {
        engine::RuntimeOptions options;
        options.contentDir = Folder();
        engine::Runtime runtime(options);
        if (kind == 2) {
            runtime.GetContent().LoadAsset("asset.json");
        } else {
            runtime.Scenes().LoadScene("scene.json");
            runtime.RunFrames(2);
        }
    } catch (const engine::ContentError&) {
    }
    return 0;
}
