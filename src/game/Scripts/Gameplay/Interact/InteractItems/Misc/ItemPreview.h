#pragma once
#include "engine/scene/Component.h"

// Marks the ghost object a placeholder shows while its item is owed.
class ItemPreview : public engine::Component {
public:
    static void Describe(engine::Fields<ItemPreview>& f);
};
