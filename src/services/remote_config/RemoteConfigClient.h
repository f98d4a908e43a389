#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Time.h"
#include "services/core/Future.h"

namespace services {

enum class ValueSource { None, Default, Remote };

// One configuration value as text, with where it came from and its typed readings. A reading
// that fails gives no value and says why in `error`; a value with no source reads as no value
// with an empty reason.
struct ConfigValue {
    std::string text;
    ValueSource source = ValueSource::None;

    bool HasValue() const { return source != ValueSource::None; }
    const std::string& AsString() const { return text; }
    std::optional<bool> AsBool(std::string* error = nullptr) const;
    std::optional<double> AsDouble(std::string* error = nullptr) const;
    std::optional<int64_t> AsLong(std::string* error = nullptr) const;
};

using ConfigDefault = std::variant<bool, int64_t, double, std::string>;
// Defaults in the order they were registered.
using ConfigDefaults = std::vector<std::pair<std::string, ConfigDefault>>;

enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailure { None, Error, Throttled };

// What the client knows of its latest fetch.
struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    FetchFailure failure = FetchFailure::None;
    engine::TimePoint throttledEnd{};  // with a throttled failure
    engine::TimePoint fetchTime{};     // of the latest successful fetch
};

enum class TaskStatus { Completed, Failed, Canceled };

// How an asynchronous operation of the client ended.
struct TaskResult {
    TaskStatus status = TaskStatus::Completed;
    std::string error;
    bool Ok() const { return status == TaskStatus::Completed; }
};

// The client of the remote-configuration service: registered defaults, fetched values that take
// effect when activated, and typed readings of the active value of a key.
class RemoteConfigClient {
public:
    virtual ~RemoteConfigClient() = default;

    virtual Future<TaskResult> SetDefaults(const ConfigDefaults& defaults) = 0;
    // Asks the server; a cache expiry of zero always asks.
    virtual Future<TaskResult> Fetch(std::chrono::seconds cacheExpiry = std::chrono::seconds(0)) = 0;
    // Makes the last fetched values the active ones.
    virtual Future<TaskResult> Activate() = 0;
    virtual FetchInfo LastFetchInfo() const = 0;
    // The active fetched value, else the default, else no value.
    virtual ConfigValue GetValue(const std::string& key) const = 0;
};

// The text form of a default: "true"/"false", decimal numbers in the invariant form, text as is.
std::string ConfigDefaultText(const ConfigDefault& value);

}  // namespace services
