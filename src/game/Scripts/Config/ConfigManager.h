#pragma once
#include "QuorlinSDK/Scripts/Singleton.h"
#include "Scripts/Config/GameConfig.h"
#include "Scripts/Config/IAPConfig.h"
#include "Scripts/Config/SoundConfig.h"
#include "Scripts/Config/UiConfig.h"

namespace engine {
class Content;
}

// The registry of the game's configuration assets. The scene sets its references; any left
// unset are loaded from the content's standard paths when it is created.
class ConfigManager : public Singleton<ConfigManager> {
public:
    static constexpr const char* kAudioPath = "config/audio.json";
    static constexpr const char* kGamePath = "config/game.json#gameCfg";
    static constexpr const char* kUiPath = "config/ui.json";
    static constexpr const char* kIapPath = "config/iap.json";

    SoundConfig* audioCfg = nullptr;
    GameConfig* gameCfg = nullptr;
    UiConfig* uiConfig = nullptr;
    IAPConfig* iapConfig = nullptr;

    void OnCreate() override;
    // Fills the unset references from the standard paths that exist in the content; broken
    // content throws ContentError.
    void LoadFromContent(engine::Content& content);

    static void Describe(engine::Fields<ConfigManager>& f);
};
