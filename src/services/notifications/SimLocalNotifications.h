#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/core/CallRecord.h"
#include "services/core/Dispatcher.h"
#include "services/notifications/LocalNotifications.h"

namespace services {

// Local notifications simulated: the permission request stays pending for `answerFrames` frames
// and then takes the scripted answer; ids start at 1; nothing is shown, the scheduled entries are
// listed instead.
class SimLocalNotifications : public LocalNotifications {
public:
    struct Entry {
        int id;
        std::string channelId;
        Notification notification;
    };

    // Entries sent and not cancelled, in the order sent.
    const std::vector<Entry>& Scheduled() const { return scheduled_; }
    const Entry* Find(int id) const;
    // Entries whose fire time has come by the engine's local clock (a repeating one stays listed).
    std::vector<Entry> Due() const;
    const std::vector<NotificationChannel>& Channels() const { return channels_; }
    void Reset();

    CallRecord calls;
    PermissionStatus answer = PermissionStatus::Allowed;
    int answerFrames = 2;

    std::shared_ptr<PermissionRequest> CreatePermissionRequest() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const Notification& notification, const std::string& channelId) override;
    void Cancel(int id) override;

private:
    struct Request : PermissionRequest {
        PermissionStatus status = PermissionStatus::Pending;
        PermissionStatus Status() const override { return status; }
    };

    std::vector<Entry> scheduled_;
    std::vector<NotificationChannel> channels_;
    Dispatcher dispatch_;
    int lastId_ = 0;
};

}  // namespace services
