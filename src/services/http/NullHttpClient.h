#pragma once
#include "services/core/Dispatcher.h"
#include "services/http/HttpClient.h"

namespace services {

// No network access: every request fails on the next frame.
class NullHttpClient : public HttpClient {
public:
    Future<HttpResponse> Get(const std::string&) override {
        Promise<HttpResponse> promise;
        dispatch_.Post([promise] { promise.Resolve({0, "", "network access is switched off"}); });
        return promise.GetFuture();
    }

private:
    Dispatcher dispatch_;
};

}  // namespace services
