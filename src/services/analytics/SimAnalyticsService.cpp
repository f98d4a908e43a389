/*
 * Simulates the analytics service in memory, keeping events, user data and a record of calls for
 * later inspection. Events, the user id and user properties are also written as JSON lines while a
 * sink is open. CheckAndFixDependencies answers through the dispatcher after readyFrames and sets
 * the ready flag, and events logged before that are marked as early.
 */
#include "services/analytics/SimAnalyticsService.h"

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/runtime/Runtime.h"

namespace services {
namespace {
// Without a running runtime there is no frame count to read, so records are stamped with frame 0.
int64_t Frame() { return engine::Runtime::TryCurrent() ? engine::Time::FrameCount() : 0; }
}  // namespace

SimAnalyticsService::SimAnalyticsService() = default;
SimAnalyticsService::~SimAnalyticsService() = default;

bool SimAnalyticsService::OpenSink(const std::string& path) {
    auto file = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc);
    // Checked before sink_ is replaced, so a failed open leaves the previous sink in use.
    if (!*file) return false;
    sink_ = std::move(file);
    return true;
}

void SimAnalyticsService::WriteLine(const std::string& line) {
    if (!sink_) return;
    *sink_ << line << '\n';
    // Flushed after each line, so lines already written do not wait in the stream's buffer.
    sink_->flush();
}

std::vector<SimAnalyticsService::Event> SimAnalyticsService::EventsNamed(const std::string& name) const {
    std::vector<Event> out;
    for (const auto& e : events_) {
        if (e.name == name) out.push_back(e);
    }
    return out;
}

void SimAnalyticsService::Reset() {
    // A dependency answer still pending could otherwise set ready_ again after the reset.
    dispatch_.CancelAll();
    events_.clear();
    userProperties_.clear();
    userId_.clear();
    sessionTimeout_ = std::chrono::minutes(30);
    calls.Clear();
    ready_ = false;
    dependencyStatus = DependencyStatus::Available;
    installationIdFails = false;
}

Future<DependencyStatus> SimAnalyticsService::CheckAndFixDependencies() {
    calls.Add("CheckAndFixDependencies");
    Promise<DependencyStatus> promise;
    // The status is captured at the call, so changing dependencyStatus while the answer is pending
    // affects later checks, not this one.
    dispatch_.AfterFrames(readyFrames, [this, promise, status = dependencyStatus] {
        ready_ = status == DependencyStatus::Available;
        promise.Resolve(status);
    });
    return promise.GetFuture();
}

void SimAnalyticsService::LogEvent(const std::string& name, const std::vector<EventParam>& params) {
    // Recorded even before the service is ready, with the third field set to tell such events
    // apart.
    events_.push_back({name, params, !ready_, Frame()});
    if (!sink_) return;
    nlohmann::ordered_json line;
    line["frame"] = events_.back().frame;
    line["event"] = name;
    auto& p = line["params"] = nlohmann::ordered_json::object();
    for (const auto& param : params) {
        // Visiting the variant keeps the parameter's type: an int64_t 5 is written as 5, not "5".
        std::visit([&](const auto& v) { p[param.name] = v; }, param.value);
    }
    if (!ready_) line["beforeReady"] = true;
    WriteLine(line.dump());
}

void SimAnalyticsService::SetUserId(const std::string& id) {
    calls.Add("SetUserId", {id});
    userId_ = id;
    WriteLine(nlohmann::ordered_json{{"frame", Frame()}, {"userId", id}}.dump());
}

void SimAnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    calls.Add("SetUserProperty", {name, value});
    userProperties_[name] = value;
    WriteLine(nlohmann::ordered_json{{"frame", Frame()}, {"userProperty", name}, {"value", value}}.dump());
}

void SimAnalyticsService::SetSessionTimeout(std::chrono::minutes timeout) {
    calls.Add("SetSessionTimeout", {std::to_string(timeout.count())});
    sessionTimeout_ = timeout;
}

Future<InstallationIdResult> SimAnalyticsService::GetInstallationId() {
    calls.Add("GetInstallationId");
    Promise<InstallationIdResult> promise;
    // Both settings are copied now, so later changes do not alter this answer.
    dispatch_.Post([promise, fails = installationIdFails, id = installationId] {
        promise.Resolve(fails ? InstallationIdResult{"", "installation id unavailable"} : InstallationIdResult{id, ""});
    });
    return promise.GetFuture();
}

}  // namespace services
