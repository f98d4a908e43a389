#pragma once
#include "services/notifications/LocalNotifications.h"

namespace services {

// No local notifications: permission is denied at once and nothing is ever shown.
class NullLocalNotifications : public LocalNotifications {
public:
    std::shared_ptr<PermissionRequest> CreatePermissionRequest() override { return std::make_shared<Denied>(); }
    void RegisterChannel(const NotificationChannel&) override {}
    int Send(const Notification&, const std::string&) override { return 0; }
    void Cancel(int) override {}

private:
    struct Denied : PermissionRequest {
        PermissionStatus Status() const override { return PermissionStatus::Denied; }
    };
};

}  // namespace services
