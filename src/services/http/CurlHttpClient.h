#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "services/http/HttpClient.h"

namespace engine {
class MainThreadQueue;
}

namespace services {

struct HttpOptions {
    long connectTimeoutMs = 5000;
    long timeoutMs = 15000;
    // Larger answers fail rather than fill memory.
    size_t maxBodyBytes = 1 << 20;
};

// The real HTTP client: libcurl on one worker thread, requests served in order, answers posted to
// the main-thread queue. Only http and https are allowed, proxies from the environment are
// ignored, and a non-2xx status is reported as the answer it is. Destroying the client aborts the
// transfer in flight and drops the answers still to come.
class CurlHttpClient : public HttpClient {
public:
    // The queue must outlive the client.
    explicit CurlHttpClient(engine::MainThreadQueue& queue, HttpOptions options = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    Future<HttpResponse> Get(const std::string& url) override;

private:
    struct Job {
        std::string url;
        Promise<HttpResponse> promise;
    };
    void Run();
    HttpResponse Fetch(const std::string& url);

    engine::MainThreadQueue& queue_;
    HttpOptions options_;
    const std::string userAgent_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::atomic<bool> stop_{false};
    std::thread worker_;
};

}  // namespace services
