#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/content/LoadContext.h"

namespace engine {

class Content;

// One top-level section of project.json, the file of settings that every area reads its own part
// of (layers, tags, scenes, localisation, physics, navigation). A missing file or section leaves
// the area's defaults; a project file that is not an object throws ContentError.
class ProjectSettings {
public:
    static constexpr const char* kFile = "project.json";

    ProjectSettings(Content& content, std::string_view section);
    ProjectSettings(const ProjectSettings&) = delete;
    ProjectSettings& operator=(const ProjectSettings&) = delete;

    // True when the project has the section.
    explicit operator bool() const { return section_ != nullptr; }
    const Json& Section() const { return *section_; }
    // A context whose pointer is at the section, for reading it with the field codecs.
    LoadContext& Context() { return *ctx_; }

private:
    const Json* section_ = nullptr;
    std::optional<LoadContext> ctx_;
};

}  // namespace engine
