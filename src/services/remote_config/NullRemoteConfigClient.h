/*
 * Keeps defaults as text in a map and serves them as the sole source of values. Operations change
 * the state at once, while their results go through Answer, which resolves the future from a
 * posted callback.
 */
#pragma once
#include <map>

#include "services/core/Dispatcher.h"
#include "services/remote_config/RemoteConfigClient.h"

namespace services {

// No remote-configuration service: defaults are kept and read back, every fetch fails (next
// frame) and nothing remote ever becomes active.
class NullRemoteConfigClient : public RemoteConfigClient {
public:
    Future<TaskResult> SetDefaults(const ConfigDefaults& defaults) override {
        // Stored before the future resolves, so GetValue sees them immediately; a repeated key
        // takes the last text, and keys from earlier calls stay.
        for (const auto& [key, value] : defaults) defaults_[key] = ConfigDefaultText(value);
        return Answer({TaskStatus::Completed, ""});
    }
    Future<TaskResult> Fetch(std::chrono::seconds) override {
        // Only the status and failure change; the two times keep their initial values.
        info_.status = FetchStatus::Failure;
        info_.failure = FetchFailure::Error;
        return Answer({TaskStatus::Failed, "remote configuration is not available"});
    }
    Future<TaskResult> Activate() override { return Answer({TaskStatus::Failed, "nothing fetched"}); }
    FetchInfo LastFetchInfo() const override { return info_; }
    ConfigValue GetValue(const std::string& key) const override {
        const auto it = defaults_.find(key);
        return it == defaults_.end() ? ConfigValue{} : ConfigValue{it->second, ValueSource::Default};
    }

private:
    Future<TaskResult> Answer(TaskResult result) {
        Promise<TaskResult> promise;
        // The callback holds its own copies of promise and result because both locals are gone
        // when it runs.
        dispatch_.Post([promise, result] { promise.Resolve(result); });
        return promise.GetFuture();
    }
    std::map<std::string, std::string> defaults_;
    FetchInfo info_;
    Dispatcher dispatch_;
};

}  // namespace services
