#pragma once
#include <string>

// Keys the game hands to outside services. They are deployment settings, read from
// content/config/service-keys.json, never written in the code and never logged.
class GameConst {
public:
    // The attribution service's application key.
    static std::string AttributionAppKey();
    // The key of an ad network the game does not use (empty).
    static std::string UnusedAdNetworkKey();
};
