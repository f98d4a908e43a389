#pragma once
#include <map>
#include <string>

#include "engine/core/Relay.h"

namespace services {

struct PushMessage {
    std::string from;
    std::string title;
    std::string body;
    std::map<std::string, std::string> data;
};

// The push-messaging service: a registration token for this install and incoming messages, both
// delivered on the main thread.
class PushMessaging {
public:
    virtual ~PushMessaging() = default;

    engine::Relay<std::string> onTokenReceived;
    engine::Relay<PushMessage> onMessageReceived;

    virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;
};

}  // namespace services
