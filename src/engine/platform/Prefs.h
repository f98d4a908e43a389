#pragma once
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// The player's key-value preferences (int, float, string, or a whole JSON document), kept in one
// JSON file in the data folder and written atomically by Save. With no data folder they live in
// memory only.
class Prefs {
public:
    // How many unreadable prefs files are kept beside the file (prefs.json.unreadable, .2, ...).
    static constexpr int kMaxUnreadableKept = 5;
    // Files nested deeper than this are unreadable (a guard for the reader's stack).
    static constexpr int kMaxDepth = 256;

    // Reads the file in the data folder. No file starts empty prefs; a file that is read and found
    // damaged is kept aside (prefs.json.unreadable) and starts empty prefs; a file that is there
    // but cannot be read (Unreadable) is logged and never saved over.
    explicit Prefs(std::string dataDir);

    static Prefs& Current();

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    // Stores a JSON document (its compact text) as it is, not as a string, so it is written into
    // the file once, unescaped.
    void SetDocument(const std::string& key, std::string jsonText);
    // The stored value, or the fallback when the key is missing or holds another kind of value.
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    // The text of a stored document (any value read from the file that is not a number or a
    // string is one), or the fallback.
    std::string GetDocument(const std::string& key, const std::string& fallback = "") const;
    bool IsDocument(const std::string& key) const;
    bool IsString(const std::string& key) const;
    // Any stored value as JSON text ("12", "\"text\"", "{...}"); empty when the key is missing.
    std::string GetJsonText(const std::string& key) const;
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes every value to the file now; false (logged) when the file could not be written, or
    // when it is Unreadable.
    bool Save();
    // The file is there but could not be read at start (permission denied, an I/O error, a link
    // to nothing, a folder): it may hold a saved game, so nothing is ever saved over it and the
    // game is not to be played on these prefs. ReadError() says why, naming the file.
    bool Unreadable() const { return !readError_.empty(); }
    const std::string& ReadError() const { return readError_; }
    // Saves that failed since the prefs were made, so a run can end with a failure.
    int FailedSaves() const { return failedSaves_; }
    const std::string& FilePath() const { return file_; }

private:
    struct Document {
        std::string text;
    };
    using Value = std::variant<int, float, std::string, Document>;
    void Load();
    void RemoveStaleTemporaries() const;
    std::string file_;
    std::map<std::string, Value> values_;
    std::string readError_;
    int failedSaves_ = 0;
};

}  // namespace engine
