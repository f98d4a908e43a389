#pragma once
#include "Scripts/Gameplay/Interact/Human/Neighbour/NeighbourType.h"
#include "Scripts/UI/UIPanelOf.h"
#include "engine/content/LocalizedString.h"
#include "engine/ui/UiText.h"

// The offer of a prank on a neighbour, after that neighbour caught the player. For now it only
// names the neighbour and closes; the pranks themselves come with their own spots.
class PopupPrankNeighbor : public UIPanelOf<PopupPrankNeighbor, UiPanelType::PopupPrankNeighbor> {
public:
    engine::Ref<engine::UiText> txtTitle;
    // The title for the man and for the woman.
    engine::LocalizedString manTitleLs;
    engine::LocalizedString womanTitleLs;

    NeighbourType Type() const { return _type; }

    // Shown with Show(type).
    void OnAppear(NeighbourType type);

    static void Describe(engine::Fields<PopupPrankNeighbor>& f);

private:
    using UIPanel::OnAppear;
    NeighbourType _type = NeighbourType::Man;
};
