/*
 * Picks the title by the neighbour's type on each show and keeps the type for later callers of
 * Type().
 */
#include "Scripts/UI/Panels/PopupPrankNeighbor.h"

#include "engine/content/Fields.h"

void PopupPrankNeighbor::OnAppear(NeighbourType type) {
    UIPanel::OnAppear();
    _type = type;
    if (engine::UiText* title = txtTitle.Get()) {
        // Any type other than Woman gets the man's title.
        title->SetText(type == NeighbourType::Woman ? womanTitleLs.Get() : manTitleLs.Get());
    }
}

void PopupPrankNeighbor::Describe(engine::Fields<PopupPrankNeighbor>& f) {
    f.Inherit<UIPanel>();
    f("txtTitle", &PopupPrankNeighbor::txtTitle)("manTitleLs", &PopupPrankNeighbor::manTitleLs);
    f("womanTitleLs", &PopupPrankNeighbor::womanTitleLs);
}

ENGINE_REGISTER(PopupPrankNeighbor);
