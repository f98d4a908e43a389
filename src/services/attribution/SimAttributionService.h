/*
 * Records what a caller sends so that a test can read it back. Apart from SetDebug, which is only
 * recorded, the overriding calls that change something first add an entry to `calls` and then
 * update the state behind the accessors. Entries may hold just a summary, while the stored fields
 * and lists hold the whole data. The two started flags gate no other call but AttributionId:
 * events and revenue are stored even before Start.
 */
#pragma once
#include <string>
#include <vector>

#include "services/attribution/AttributionService.h"
#include "services/core/CallRecord.h"

namespace services {

// The attribution service simulated: it records everything and never calls the receiver back.
class SimAttributionService : public AttributionService {
public:
    struct SentEvent {
        std::string name;
        StringMap values;
    };
    struct Revenue {
        std::string network;
        int mediationCode;
        double revenue;
        std::string currency;
        StringMap values;
    };

    const std::vector<SentEvent>& Events() const { return events_; }
    const std::vector<Revenue>& Revenues() const { return revenues_; }
    const StringMap& AdditionalData() const { return additionalData_; }
    const std::string& CustomerUserId() const { return customerUserId_; }
    const std::string& UninstallToken() const { return uninstallToken_; }
    // The pointer last given to Init, not owned; a test can call the receiver through it to play
    // the service's answers.
    AttributionReceiver* Receiver() const { return receiver_; }
    bool Started() const { return started_; }
    bool RevenueModuleStarted() const { return revenueModule_; }
    // Assigning a fresh object also forgets the receiver and puts the public `attributionId` back
    // to its default, so a scripted id must be set again afterwards.
    void Reset() { *this = SimAttributionService(); }

    CallRecord calls;
    std::string attributionId = "sim-attribution-id";

    void SetDebug(bool on) override { calls.Add("SetDebug", {on ? "true" : "false"}); }
    void Init(const std::string& devKey, const std::string& appId, AttributionReceiver* receiver) override {
        calls.Add("Init", {devKey, appId});
        receiver_ = receiver;
    }
    void SetCustomerUserId(const std::string& id) override {
        calls.Add("SetCustomerUserId", {id});
        customerUserId_ = id;
    }
    void Start() override {
        calls.Add("Start");
        started_ = true;
    }
    std::string AttributionId() const override { return started_ ? attributionId : ""; }
    void SetAdditionalData(const StringMap& data) override {
        // Only the number of entries is recorded, so a map of two gives "2"; the new map replaces
        // the earlier one and is not merged into it.
        calls.Add("SetAdditionalData", {std::to_string(data.size())});
        additionalData_ = data;
    }
    void SendEvent(const std::string& name, const StringMap& values) override {
        calls.Add("SendEvent", {name});
        events_.push_back({name, values});
    }
    void UpdateUninstallToken(const std::string& token) override {
        calls.Add("UpdateUninstallToken", {token});
        uninstallToken_ = token;
    }
    void StartAdRevenueModule() override {
        calls.Add("StartAdRevenueModule");
        revenueModule_ = true;
    }
    void LogAdRevenue(const std::string& network, int mediationCode, double revenue, const std::string& currency,
                      const StringMap& values) override {
        calls.Add("LogAdRevenue", {network});
        revenues_.push_back({network, mediationCode, revenue, currency, values});
    }

private:
    std::vector<SentEvent> events_;
    std::vector<Revenue> revenues_;
    StringMap additionalData_;
    std::string customerUserId_;
    std::string uninstallToken_;
    AttributionReceiver* receiver_ = nullptr;
    bool started_ = false;
    bool revenueModule_ = false;
};

}  // namespace services
