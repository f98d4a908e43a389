/*
 * Keeps the caller's callback from the show until the answer, and dresses the prompt from the
 * game's settings. An answer first sets the flag in the user data, then runs the callback, then
 * closes, so the callback already finds the flag set.
 */
#include "Scripts/UI/Panels/PopupConsent.h"

#include "QuorlinSDK/Scripts/QLGameSetting.h"
#include "Scripts/GameManager.h"
#include "engine/content/Fields.h"

void PopupConsent::OnAppear(ConsentCallback onConsentUpdated) {
    UIPanel::OnAppear();
    Init(std::move(onConsentUpdated));
}

void PopupConsent::Init(ConsentCallback onConsentUpdated) {
    _onConsentUpdated = std::move(onConsentUpdated);
    const GameManager* gm = Gm();
    const QLGameSetting* setting = gm ? gm->gameSetting : nullptr;
    // Stands in when there is no game manager or no setting; being static, it stays valid behind
    // the pointer.
    static const QLGameSetting defaults;
    if (!setting) setting = &defaults;
    if (title) title->SetText("Thanks for playing\n\"" + setting->gameName + "\"");
    if (gameIcon) gameIcon->texture = setting->gameIcon;
}

void PopupConsent::OnConsentUpdate(bool agree) {
    if (GameManager* gm = Gm()) gm->data.user.isConsentUpdated = true;
    // The copy stays alive while it runs, even if the callback shows this panel again and Init()
    // replaces the member.
    const ConsentCallback callback = _onConsentUpdated;
    if (callback) callback(agree);
    Close();
}

void PopupConsent::Describe(engine::Fields<PopupConsent>& f) {
    f.Inherit<UIPanel>();
    f("gameIcon", &PopupConsent::gameIcon)("title", &PopupConsent::title);
    f.Method("OnConsentUpdate", &PopupConsent::OnConsentUpdate);
}

ENGINE_REGISTER(PopupConsent);
