/*
 * Runs HTTP GETs on one worker thread and hands the results back through the main-thread queue.
 * Get puts a URL and its promise in jobs_ under mutex_; Run takes jobs from the front, calls Fetch
 * without holding the lock, and posts a closure that resolves the promise. The destructor sets
 * stop_, which both the waiting worker and OnProgress check, and then joins.
 */
#include "services/http/CurlHttpClient.h"

#include <curl/curl.h>

#include <mutex>

#include "engine/core/MainThreadQueue.h"
#include "engine/runtime/Application.h"

namespace services {
namespace {
struct Transfer {
    std::string body;
    size_t cap = 0;
    bool tooLarge = false;
    const std::atomic<bool>* stop = nullptr;
};

size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Tested before appending, so the body never exceeds the cap: with a cap of 1048576 and
    // 1048000 bytes held, a chunk of 576 fits and one of 577 is refused.
    if (t->body.size() + n > t->cap) {
        t->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    t->body.append(data, n);
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A nonzero result makes curl abort, so the destructor need not wait out the transfer's
    // timeout.
    return static_cast<Transfer*>(user)->stop->load() ? 1 : 0;
}

std::once_flag g_curlInit;
}  // namespace

CurlHttpClient::CurlHttpClient(engine::MainThreadQueue& queue, HttpOptions options) : queue_(queue), options_(options) {
    std::call_once(g_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlHttpClient::~CurlHttpClient() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that the worker cannot miss the wake-up between testing its
        // condition and going to sleep.
        stop_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    // If Get was never called there is no thread, and joining would throw.
    if (worker_.joinable()) worker_.join();
}

Future<HttpResponse> CurlHttpClient::Get(const std::string& url) {
    Promise<HttpResponse> promise;
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({url, promise});
        // One worker, started with the first request.
        if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
    return promise.GetFuture();
}

void CurlHttpClient::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            // Tested before the queue is touched, because the destructor empties jobs_ and front()
            // would then be invalid.
            if (stop_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        HttpResponse response = Fetch(job.url);
        if (stop_) return;
        // The closure holds the promise and the response but not this, so it does not depend on
        // the client still existing when it runs.
        queue_.Post([promise = std::move(job.promise), response = std::move(response)]() mutable {
            promise.Resolve(std::move(response));
        });
    }
}

HttpResponse CurlHttpClient::Fetch(const std::string& url) {
    HttpResponse response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "could not start a transfer";
        return response;
    }
    Transfer transfer;
    transfer.cap = options_.maxBodyBytes;
    transfer.stop = &stop_;
    char errors[CURL_ERROR_SIZE] = {0};

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // A proxy named in the environment must never see (or redirect) the game's requests.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    // Signals belong to the game, not to name resolution on a worker thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, options_.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, userAgent_.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Curl leaves progress reports off by default, and OnProgress would then not be called.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errors);

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    // The status has to be read before the cleanup frees the handle.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    // Tested before the code, because a refused chunk shows up in curl only as a general write
    // error.
    if (transfer.tooLarge) {
        response.error = "the answer is larger than " + std::to_string(options_.maxBodyBytes) + " bytes";
    } else if (code != CURLE_OK) {
        response.error = errors[0] ? errors : curl_easy_strerror(code);
    } else {
        response.status = static_cast<int>(status);
        response.body = std::move(transfer.body);
    }
    return response;
}

}  // namespace services
