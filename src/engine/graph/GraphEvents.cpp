/*
 * Keeps handlers in one list, in the order they were added, and delivers messages by event name.
 * Entries are found again by their rising keys, not by position, so the list can change during a
 * delivery.
 */
#include "engine/graph/GraphEvents.h"

#include <algorithm>

namespace engine {

GraphEvents& GraphEvents::Get() { return Runtime::Current().GetOrCreateSystem<GraphEvents>(); }

int GraphEvents::Listen(std::string event, Handler handler) {
    const int key = nextKey_++;
    entries_.push_back({key, std::move(event), std::move(handler)});
    return key;
}

void GraphEvents::Unlisten(int key) {
    std::erase_if(entries_, [key](const Entry& e) { return e.key == key; });
}

void GraphEvents::Send(std::string_view event, const Message& message) {
    // A handler added during this delivery has no key here, so it first hears the next Send.
    std::vector<int> keys;
    for (const auto& e : entries_) {
        if (e.event == event) keys.push_back(e.key);
    }
    // Walks the keys taken before the first call; a handler removed meanwhile is skipped.
    for (int key : keys) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [key](const Entry& e) { return e.key == key; });
        if (it == entries_.end()) continue;
        // Copied, because the call may erase this entry or make the vector move it.
        Handler handler = it->handler;
        handler(message);
    }
}

int GraphEvents::Listeners(std::string_view event) const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.event == event; }));
}

}  // namespace engine
