#pragma once
#include <optional>
#include <string>

#include "services/core/Future.h"

namespace services {

// What the store hands out for one review card.
struct ReviewInfo {
    int id = 0;
};

struct ReviewRequestResult {
    std::optional<ReviewInfo> info;
    std::string errorCode;  // set when no info came
};

struct ReviewLaunchResult {
    std::string errorCode;  // empty when the card was shown
    bool Ok() const { return errorCode.empty(); }
};

// The store's in-app review: ask for the information of a review card, then launch it.
class StoreReview {
public:
    virtual ~StoreReview() = default;
    virtual Future<ReviewRequestResult> RequestReviewFlow() = 0;
    virtual Future<ReviewLaunchResult> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace services
