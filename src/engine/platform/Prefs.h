#pragma once
#include <map>
#include <string>
#include <variant>

namespace engine {

// The player's key-value preferences (int, float, string), kept in one JSON file in the data
// folder and written atomically by Save. With no data folder they live in memory only.
class Prefs {
public:
    explicit Prefs(std::string dataDir);

    static Prefs& Current();

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    // The stored value, or the fallback when the key is missing or holds another kind of value.
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes every value to the file now; false when the file could not be written.
    bool Save();
    const std::string& FilePath() const { return file_; }

private:
    void Load();
    std::string file_;
    std::map<std::string, std::variant<int, float, std::string>> values_;
};

}  // namespace engine
