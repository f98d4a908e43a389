#pragma once
#include "services/url/UrlOpener.h"

namespace services {

// No browser: addresses go nowhere.
class NullUrlOpener : public UrlOpener {
public:
    void OpenURL(const std::string&) override {}
};

}  // namespace services
