#pragma once
#include <chrono>
#include <map>
#include <string>

#include "services/core/CallRecord.h"
#include "services/core/Dispatcher.h"
#include "services/core/Script.h"
#include "services/remote_config/RemoteConfigClient.h"

namespace services {

enum class FetchOutcome {
    Auto,  // success when server values are set (a fixture), else a failed fetch
    Success,
    Error,
    Throttled,
    Pending,
    Canceled
};

struct ScriptedFetch {
    FetchOutcome outcome = FetchOutcome::Auto;
    std::chrono::seconds throttle{3600};  // how long a throttled client must wait
    int frames = 1;
};

// The remote-configuration service simulated. The "server" holds the values of a JSON fixture
// (or set by a test); without one every fetch fails, so the game keeps its defaults. Each
// operation answers after a frame; fetch and activation outcomes can be scripted. Fetch times come
// from the engine's calendar clock.
class SimRemoteConfigClient : public RemoteConfigClient {
public:
    // Reads {"key": value, ...} as the server's values; values that are not text are kept as their
    // JSON text. A missing or broken file is broken content (ContentError).
    void LoadFixture(const std::string& path);
    void SetServerValue(const std::string& key, const std::string& text);
    void ClearServer();
    bool HasServerValues() const { return serverSet_; }
    Script<ScriptedFetch>& Fetches() { return fetches_; }
    Script<TaskStatus>& Activations() { return activations_; }
    void Reset();

    CallRecord calls;

    Future<TaskResult> SetDefaults(const ConfigDefaults& defaults) override;
    Future<TaskResult> Fetch(std::chrono::seconds cacheExpiry) override;
    Future<TaskResult> Activate() override;
    FetchInfo LastFetchInfo() const override { return info_; }
    ConfigValue GetValue(const std::string& key) const override;

private:
    Future<TaskResult> Answer(int frames, std::function<TaskResult()> work);

    std::map<std::string, std::string> server_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    std::map<std::string, std::string> defaults_;
    Script<ScriptedFetch> fetches_;
    Script<TaskStatus> activations_{TaskStatus::Completed};
    FetchInfo info_;
    Dispatcher dispatch_;
    bool serverSet_ = false;
    bool hasFetched_ = false;
};

}  // namespace services
