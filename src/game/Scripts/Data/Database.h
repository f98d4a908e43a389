#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Data/GameData.h"

class SaveReader;

// The saved game: the whole GameData as one compact JSON document under one preference key.
class Database {
public:
    static inline const std::string dataKey = "GameData";
    // Where a stored document that cannot be read in full is kept: "GameData.bak", then
    // "GameData.bak.2" and on. The game never replaces one; when all are taken the oldest goes.
    static inline const std::string backupKey = "GameData.bak";
    static constexpr int kMaxBackups = 5;

    // Saves the game manager's data and writes the preferences to disk at once.
    static bool SaveData();
    static bool SaveData(const GameData& data);
    // The stored game, or null when there is none or it cannot be read at all. A document stored
    // as a JSON object or (as earlier builds did) as a JSON text in a string is read. Members that
    // cannot be read take their defaults and numbers out of range are clamped, each logged with
    // its path; whenever anything was changed the stored text is kept under a backup key first.
    // Members it does not know are kept to be written back; a record it does not hold is logged.
    static std::unique_ptr<GameData> LoadData();

    // The document of a game.
    static std::string ToJson(const GameData& data);
    // Reads a document into a freshly made GameData; false (with the reason) when it is not a JSON
    // object. `faults` gets each member that could not be read and took its default instead.
    static bool FromJson(std::string_view text, GameData& out, std::string* error = nullptr,
                         std::vector<std::string>* faults = nullptr);
    // The same, leaving all the reader met in `reader`: the faults with what was used instead of
    // each, and the records the document does not hold.
    static bool FromJson(std::string_view text, GameData& out, std::string& error, SaveReader& reader);

    // The backup key of the n-th kept save (1 is backupKey).
    static std::string BackupKey(int n);

private:
    // Keeps the text under a free backup key and writes the prefs; the message says where.
    static std::string KeepAside(const std::string& text);
};
