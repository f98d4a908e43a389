#pragma once
#include <string>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiText.h"

// Makes the links of a rich-text label clickable: a click on a link opens its id as a web
// address in the browser. Only secure web addresses ("https://" with "www") are opened; any
// other link id does nothing.
class TextLinkHandler : public QLMonoBehaviour, public engine::IPointerClickHandler {
public:
    // Whether a link id is an address the game may open.
    static bool IsOpenableLink(const std::string& linkId);
    // Opens the link through the browser service when it may be opened; true when it was.
    static bool OpenLink(const std::string& linkId);

    void OnCreate() override;
    void OnPointerClick(engine::PointerEvent& e) override;
    static void Describe(engine::Fields<TextLinkHandler>& f);

private:
    engine::Ref<engine::UiText> _text;
    engine::Ref<engine::UiCanvas> _canvas;
};
