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
    // Stored as a document, not a string, so the game is turned into text once.
    prefs.SetDocument(dataKey, ToJson(data));
    if (prefs.Save()) return true;
    engine::Log::Error("the game could not be saved; it is saved again at the next pause or quit");
    return false;
}

std::string Database::BackupKey(int n) { return n <= 1 ? backupKey : backupKey + "." + std::to_string(n); }

std::string Database::KeepAside(const std::string& text) {
    engine::Prefs& prefs = engine::Prefs::Current();
    int slot = 1;
    while (slot <= kMaxBackups && prefs.HasKey(BackupKey(slot))) ++slot;
    std::string dropped;
    if (slot > kMaxBackups) {
        // All taken: the oldest goes and the rest move down one.
        slot = kMaxBackups;
        dropped = BackupKey(1);
        for (int n = 2; n <= kMaxBackups; ++n) {
            const std::string from = BackupKey(n);
            if (prefs.IsDocument(from)) {
                prefs.SetDocument(BackupKey(n - 1), prefs.GetDocument(from));
            } else {
                prefs.SetString(BackupKey(n - 1), prefs.GetString(from));
            }
        }
    }
    const std::string key = BackupKey(slot);
    prefs.SetString(key, text);
    if (!prefs.Save()) return "it could not be kept aside (the prefs file cannot be written)";
    std::string where = "it is kept under \"" + key + "\"";
    if (!dropped.empty()) where += " (the oldest kept save, \"" + dropped + "\", made room for it)";
    return where;
}

std::unique_ptr<GameData> Database::LoadData() {
    engine::Prefs& prefs = engine::Prefs::Current();
    if (!prefs.HasKey(dataKey)) return nullptr;
    // The object form first; earlier builds stored the text in a string. Anything else is kept
    // as its JSON text and read as that (so it fails and is set aside, not lost).
    const std::string text = prefs.IsDocument(dataKey) ? prefs.GetDocument(dataKey)
                             : prefs.IsString(dataKey) ? prefs.GetString(dataKey)
                                                       : prefs.GetJsonText(dataKey);
    auto data = std::make_unique<GameData>();
    std::string error;
    SaveReader reader;
    if (!FromJson(text, *data, error, reader)) {
        engine::Log::Error("the saved game cannot be read (" + error + "); " + KeepAside(text) +
                           "; the game starts afresh");
        return nullptr;
    }
    // An earlier build's save, or one cut by hand: nothing of it is lost, so nothing is kept aside.
    for (const auto& path : reader.MissingRecords()) {
        engine::Log::Warning("the saved game has no " + path + " record; it starts from its defaults");
    }
    const auto& faults = reader.Faults();
    if (faults.empty()) return data;
    for (size_t i = 0; i < faults.size(); ++i) {
        engine::Log::Warning("the saved game: " + faults[i] + "; " + reader.Remedies()[i]);
    }
    engine::Log::Error("the saved game could not be read in full (" + std::to_string(faults.size()) +
                       (faults.size() == 1 ? " value" : " values") + " took defaults or were clamped); " +
                       KeepAside(text) + "; the rest of it is played on");
    return data;
}

std::string Database::ToJson(const GameData& data) {
    std::string out;
    out.reserve(64 * 1024);
    SaveCodec<GameData>::Write(data, out);
    return out;
}

bool Database::FromJson(std::string_view text, GameData& out, std::string* error, std::vector<std::string>* faults) {
    SaveReader reader;
    std::string reason;
    const bool read = FromJson(text, out, reason, reader);
    if (faults) *faults = reader.Faults();
    if (!read && error) *error = reason;
    return read;
}

bool Database::FromJson(std::string_view text, GameData& out, std::string& error, SaveReader& reader) {
    const SaveJson doc = SaveJson::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "it is not JSON";
        return false;
    }
    if (SaveCodec<GameData>::Read(doc, out, reader)) return true;
    error = reader.Error();
    return false;
}
