#pragma once
#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/analytics/AnalyticsService.h"
#include "services/core/CallRecord.h"
#include "services/core/Dispatcher.h"

namespace services {

// The analytics service simulated: ready `readyFrames` after the dependency check is asked (with
// the scripted status), keeping every event in order with a copy of its parameters. Events sent
// before it is ready are accepted and marked so. Optionally each event is also written as one JSON
// line to a file, for scripted runs.
class SimAnalyticsService : public AnalyticsService {
public:
    struct Event {
        std::string name;
        std::vector<EventParam> params;
        bool beforeReady = false;
        int64_t frame = 0;
    };

    SimAnalyticsService();
    ~SimAnalyticsService() override;

    // Writes every later event, user id and property as a JSON line; false when the file cannot be
    // opened (nothing is written then).
    bool OpenSink(const std::string& path);
    const std::vector<Event>& Events() const { return events_; }
    // The events of that name, in order.
    std::vector<Event> EventsNamed(const std::string& name) const;
    bool IsReady() const { return ready_; }
    const std::string& UserId() const { return userId_; }
    // The latest value of each user property.
    const std::map<std::string, std::string>& UserProperties() const { return userProperties_; }
    std::chrono::minutes SessionTimeout() const { return sessionTimeout_; }
    void Reset();

    CallRecord calls;
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    int readyFrames = 1;
    std::string installationId = "sim-installation-id";
    bool installationIdFails = false;

    Future<DependencyStatus> CheckAndFixDependencies() override;
    const AnalyticsApp* DefaultApp() const override { return ready_ ? &app_ : nullptr; }
    void LogEvent(const std::string& name, const std::vector<EventParam>& params) override;
    void SetUserId(const std::string& id) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetSessionTimeout(std::chrono::minutes timeout) override;
    Future<InstallationIdResult> GetInstallationId() override;

private:
    void WriteLine(const std::string& line);

    std::vector<Event> events_;
    std::map<std::string, std::string> userProperties_;
    std::string userId_;
    std::chrono::minutes sessionTimeout_{30};
    AnalyticsApp app_{"sim-analytics"};
    std::unique_ptr<std::ofstream> sink_;
    Dispatcher dispatch_;
    bool ready_ = false;
};

}  // namespace services
