/*
 * Simulates the service by moving whole maps through stages: server_ is copied to fetched_ by a
 * successful fetch, and fetched_ to active_ by activation. GetValue looks in active_ and then
 * defaults_, so new server values stay invisible until both steps have finished. Each operation
 * records its call at once and does its work inside Answer's delayed callback, just before the
 * future resolves.
 */
#include "services/remote_config/SimRemoteConfigClient.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/content/LoadContext.h"

namespace services {

void SimRemoteConfigClient::LoadFixture(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw engine::ContentError(path + ": cannot open the remote-config fixture");
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions turned off, a syntax error yields a discarded value, which the next check
    // turns into a ContentError naming the path.
    const auto doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded()) throw engine::ContentError(path + ": not valid JSON");
    if (!doc.is_object()) throw engine::ContentError(path + ": must be an object of keys and values");
    for (const auto& [key, value] : doc.items()) {
        if (value.is_null()) throw engine::ContentError(path + ": /" + key + ": a value is needed");
        // Strings are stored without JSON quotes; dump() gives the rest as JSON text, so 5 becomes
        // "5" and true becomes "true". Keys already on the server but absent from the fixture
        // remain.
        SetServerValue(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
    // Needed for an empty object, where the loop never calls SetServerValue: the server then
    // counts as set and fetches succeed with no values.
    serverSet_ = true;
}

void SimRemoteConfigClient::SetServerValue(const std::string& key, const std::string& text) {
    server_[key] = text;
    serverSet_ = true;
}

void SimRemoteConfigClient::ClearServer() {
    server_.clear();
    serverSet_ = false;
}

void SimRemoteConfigClient::Reset() {
    // Delayed answers write to the maps and info_ below, so they are cancelled before that state
    // is cleared.
    dispatch_.CancelAll();
    ClearServer();
    fetched_.clear();
    active_.clear();
    defaults_.clear();
    fetches_.Clear();
    activations_.Clear();
    info_ = FetchInfo{};
    calls.Clear();
    hasFetched_ = false;
}

Future<TaskResult> SimRemoteConfigClient::Answer(int frames, std::function<TaskResult()> work) {
    Promise<TaskResult> promise;
    // The work runs at delivery, not at the call, so its state changes and the resolved result
    // appear together.
    dispatch_.AfterFrames(frames, [promise, work = std::move(work)] { promise.Resolve(work()); });
    return promise.GetFuture();
}

Future<TaskResult> SimRemoteConfigClient::SetDefaults(const ConfigDefaults& defaults) {
    calls.Add("SetDefaults", {std::to_string(defaults.size())});
    // The caller's list may be gone by the time the answer runs, so the callback owns a copy.
    ConfigDefaults copy = defaults;
    return Answer(1, [this, copy] {
        for (const auto& [key, value] : copy) defaults_[key] = ConfigDefaultText(value);
        return TaskResult{};
    });
}

Future<TaskResult> SimRemoteConfigClient::Fetch(std::chrono::seconds cacheExpiry) {
    calls.Add("Fetch", {std::to_string(cacheExpiry.count())});
    ScriptedFetch f = fetches_.Next();
    // Auto is settled when the fetch is requested, whereas server_ is copied at delivery; values
    // changed in between are part of a successful fetch.
    if (f.outcome == FetchOutcome::Auto) f.outcome = serverSet_ ? FetchOutcome::Success : FetchOutcome::Error;
    return Answer(f.frames, [this, f]() -> TaskResult {
        const engine::TimePoint now = engine::Clock::Current().UtcNow();
        switch (f.outcome) {
            case FetchOutcome::Success:
                fetched_ = server_;
                hasFetched_ = true;
                // Replacing the whole record also clears an earlier throttledEnd; the failure
                // branches keep the fetchTime of the last success.
                info_ = FetchInfo{FetchStatus::Success, FetchFailure::None, {}, now};
                return {};
            case FetchOutcome::Throttled:
                info_.status = FetchStatus::Failure;
                info_.failure = FetchFailure::Throttled;
                // With the default throttle of 3600 seconds, a fetch answered at 12:00 is
                // throttled until 13:00.
                info_.throttledEnd = now + f.throttle;
                return {TaskStatus::Failed, "fetch throttled"};
            case FetchOutcome::Pending:
                info_.status = FetchStatus::Pending;
                info_.failure = FetchFailure::None;
                // The task itself completes, so Ok() is true while LastFetchInfo still reports
                // Pending.
                return {};
            case FetchOutcome::Canceled:
                info_.status = FetchStatus::Failure;
                info_.failure = FetchFailure::Error;
                return {TaskStatus::Canceled, "fetch canceled"};
            default:
                info_.status = FetchStatus::Failure;
                info_.failure = FetchFailure::Error;
                return {TaskStatus::Failed, "fetch failed"};
        }
    });
}

Future<TaskResult> SimRemoteConfigClient::Activate() {
    calls.Add("Activate");
    const TaskStatus status = activations_.Next();
    return Answer(1, [this, status]() -> TaskResult {
        if (status != TaskStatus::Completed) {
            return {status, status == TaskStatus::Canceled ? "activation canceled" : "activation failed"};
        }
        // The copy replaces the active map, dropping keys the last fetch lacked. Before the first
        // successful fetch it is skipped, yet activation still completes.
        if (hasFetched_) active_ = fetched_;
        return {};
    });
}

ConfigValue SimRemoteConfigClient::GetValue(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::Remote};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::Default};
    return {};
}

}  // namespace services
