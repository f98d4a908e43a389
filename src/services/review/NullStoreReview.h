/*
 * Answers both review steps with the error code "ReviewUnavailable", resolving each future from a
 * posted callback so that callers go through the same asynchronous path as with a working store.
 */
#pragma once
#include "services/core/Dispatcher.h"
#include "services/review/StoreReview.h"

namespace services {

// No store review: requests and launches fail on the next frame.
class NullStoreReview : public StoreReview {
public:
    Future<ReviewRequestResult> RequestReviewFlow() override {
        Promise<ReviewRequestResult> promise;
        // The empty info leaves the caller with nothing to launch.
        dispatch_.Post([promise] { promise.Resolve({std::nullopt, "ReviewUnavailable"}); });
        return promise.GetFuture();
    }
    Future<ReviewLaunchResult> LaunchReviewFlow(const ReviewInfo&) override {
        Promise<ReviewLaunchResult> promise;
        dispatch_.Post([promise] { promise.Resolve({"ReviewUnavailable"}); });
        return promise.GetFuture();
    }

private:
    Dispatcher dispatch_;
};

}  // namespace services
