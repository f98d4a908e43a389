#include "Scripts/Data/Database.h"

#include "Scripts/Data/SaveCodec.h"
#include "Scripts/GameManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

bool Database::SaveData() {
    GameManager* gm = GameManager::Instance();
    return gm && SaveData(gm->data);
}

bool Database::SaveData(const GameData& data) {
    engine::Prefs& prefs = engine::Prefs::Current();
    prefs.SetString(dataKey, ToJson(data));
    return prefs.Save();
}

std::unique_ptr<GameData> Database::LoadData() {
    engine::Prefs& prefs = engine::Prefs::Current();
    if (!prefs.HasKey(dataKey)) return nullptr;
    const std::string text = prefs.GetString(dataKey);
    auto data = std::make_unique<GameData>();
    std::string error;
    if (FromJson(text, *data, &error)) return data;

    if (prefs.HasKey(backupKey)) {
        engine::Log::Error("the saved game cannot be read (" + error +
                           "); an earlier unreadable save is kept under \"" + backupKey +
                           "\", so this one is not; the game starts afresh");
    } else {
        prefs.SetString(backupKey, text);
        prefs.Save();
        engine::Log::Error("the saved game cannot be read (" + error + "); it is kept under \"" + backupKey +
                           "\" and the game starts afresh");
    }
    return nullptr;
}

std::string Database::ToJson(const GameData& data) {
    return SaveCodec<GameData>::Write(data).dump(-1, ' ', false, SaveJson::error_handler_t::replace);
}

bool Database::FromJson(std::string_view text, GameData& out, std::string* error) {
    const SaveJson doc = SaveJson::parse(text, nullptr, false);
    std::string reason;
    if (doc.is_discarded()) {
        reason = "it is not JSON";
    } else {
        SaveReader reader;
        if (SaveCodec<GameData>::Read(doc, out, reader)) return true;
        reason = reader.Error();
    }
    if (error) *error = reason;
    return false;
}
