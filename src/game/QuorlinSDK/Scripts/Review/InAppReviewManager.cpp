/*
 * Two routines share the work, joined by the stored info and the two flags: one waits for the
 * store's answer and keeps it, the other waits until that answer is in and launches the card with
 * it. Request has to come first, since LaunchReviewFlow returns at once without it.
 */
#include "QuorlinSDK/Scripts/Review/InAppReviewManager.h"

#include "Scripts/GameManager.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "services/registry/ServiceRegistry.h"

namespace {
void LogFail(const std::string& errorCode) { engine::Log::Warning("Request Fail: " + errorCode); }
}  // namespace

bool InAppReviewManager::CanShowRate() {
    GameManager* gm = Gm();
    return gm && !gm->data.user.rated;
}

void InAppReviewManager::Request() {
    if (_isRequested) return;
    _playReviewInfo.reset();
    _isRequested = true;
    _isRequestCompleted = false;
    engine::StartRoutine(this, RequestFlow());
}

engine::Routine InAppReviewManager::RequestFlow() {
    services::Future<services::ReviewRequestResult> answer =
        services::ServiceRegistry::Current().Review().RequestReviewFlow();
    auto answered = [answer] { return answer.IsDone(); };
    co_await engine::WaitUntil(answered);
    // Set before the failure check, so a launch routine already waiting wakes on a failed answer
    // too, finds no info and ends.
    _isRequestCompleted = true;
    const services::ReviewRequestResult& result = answer.Value();
    if (!result.info) {
        LogFail(result.errorCode);
        _isRequested = false;
        co_return;
    }
    _playReviewInfo = result.info;
}

void InAppReviewManager::LaunchReviewFlow() {
    if (!_isRequested) return;
    engine::StartRoutine(this, LaunchFlow());
}

engine::Routine InAppReviewManager::LaunchFlow() {
    auto completed = [this] { return _isRequestCompleted; };
    co_await engine::WaitUntil(completed);
    if (!_playReviewInfo) co_return;
    services::Future<services::ReviewLaunchResult> launch =
        services::ServiceRegistry::Current().Review().LaunchReviewFlow(*_playReviewInfo);
    // Set once the launch is made, before its result is known, so CanShowRate is false from here
    // on.
    if (GameManager* gm = Gm()) gm->data.user.rated = true;
    auto launched = [launch] { return launch.IsDone(); };
    co_await engine::WaitUntil(launched);
    // With the info gone and _isRequested still true, a later launch ends early and a later
    // Request does nothing.
    _playReviewInfo.reset();
    if (!launch.Value().Ok()) LogFail(launch.Value().errorCode);
}

void InAppReviewManager::Describe(engine::Fields<InAppReviewManager>&) {}

ENGINE_REGISTER(InAppReviewManager);
