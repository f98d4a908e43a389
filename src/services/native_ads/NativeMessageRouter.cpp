/*
 * Keeps one receiver per object name and takes each plugin message through two checks: the method
 * must be on the fixed list, then the object must have a living receiver. Owners are not watched;
 * a dead one is noticed when its name is next looked up, and only a delivery then erases the
 * entry.
 */
#include "services/native_ads/NativeMessageRouter.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace services {

bool NativeMessageRouter::IsCallbackMethod(std::string_view method) {
    static constexpr std::string_view kMethods[] = {"OnNativeAdLoaded", "OnNativeAdOpened", "OnNativeAdLoadFail",
                                                    "OnNativeAdClosed", "OnNativeAdPaid",   "OnNativeAdClick"};
    for (auto m : kMethods) {
        if (m == method) return true;
    }
    return false;
}

void NativeMessageRouter::Register(const std::string& objectName, Handler handler, const engine::Object* owner) {
    // `owned` records that an owner was given, since a receiver without one stays until it is
    // unregistered or replaced.
    receivers_[objectName] = Receiver{std::move(handler), owner ? owner->Life() : nullptr, owner != nullptr};
}

void NativeMessageRouter::Unregister(const std::string& objectName) { receivers_.erase(objectName); }

bool NativeMessageRouter::IsRegistered(const std::string& objectName) const {
    const auto it = receivers_.find(objectName);
    return it != receivers_.end() && (!it->second.owned || it->second.owner->object);
}

bool NativeMessageRouter::Deliver(const std::string& objectName, const std::string& method, const std::string& text) {
    if (!IsCallbackMethod(method)) {
        engine::Log::Warning("native ads: refused the message '" + method + "' to '" + objectName + "'");
        return false;
    }
    auto it = receivers_.find(objectName);
    // A receiver whose owner is gone is erased here and then takes the same warning path as an
    // unknown name.
    if (it != receivers_.end() && it->second.owned && !it->second.owner->object) {
        receivers_.erase(it);
        it = receivers_.end();
    }
    if (it == receivers_.end()) {
        engine::Log::Warning("native ads: no object '" + objectName + "' receives " + method);
        return false;
    }
    const Handler handler = it->second.handler;  // the handler may unregister itself
    handler(method, text);
    return true;
}

}  // namespace services
