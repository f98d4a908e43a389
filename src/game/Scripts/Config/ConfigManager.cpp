/*
 * Fills the config references that the scene left unset. OnCreate sets up the singleton first,
 * then passes the running content to LoadFromContent, which tries the four standard paths through
 * LoadIfUnset.
 */
#include "Scripts/Config/ConfigManager.h"

#include "engine/content/Content.h"
#include "engine/content/Fields.h"

namespace {
template <class T>
void LoadIfUnset(engine::Content& content, T*& slot, const char* path) {
    if (slot) return;
    const std::string text(path);
    // Only the part before '#' names the file: "config/game.json#gameCfg" is looked up as
    // "config/game.json", while Load gets the whole text. Without a '#', find gives npos and
    // substr keeps the full path. A missing file leaves the reference null.
    if (!content.Exists(text.substr(0, text.find('#')))) return;
    slot = content.Load<T>(text);
    // The file exists but gave no T, so this counts as broken content and not as an absent option.
    if (!slot) throw engine::ContentError(text + ": is not a " + engine::TypeRegistry::Instance().Of<T>()->name);
}
}  // namespace

void ConfigManager::OnCreate() {
    Singleton<ConfigManager>::OnCreate();
    LoadFromContent(engine::Runtime::Current().GetContent());
}

void ConfigManager::LoadFromContent(engine::Content& content) {
    // With no content root there is nothing to load, and unset references stay null.
    if (content.Root().empty()) return;
    LoadIfUnset(content, audioCfg, kAudioPath);
    LoadIfUnset(content, gameCfg, kGamePath);
    LoadIfUnset(content, uiConfig, kUiPath);
    LoadIfUnset(content, iapConfig, kIapPath);
}

void ConfigManager::Describe(engine::Fields<ConfigManager>& f) {
    f("audioCfg", &ConfigManager::audioCfg)("gameCfg", &ConfigManager::gameCfg);
    f("uiConfig", &ConfigManager::uiConfig)("iapConfig", &ConfigManager::iapConfig);
}

ENGINE_REGISTER(ConfigManager);
