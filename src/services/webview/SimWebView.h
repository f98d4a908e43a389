#pragma once
#include <string>
#include <vector>

#include "services/core/Dispatcher.h"
#include "services/webview/WebView.h"

namespace services {

// A web view without a browser: it is initialised after a frame, keeps the loaded page's text, and
// a test plays the page by posting messages and reading the replies.
class SimWebView : public WebView {
public:
    // A message from the page, delivered on the next frame.
    void PostFromPage(const std::string& text) {
        dispatch_.Post([this, text] { onMessage(text); });
    }
    const std::vector<std::string>& Replies() const { return replies_; }
    std::string LastReply() const { return replies_.empty() ? "" : replies_.back(); }
    const std::string& Html() const { return html_; }
    void Reset() {
        dispatch_.CancelAll();
        replies_.clear();
        html_.clear();
    }

    Future<bool> WhenInitialized() override {
        Promise<bool> promise;
        dispatch_.Post([promise] { promise.Resolve(true); });
        return promise.GetFuture();
    }
    void LoadHtml(const std::string& html) override { html_ = html; }
    void PostMessage(const std::string& text) override { replies_.push_back(text); }

private:
    std::vector<std::string> replies_;
    std::string html_;
    Dispatcher dispatch_;
};

}  // namespace services
