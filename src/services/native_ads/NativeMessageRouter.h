#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Object;
struct ObjectLife;
}  // namespace engine

namespace services {

// Carries the native-ad plugin's answers to the game: a message names a receiving object, one of
// the six registered callback methods, and a text argument. Only those six names are dispatched;
// there is no general call-by-name.
class NativeMessageRouter {
public:
    using Handler = std::function<void(const std::string& method, const std::string& text)>;

    // True for "OnNativeAdLoaded", "OnNativeAdOpened", "OnNativeAdLoadFail", "OnNativeAdClosed",
    // "OnNativeAdPaid" and "OnNativeAdClick".
    static bool IsCallbackMethod(std::string_view method);

    // Receives the messages for that object name (replacing an earlier receiver). With an owner, the
    // receiver is dropped once the owner is destroyed.
    void Register(const std::string& objectName, Handler handler, const engine::Object* owner = nullptr);
    void Unregister(const std::string& objectName);
    bool IsRegistered(const std::string& objectName) const;
    // Hands one message to its receiver; false (and a warning) for an unknown object or method.
    bool Deliver(const std::string& objectName, const std::string& method, const std::string& text);

private:
    struct Receiver {
        Handler handler;
        std::shared_ptr<engine::ObjectLife> owner;
        bool owned = false;
    };
    std::map<std::string, Receiver> receivers_;
};

}  // namespace services
