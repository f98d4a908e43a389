/*
 * Requests the store's review card when the prompt opens and launches it on a good rating; both
 * answers leave through Close, which sets the rated flag in the game data.
 */
#include "Scripts/UI/Panels/PopupRate.h"

#include "QuorlinSDK/Scripts/Review/InAppReviewManager.h"
#include "Scripts/Data/Database.h"
#include "Scripts/GameManager.h"
#include "Scripts/UI/Panels/PopupNotification.h"
#include "engine/content/Fields.h"

void PopupRate::OnAppear() {
    UIPanel::OnAppear();
    InAppReviewManager::Instance()->Request();
}

void PopupRate::MarkRated() {
    if (GameManager* gm = Gm()) gm->data.user.rated = true;
}

void PopupRate::GoodRate() {
    // The save made here already holds the answer: the store's card may not come back.
    MarkRated();
    Database::SaveData();
    InAppReviewManager::Instance()->LaunchReviewFlow();
    Close();
}

void PopupRate::BadRate() {
    PopupNotification::Show(thankLs.Get(), kThankSeconds);
    Close();
}

// After a good rating the flag is already set and setting it again changes nothing; a bad rating
// or a plain close relies on this call alone.
void PopupRate::Close() {
    UIPanel::Close();
    MarkRated();
}

void PopupRate::Describe(engine::Fields<PopupRate>& f) {
    f.Inherit<UIPanel>();
    f("thankLs", &PopupRate::thankLs);
    f.Method("GoodRate", &PopupRate::GoodRate);
    f.Method("BadRate", &PopupRate::BadRate);
}

ENGINE_REGISTER(PopupRate);
