#pragma once
#include "Scripts/UI/UIPanelOf.h"
#include "engine/content/LocalizedString.h"

// The rating prompt. A good rating opens the store's review card, a bad one thanks the player;
// every way out (the close button too) marks the player as asked.
class PopupRate : public UIPanelOf<PopupRate, UiPanelType::PopupRate> {
public:
    static constexpr float kThankSeconds = 2;

    // Shown after a bad rating.
    engine::LocalizedString thankLs;

    // Asks the store for the review card as it opens.
    void OnAppear() override;
    // Marks the player as having rated and saves, then shows the review card and closes.
    void GoodRate();
    void BadRate();
    void Close() override;

    static void Describe(engine::Fields<PopupRate>& f);

private:
    void MarkRated();
};
