#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "Scripts/Data/GameData.h"

// The saved game: the whole GameData as one compact JSON document under one preference key.
class Database {
public:
    static inline const std::string dataKey = "GameData";
    // Where a stored document that cannot be read is kept. It is written once and never replaced
    // by the game, so a bad save is never lost.
    static inline const std::string backupKey = "GameData.bak";

    // Saves the game manager's data and writes the preferences to disk at once.
    static bool SaveData();
    static bool SaveData(const GameData& data);
    // The stored game, or null when there is none or it cannot be read (then it is kept under
    // backupKey and logged).
    static std::unique_ptr<GameData> LoadData();

    // The document of a game.
    static std::string ToJson(const GameData& data);
    // Reads a document into a freshly made GameData; false (with the reason) when it cannot.
    static bool FromJson(std::string_view text, GameData& out, std::string* error = nullptr);
};
