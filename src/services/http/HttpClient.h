#pragma once
#include <string>

#include "services/core/Future.h"

namespace services {

// The answer to one request: the server's status and body, or a transport error when no answer
// came (refused, timed out, too large...).
struct HttpResponse {
    int status = 0;
    std::string body;
    std::string error;

    // An answer came and it is a success (2xx). A 404 is an answer, but not Ok.
    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

// Fetches documents over HTTP(S). Answers arrive on the main thread.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual Future<HttpResponse> Get(const std::string& url) = 0;
};

}  // namespace services
