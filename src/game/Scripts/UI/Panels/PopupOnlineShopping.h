#pragma once
#include <functional>
#include <vector>

#include "Scripts/Quests/IQuestStepCompleter.h"
#include "Scripts/UI/UIPanelOf.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"

class QuestStepConfig;
struct ShopInteractableItemConfig;

// The phone's online shop, in its least form: one button per shelf, in shelf order, that puts the
// shelf's item into the cart (once per opening); the confirm button checks the cart out. Closing
// without confirming drops the cart.
class PopupOnlineShopping : public UIPanelOf<PopupOnlineShopping, UiPanelType::PopupOnlineShopping>,
                            public IQuestStepCompleter {
public:
    static constexpr const char* kComingSoon = "Coming soon";

    struct Shelf {
        engine::Ref<engine::UiButton> buttonSelect;
        engine::Ref<engine::UiText> textPrice;

        static void Describe(engine::Fields<Shelf>& f);
    };

    QuestStepConfig* openShopStep = nullptr;
    std::vector<Shelf> shelves;

    // Opened with no close callback (the hands' phone shortcut, the HUD's shop button).
    void OnAppear() override;
    // `onClose` runs once, when the popup closes.
    void OnAppear(std::function<void()> onClose);
    // A shelf's button: its item goes into the cart, unless the shelf has no item for sale or has
    // sold it in this opening.
    void HandleSelectClicked(int shelfIndex);
    // The confirm button: checkout, then close.
    void HandleConfirmClicked();
    void Close() override;
    void OnDisappear() override;

    std::vector<const QuestStepConfig*> StepsItCompletes() const override;
    static void Describe(engine::Fields<PopupOnlineShopping>& f);

private:
    void Open(std::function<void()> onClose);
    // The shelf's entry when it is for sale, else null.
    const ShopInteractableItemConfig* Entry(int shelfIndex);

    std::function<void()> _onClose;
    std::vector<bool> _sold;
    bool _confirmed = false;
};
