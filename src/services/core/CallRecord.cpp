/*
 * Stores calls in arrival order and answers queries by scanning the list, comparing operation
 * names exactly.
 */
#include "services/core/CallRecord.h"

#include "engine/core/Time.h"
#include "engine/runtime/Runtime.h"

namespace services {

void CallRecord::Add(std::string op, std::vector<std::string> args) {
    // Calls made with no current runtime are recorded with frame 0.
    const int64_t frame = engine::Runtime::TryCurrent() ? engine::Time::FrameCount() : 0;
    calls_.push_back({std::move(op), std::move(args), frame});
}

int CallRecord::Count(std::string_view op) const {
    int n = 0;
    for (const auto& c : calls_) n += c.op == op ? 1 : 0;
    return n;
}

const CallRecord::Call* CallRecord::Last(std::string_view op) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
        // The pointer leads into the vector, so a later Add or Clear can invalidate it.
        if (it->op == op) return &*it;
    }
    return nullptr;
}

std::vector<std::string> CallRecord::Ops() const {
    std::vector<std::string> out;
    out.reserve(calls_.size());
    for (const auto& c : calls_) out.push_back(c.op);
    return out;
}

}  // namespace services
