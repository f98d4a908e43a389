#pragma once
#include <functional>

// Food for a pet's bowl.
class IPetFeedable {
public:
    virtual ~IPetFeedable() = default;
    virtual void Feed(std::function<void()> onFeed) = 0;
};
