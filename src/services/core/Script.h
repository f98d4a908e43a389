#pragma once
#include <deque>
#include <map>
#include <string>
#include <utility>

namespace services {

// The outcomes a test lines up for one operation of a simulated service. Each call takes the next
// outcome queued for its unit, else the next one queued for any unit, else the default (the
// playable behaviour).
template <class Outcome>
class Script {
public:
    Script() = default;
    explicit Script(Outcome fallback) : fallback_(std::move(fallback)) {}

    // Queues an outcome for one unit (ad unit, placement, URL...).
    void Push(const std::string& unit, Outcome outcome) { queues_[unit].push_back(std::move(outcome)); }
    // Queues an outcome for whichever unit asks next.
    void PushAny(Outcome outcome) { any_.push_back(std::move(outcome)); }
    void SetDefault(Outcome outcome) { fallback_ = std::move(outcome); }
    const Outcome& Default() const { return fallback_; }

    Outcome Next(const std::string& unit = "") {
        if (auto it = queues_.find(unit); it != queues_.end() && !it->second.empty()) {
            Outcome o = std::move(it->second.front());
            it->second.pop_front();
            return o;
        }
        if (!any_.empty()) {
            Outcome o = std::move(any_.front());
            any_.pop_front();
            return o;
        }
        return fallback_;
    }
    // Drops the queued outcomes; the default stays.
    void Clear() {
        queues_.clear();
        any_.clear();
    }

private:
    std::map<std::string, std::deque<Outcome>> queues_;
    std::deque<Outcome> any_;
    Outcome fallback_{};
};

}  // namespace services
