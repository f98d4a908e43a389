/*
 * Finds one named section of the project file and keeps a pointer to it, with an error context
 * positioned there.
 */
#include "engine/content/ProjectSettings.h"

#include <string>

#include "engine/content/Content.h"

namespace engine {

ProjectSettings::ProjectSettings(Content& content, std::string_view section) {
    if (content.Root().empty() || !content.Exists(kFile)) return;
    const Json& document = content.ReadJson(kFile);
    ctx_.emplace(content, kFile);
    if (!document.is_object()) ctx_->Fail("the project settings are an object of sections");
    const auto it = document.find(std::string(section));
    if (it == document.end()) return;
    ctx_->Push(std::string(section));
    // Points into the document ReadJson returned; nothing is copied.
    section_ = &*it;
}

}  // namespace engine
