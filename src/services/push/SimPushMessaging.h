#pragma once
#include "services/core/Dispatcher.h"
#include "services/push/PushMessaging.h"

namespace services {

// Push messaging simulated: tokens and messages come only when a test sends them, on the next
// frame.
class SimPushMessaging : public PushMessaging {
public:
    void EmitToken(const std::string& token) {
        dispatch_.Post([this, token] { onTokenReceived(token); });
    }
    void EmitMessage(const PushMessage& message) {
        dispatch_.Post([this, message] { onMessageReceived(message); });
    }
    bool TokenRegistrationEnabled() const { return registration_; }
    void Reset() {
        dispatch_.CancelAll();
        registration_ = false;
    }

    void SetTokenRegistrationOnInitEnabled(bool enabled) override { registration_ = enabled; }

private:
    Dispatcher dispatch_;
    bool registration_ = false;
};

}  // namespace services
