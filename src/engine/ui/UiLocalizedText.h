#pragma once
#include "engine/content/LocalizedString.h"
#include "engine/scene/Component.h"

namespace engine {

// Shows a localised text in its object's UiText: the key's text in the current locale, written
// when it is enabled and again whenever the locale changes.
class UiLocalizedText : public Component {
public:
    LocalizedString key;

    // Writes the key's text now.
    void Refresh();
    void OnEnable() override;
    static void Describe(Fields<UiLocalizedText>& f);
};

}  // namespace engine
