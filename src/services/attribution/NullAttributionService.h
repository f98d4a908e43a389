/*
 * Lets callers hold an attribution service and call it without checks: arguments are ignored, so
 * the receiver given to Init is not kept and gets no answer.
 */
#pragma once
#include "services/attribution/AttributionService.h"

namespace services {

// No attribution service: every call is dropped.
class NullAttributionService : public AttributionService {
public:
    void SetDebug(bool) override {}
    void Init(const std::string&, const std::string&, AttributionReceiver*) override {}
    void SetCustomerUserId(const std::string&) override {}
    void Start() override {}
    // Start keeps no state, so the id stays empty even after it.
    std::string AttributionId() const override { return ""; }
    void SetAdditionalData(const StringMap&) override {}
    void SendEvent(const std::string&, const StringMap&) override {}
    void UpdateUninstallToken(const std::string&) override {}
    void StartAdRevenueModule() override {}
    void LogAdRevenue(const std::string&, int, double, const std::string&, const StringMap&) override {}
};

}  // namespace services
