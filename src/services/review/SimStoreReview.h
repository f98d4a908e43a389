/*
 * Plays the store's two review steps from separate scripts. Each call is recorded and takes its
 * scripted outcome immediately, then resolves its future after that outcome's number of frames.
 * Launching records the info's id but does not check that a request issued it.
 */
#pragma once
#include <string>

#include "services/core/CallRecord.h"
#include "services/core/Dispatcher.h"
#include "services/core/Script.h"
#include "services/review/StoreReview.h"

namespace services {

// One scripted answer of the review service: an error code (empty: success) after some frames.
struct ReviewOutcome {
    std::string errorCode;
    int frames = 2;
};

// The store review simulated: requests and launches succeed after two frames unless scripted.
class SimStoreReview : public StoreReview {
public:
    Script<ReviewOutcome>& Requests() { return requests_; }
    Script<ReviewOutcome>& Launches() { return launches_; }
    // Cards launched successfully.
    int CardsShown() const { return shown_; }
    void Reset() {
        // Cancelled first, since a pending launch would otherwise raise shown_ after it was
        // zeroed.
        dispatch_.CancelAll();
        requests_.Clear();
        launches_.Clear();
        calls.Clear();
        shown_ = 0;
    }

    CallRecord calls;

    Future<ReviewRequestResult> RequestReviewFlow() override {
        calls.Add("RequestReviewFlow");
        Promise<ReviewRequestResult> promise;
        // Taken at the call, so outcomes follow the order of the requests even when their frame
        // counts make them finish in another order.
        const ReviewOutcome o = requests_.Next();
        dispatch_.AfterFrames(o.frames, [this, promise, o] {
            if (o.errorCode.empty()) {
                // Incremented before use, so the first successful request gets id 1; failed
                // requests use up no id.
                promise.Resolve({ReviewInfo{++lastInfo_}, ""});
            } else {
                promise.Resolve({std::nullopt, o.errorCode});
            }
        });
        return promise.GetFuture();
    }
    Future<ReviewLaunchResult> LaunchReviewFlow(const ReviewInfo& info) override {
        calls.Add("LaunchReviewFlow", {std::to_string(info.id)});
        Promise<ReviewLaunchResult> promise;
        const ReviewOutcome o = launches_.Next();
        dispatch_.AfterFrames(o.frames, [this, promise, o] {
            // Counted before resolving, so CardsShown() already includes this card when the result
            // arrives.
            if (o.errorCode.empty()) ++shown_;
            promise.Resolve({o.errorCode});
        });
        return promise.GetFuture();
    }

private:
    Script<ReviewOutcome> requests_;
    Script<ReviewOutcome> launches_;
    Dispatcher dispatch_;
    // Reset leaves this alone, so ids handed out later do not repeat earlier ones.
    int lastInfo_ = 0;
    int shown_ = 0;
};

}  // namespace services
