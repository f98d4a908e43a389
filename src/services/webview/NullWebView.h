#pragma once
#include "services/core/Dispatcher.h"
#include "services/webview/WebView.h"

namespace services {

// No web view: it answers "not initialised" on the next frame and drops everything.
class NullWebView : public WebView {
public:
    Future<bool> WhenInitialized() override {
        Promise<bool> promise;
        dispatch_.Post([promise] { promise.Resolve(false); });
        return promise.GetFuture();
    }
    void LoadHtml(const std::string&) override {}
    void PostMessage(const std::string&) override {}

private:
    Dispatcher dispatch_;
};

}  // namespace services
