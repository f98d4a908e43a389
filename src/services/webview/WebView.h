#pragma once
#include <string>

#include "engine/core/Relay.h"
#include "services/core/Future.h"

namespace services {

// A web view over the game: a page is loaded from text and exchanges text messages with the game.
class WebView {
public:
    virtual ~WebView() = default;

    engine::Relay<std::string> onMessage;  // posted by the page

    // True once the view can load pages; false when there is no view.
    virtual Future<bool> WhenInitialized() = 0;
    virtual void LoadHtml(const std::string& html) = 0;
    // Sends a message to the page.
    virtual void PostMessage(const std::string& text) = 0;
};

}  // namespace services
