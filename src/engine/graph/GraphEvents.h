#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graph/GraphValue.h"
#include "engine/runtime/Runtime.h"

namespace engine {

// Named graph events of the running game: senders pass a message of values, every handler
// listening to the name gets it, in the order they listened. Handlers may listen or stop
// listening while a message is delivered.
class GraphEvents : public RuntimeSystem {
public:
    using Message = std::vector<GraphValue>;
    using Handler = std::function<void(const Message&)>;

    // The running game's channel.
    static GraphEvents& Get();

    // Returns a key for Unlisten; never 0.
    int Listen(std::string event, Handler handler);
    void Unlisten(int key);
    void Send(std::string_view event, const Message& message);
    // How many handlers listen to the event.
    int Listeners(std::string_view event) const;

private:
    struct Entry {
        int key;
        std::string event;
        Handler handler;
    };
    std::vector<Entry> entries_;
    int nextKey_ = 1;
};

}  // namespace engine
