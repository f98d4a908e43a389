#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "services/core/Future.h"

namespace services {

enum class DependencyStatus { Available, Unavailable };

// One typed event parameter: text, whole number or real number.
struct EventParam {
    std::string name;
    std::variant<std::string, int64_t, double> value;
    bool operator==(const EventParam&) const = default;
};

// The analytics service's app object; it exists once the service is ready.
struct AnalyticsApp {
    std::string name;
};

struct InstallationIdResult {
    std::string id;
    std::string error;  // empty when the id came
    bool Ok() const { return error.empty(); }
};

// The analytics service: a dependency check that makes it ready, events with typed parameters,
// the user id and properties, the session timeout and this install's id.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual Future<DependencyStatus> CheckAndFixDependencies() = 0;
    // Null until the dependency check has found everything available.
    virtual const AnalyticsApp* DefaultApp() const = 0;
    // The parameters are copied: the caller may reuse its list.
    virtual void LogEvent(const std::string& name, const std::vector<EventParam>& params) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetSessionTimeout(std::chrono::minutes timeout) = 0;
    virtual Future<InstallationIdResult> GetInstallationId() = 0;
};

}  // namespace services
