#pragma once
#include <string>

namespace services {

// Opens a web address in the system browser.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void OpenURL(const std::string& address) = 0;
};

}  // namespace services
