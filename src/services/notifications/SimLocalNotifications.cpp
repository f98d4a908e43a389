/*
 * Simulates device notifications with a list of channels and a list of scheduled entries. Sending
 * and cancelling change the lists at once, while the permission answer waits on the dispatcher.
 * Nothing fires by itself: due entries are worked out from the clock on request and stay listed
 * until cancelled or reset.
 */
#include "services/notifications/SimLocalNotifications.h"

#include <algorithm>

namespace services {

void SimLocalNotifications::Reset() {
    dispatch_.CancelAll();
    scheduled_.clear();
    channels_.clear();
    calls.Clear();
    lastId_ = 0;
    answer = PermissionStatus::Allowed;
}

std::shared_ptr<PermissionRequest> SimLocalNotifications::CreatePermissionRequest() {
    calls.Add("CreatePermissionRequest");
    auto request = std::make_shared<Request>();
    // The answer is copied now, so changing `answer` later affects only later requests.
    dispatch_.AfterFrames(answerFrames, [request, status = answer] { request->status = status; });
    return request;
}

void SimLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    calls.Add("RegisterChannel", {channel.id});
    // Registering an id again replaces the channel and moves it to the end.
    std::erase_if(channels_, [&](const NotificationChannel& c) { return c.id == channel.id; });
    channels_.push_back(channel);
}

int SimLocalNotifications::Send(const Notification& notification, const std::string& channelId) {
    calls.Add("Send", {channelId, notification.title});
    // Ids are not reused after a cancel; only `Reset` starts them at 1 again.
    scheduled_.push_back({++lastId_, channelId, notification});
    return lastId_;
}

void SimLocalNotifications::Cancel(int id) {
    calls.Add("Cancel", {std::to_string(id)});
    std::erase_if(scheduled_, [id](const Entry& e) { return e.id == id; });
}

const SimLocalNotifications::Entry* SimLocalNotifications::Find(int id) const {
    const auto it = std::find_if(scheduled_.begin(), scheduled_.end(), [id](const Entry& e) { return e.id == id; });
    // The pointer goes into the vector, so do not keep it across a send, cancel or reset.
    return it == scheduled_.end() ? nullptr : &*it;
}

std::vector<SimLocalNotifications::Entry> SimLocalNotifications::Due() const {
    const engine::TimePoint now = engine::Clock::Current().LocalNow();
    std::vector<Entry> out;
    for (const auto& e : scheduled_) {
        if (e.notification.fireTime <= now) out.push_back(e);
    }
    return out;
}

}  // namespace services
