/*
 * Turns a click on a text label into an opened web address. OnCreate finds the label and its
 * canvas, OnPointerClick asks the label which link lies under the pointer, and OpenLink checks
 * that id before handing it to the URL service.
 */
#include "Scripts/UI/Widgets/TextLinkHandler.h"

#include "engine/content/Fields.h"
#include "services/registry/ServiceRegistry.h"

bool TextLinkHandler::IsOpenableLink(const std::string& linkId) {
    static constexpr std::string_view kSecure = "https://";
    // The id must be longer than the prefix, so the bare prefix is refused. The comparison is
    // case-sensitive.
    if (linkId.size() <= kSecure.size() || linkId.compare(0, kSecure.size(), kSecure) != 0) return false;
    if (linkId.find("www") == std::string::npos) return false;
    // Nothing that could break out of the address.
    for (const char c : linkId) {
        // The cast matters where char is signed: bytes from 0x80 up would be negative there and be
        // refused as control characters.
        if (static_cast<unsigned char>(c) <= ' ' || c == '"' || c == '\'' || c == '\\' || c == 0x7f) return false;
    }
    return true;
}

bool TextLinkHandler::OpenLink(const std::string& linkId) {
    if (!IsOpenableLink(linkId)) return false;
    // The true returned after this means that the address was handed over, not that a page opened.
    services::ServiceRegistry::Current().Url().OpenURL(linkId);
    return true;
}

void TextLinkHandler::OnCreate() {
    _text = GetComponent<engine::UiText>();
    _canvas = Object().GetComponentInParent<engine::UiCanvas>();
}

void TextLinkHandler::OnPointerClick(engine::PointerEvent& e) {
    if (!_text) return;
    // An overlay canvas takes screen points as they are; the others go through their camera.
    const engine::ScreenCamera* camera =
        _canvas && _canvas->mode != engine::CanvasMode::Overlay ? _canvas->worldCamera.Get() : nullptr;
    const std::string link = _text->LinkAt(e.position, camera);
    if (!link.empty()) OpenLink(link);
}

void TextLinkHandler::Describe(engine::Fields<TextLinkHandler>& f) { (void)f; }

ENGINE_REGISTER(TextLinkHandler);
