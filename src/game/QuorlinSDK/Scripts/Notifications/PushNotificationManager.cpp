/*
 * Keeps the permission flags and the ids of posted notifications in the saved settings and drives
 * the local-notification service from them. StartRequest saves the asked flag and starts a routine
 * that waits for the answer. ScheduleNotification posts only while enablePn is set and stores the
 * returned id under the kind's enum name, where CancelNotification looks it up. Without a
 * GameManager there are no settings, and these calls do nothing.
 */
#include "QuorlinSDK/Scripts/Notifications/PushNotificationManager.h"

#include <chrono>

#include "Scripts/Data/Database.h"
#include "Scripts/GameManager.h"
#include "engine/content/Fields.h"
#include "services/registry/ServiceRegistry.h"

namespace {
GameData::SettingData* Setting() {
    GameManager* gm = GameManager::TryInstance();
    return gm ? &gm->data.setting : nullptr;
}
services::LocalNotifications& Notifications() { return services::ServiceRegistry::Current().Notifications(); }
}  // namespace

void PushNotificationManager::StartRequest() {
    GameData::SettingData* setting = Setting();
    if (!setting) return;
    setting->requestedPn = true;
    Database::SaveData();
    engine::StartRoutine(this, RequestRoutine());
}

engine::Routine PushNotificationManager::RequestRoutine() {
    // A null request skips the wait and is treated further down as not allowed.
    std::shared_ptr<services::PermissionRequest> request = Notifications().CreatePermissionRequest();
    while (request && request->Status() == services::PermissionStatus::Pending) co_await engine::NextFrame{};
    // Looked up again because the game manager may have gone while the routine waited across
    // frames.
    GameData::SettingData* setting = Setting();
    if (!setting) co_return;
    setting->enablePn = true;
    Database::SaveData();
    if (!request || request->Status() != services::PermissionStatus::Allowed) co_return;
    // Registered before the reminder is set up, since Android 8 and later do not show
    // notifications sent to a channel that does not exist.
    Notifications().RegisterChannel(
        {.id = kChannelId, .name = "Quorlin Channel", .description = "Generic notifications"});
    if (GameManager::HasInstance()) GameManager::Instance()->SetupRemindOfflinePushNotification();
}

void PushNotificationManager::CancelNotification(PushNotificationType noti) {
    GameData::SettingData* setting = Setting();
    if (!setting) return;
    const std::string key = engine::EnumName(noti);
    const int* id = setting->androidPnIndexes.Find(key);
    if (!id) return;
    Notifications().Cancel(*id);
    setting->androidPnIndexes.Remove(key);
}

void PushNotificationManager::ScheduleNotification(PushNotificationType type, const std::string& title,
                                                   const std::string& content, int timer, int interval) {
    GameData::SettingData* setting = Setting();
    if (!setting || !setting->enablePn) return;
    services::Notification n;
    n.title = title;
    n.text = content;
    n.smallIcon = "icon_0";
    n.largeIcon = "icon_1";
    n.fireTime = engine::Clock::Current().LocalNow() + std::chrono::seconds(timer);
    if (interval >= 1) n.repeatInterval = std::chrono::seconds(interval);
    // One id is held per kind, so the newest replaces the earlier one.
    setting->androidPnIndexes[engine::EnumName(type)] = Notifications().Send(n, kChannelId);
    Database::SaveData();
}

ENGINE_REGISTER(PushNotificationManager);
