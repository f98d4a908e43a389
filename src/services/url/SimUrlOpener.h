#pragma once
#include <string>
#include <vector>

#include "services/core/CallRecord.h"
#include "services/url/UrlOpener.h"

namespace services {

// The browser simulated: every address asked for is recorded, in order, and nothing is opened.
class SimUrlOpener : public UrlOpener {
public:
    void OpenURL(const std::string& address) override {
        calls.Add("OpenURL", {address});
        opened_.push_back(address);
    }
    const std::vector<std::string>& Opened() const { return opened_; }
    void Reset() {
        calls.Clear();
        opened_.clear();
    }

    CallRecord calls;

private:
    std::vector<std::string> opened_;
};

}  // namespace services
