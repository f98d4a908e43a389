#pragma once
#include "services/push/PushMessaging.h"

namespace services {

// No push messaging: no token, no messages.
class NullPushMessaging : public PushMessaging {
public:
    void SetTokenRegistrationOnInitEnabled(bool) override {}
};

}  // namespace services
