#pragma once
#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

// What a connection holds of its relay: the relay clears `relay` when it dies, so a connection
// that outlives its relay finds it gone instead of touching freed memory.
struct RelayAnchor {
    void* relay = nullptr;
    void (*drop)(void* relay, uint64_t serial) = nullptr;
    bool (*holds)(const void* relay, uint64_t serial) = nullptr;
};

// One listener's place on one relay, owned by whoever listens: destroying or disconnecting it
// removes the listener (also in the middle of a dispatch: it is not called again). Movable, not
// copyable; safe to destroy after the relay.
class Connection {
public:
    Connection() = default;
    // Made by Relay::Connect for the listener with that serial.
    Connection(std::shared_ptr<RelayAnchor> anchor, uint64_t serial) : anchor_(std::move(anchor)), serial_(serial) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept
        : anchor_(std::move(other.anchor_)), serial_(std::exchange(other.serial_, 0)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            anchor_ = std::move(other.anchor_);
            serial_ = std::exchange(other.serial_, 0);
        }
        return *this;
    }
    ~Connection() { Disconnect(); }

    // Removes the listener if its relay still exists; a second call does nothing.
    void Disconnect() {
        if (anchor_ && anchor_->relay) anchor_->drop(anchor_->relay, serial_);
        anchor_.reset();
        serial_ = 0;
    }
    // The relay exists and still holds this listener (a once-listener that ran, a Clear or a
    // Remove with the same callback all end it).
    bool Connected() const { return anchor_ && anchor_->relay && anchor_->holds(anchor_->relay, serial_); }
    explicit operator bool() const { return Connected(); }

private:
    std::shared_ptr<RelayAnchor> anchor_;
    uint64_t serial_ = 0;
};

}  // namespace engine
