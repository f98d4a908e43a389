#pragma once
#include <functional>

#include "Scripts/UI/UIPanelOf.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTexture.h"

// The consent prompt, with the game's icon and name. Either answer marks the consent as asked
// and is handed to the caller's callback (agreed or not), which passes it on to whatever asks for
// consent: a refusal is never taken for an agreement.
class PopupConsent : public UIPanelOf<PopupConsent, UiPanelType::PopupConsent> {
public:
    engine::Ref<engine::UiTexture> gameIcon;
    engine::Ref<engine::UiText> title;

    using ConsentCallback = std::function<void(bool agree)>;

    // Shown with Show(onConsentUpdated).
    void OnAppear(ConsentCallback onConsentUpdated);
    void Init(ConsentCallback onConsentUpdated);
    // The buttons: agree or refuse.
    void OnConsentUpdate(bool agree);

    static void Describe(engine::Fields<PopupConsent>& f);

private:
    using UIPanel::OnAppear;
    ConsentCallback _onConsentUpdated;
};
