#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace services {

// Every call a simulated service received, in order, with its arguments as text and the frame it
// came in, for tests to assert on. Kept in memory only: it is never logged.
class CallRecord {
public:
    struct Call {
        std::string op;
        std::vector<std::string> args;
        int64_t frame = 0;
    };

    void Add(std::string op, std::vector<std::string> args = {});
    int Count(std::string_view op) const;
    // The latest call of that operation; null when there was none.
    const Call* Last(std::string_view op) const;
    // The operations in the order they were called.
    std::vector<std::string> Ops() const;
    const std::vector<Call>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }

private:
    std::vector<Call> calls_;
};

}  // namespace services
