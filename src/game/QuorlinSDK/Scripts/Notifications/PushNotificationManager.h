#pragma once
#include <memory>
#include <string>

#include "QuorlinSDK/Scripts/Singleton.h"
#include "engine/core/Enum.h"
#include "engine/routine/Routine.h"

ENGINE_ENUM(PushNotificationType, int, None = 0, RemindComeback = 1, Total = 2)

// Local notifications: asks once per install for permission, then schedules and cancels the
// game's notifications by kind, keeping their ids in the saved settings.
class PushNotificationManager : public QLSingleton<PushNotificationManager> {
public:
    static constexpr const char* kChannelId = "GameNotification";

    // Marks the question asked and saves, asks the system, and once answered marks
    // notifications enabled (whatever the answer) and saves; granted, it registers the channel
    // and sets up the come-back reminder.
    void StartRequest();
    // Cancels the scheduled notification of that kind, if one is stored.
    void CancelNotification(PushNotificationType noti);
    // Posts a notification `timer` seconds from now, repeating every `interval` seconds when that
    // is 1 or more; only once notifications are enabled. Saves the id with the game.
    void ScheduleNotification(PushNotificationType type, const std::string& title, const std::string& content,
                              int timer, int interval);

private:
    engine::Routine RequestRoutine();
};
