#pragma once
#include <string>
#include <vector>

#include "services/core/Dispatcher.h"
#include "services/core/Script.h"
#include "services/http/HttpClient.h"

namespace services {

// An HTTP client for tests: each request takes the next answer scripted for its URL (one per
// attempt); a URL with none left fails to connect. Answers come `frames` frames later.
class FakeHttpClient : public HttpClient {
public:
    FakeHttpClient() : responses_(HttpResponse{0, "", "could not connect (no scripted answer)"}) {}

    void Respond(const std::string& url, HttpResponse response) { responses_.Push(url, std::move(response)); }
    // Every URL requested, in order.
    const std::vector<std::string>& Requests() const { return requests_; }
    int frames = 1;

    Future<HttpResponse> Get(const std::string& url) override {
        requests_.push_back(url);
        Promise<HttpResponse> promise;
        dispatch_.AfterFrames(frames, [promise, response = responses_.Next(url)] { promise.Resolve(response); });
        return promise.GetFuture();
    }

private:
    Script<HttpResponse> responses_;
    std::vector<std::string> requests_;
    Dispatcher dispatch_;
};

}  // namespace services
