#pragma once
#include "services/analytics/AnalyticsService.h"
#include "services/core/Dispatcher.h"

namespace services {

// No analytics service: the dependency check answers unavailable and the install id fails (both
// on the next frame); events go nowhere.
class NullAnalyticsService : public AnalyticsService {
public:
    Future<DependencyStatus> CheckAndFixDependencies() override {
        Promise<DependencyStatus> promise;
        dispatch_.Post([promise] { promise.Resolve(DependencyStatus::Unavailable); });
        return promise.GetFuture();
    }
    const AnalyticsApp* DefaultApp() const override { return nullptr; }
    void LogEvent(const std::string&, const std::vector<EventParam>&) override {}
    void SetUserId(const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetSessionTimeout(std::chrono::minutes) override {}
    Future<InstallationIdResult> GetInstallationId() override {
        Promise<InstallationIdResult> promise;
        dispatch_.Post([promise] { promise.Resolve({"", "analytics is not available"}); });
        return promise.GetFuture();
    }

private:
    Dispatcher dispatch_;
};

}  // namespace services
