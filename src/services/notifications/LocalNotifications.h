#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"

namespace services {

enum class PermissionStatus { Pending, Allowed, Denied };

// A request for permission to show notifications; its status is polled.
class PermissionRequest {
public:
    virtual ~PermissionRequest() = default;
    virtual PermissionStatus Status() const = 0;
};

enum class NotificationImportance { None, Low, Default, High };
enum class LockScreenVisibility { Secret, Private, Public };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    std::string group;
    NotificationImportance importance = NotificationImportance::Default;
    bool bypassDnd = false;
    bool badge = true;
    bool lights = true;
    bool vibration = true;
    std::vector<int64_t> vibrationPattern;
    LockScreenVisibility lockscreenVisibility = LockScreenVisibility::Public;
};

enum class NotificationStyle { None, BigText };

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    NotificationStyle style = NotificationStyle::BigText;
    engine::TimePoint fireTime{};  // local date and time
    std::optional<std::chrono::seconds> repeatInterval;
};

// The device's local notifications: permission, channels, scheduling and cancelling by id.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    virtual std::shared_ptr<PermissionRequest> CreatePermissionRequest() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Schedules the notification on the channel; the id cancels it.
    virtual int Send(const Notification& notification, const std::string& channelId) = 0;
    // Cancels a scheduled or shown notification; unknown ids are ignored.
    virtual void Cancel(int id) = 0;
};

}  // namespace services
