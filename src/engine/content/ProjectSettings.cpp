#include "engine/content/ProjectSettings.h"

#include <string>

#include "engine/content/Content.h"

namespace engine {

ProjectSettings::ProjectSettings(Content& content, std::string_view section) {
    if (content.Root().empty() || !content.Exists(kFile)) return;
    document_ = content.ReadJson(kFile);
    ctx_.emplace(content, kFile);
    if (!document_.is_object()) ctx_->Fail("the project settings are an object of sections");
    const auto it = document_.find(std::string(section));
    if (it == document_.end()) return;
    ctx_->Push(std::string(section));
    section_ = &*it;
}

}  // namespace engine
