#pragma once
#include <map>
#include <string>

namespace services {

// Receives the attribution service's answers as text.
class AttributionReceiver {
public:
    virtual ~AttributionReceiver() = default;
    virtual void OnConversionDataSuccess(const std::string& data) = 0;
    virtual void OnConversionDataFail(const std::string& error) = 0;
    virtual void OnAppOpenAttribution(const std::string& data) = 0;
    virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

using StringMap = std::map<std::string, std::string>;

// The install-attribution service: set-up with the developer key, the customer user id,
// additional data, events and ad-revenue reports.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void SetDebug(bool on) = 0;
    // The receiver must outlive the service or be handed over again; it may be null.
    virtual void Init(const std::string& devKey, const std::string& appId, AttributionReceiver* receiver) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void Start() = 0;
    // The service's id of this install; empty before it has started.
    virtual std::string AttributionId() const = 0;
    virtual void SetAdditionalData(const StringMap& data) = 0;
    virtual void SendEvent(const std::string& name, const StringMap& values) = 0;
    virtual void UpdateUninstallToken(const std::string& token) = 0;
    virtual void StartAdRevenueModule() = 0;
    virtual void LogAdRevenue(const std::string& network, int mediationCode, double revenue,
                              const std::string& currency, const StringMap& values) = 0;
};

}  // namespace services
