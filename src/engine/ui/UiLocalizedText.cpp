/*
 * Writes the key's text into the object's UiText on enable, and has the locale's change signal
 * call the same Refresh again.
 */
#include "engine/ui/UiLocalizedText.h"

#include "engine/content/Fields.h"
#include "engine/core/Bound.h"
#include "engine/platform/Localization.h"
#include "engine/ui/UiText.h"

namespace engine {

ENGINE_REGISTER(UiLocalizedText);

void UiLocalizedText::Describe(Fields<UiLocalizedText>& f) {
    f("key", &UiLocalizedText::key);
    f.Method("Refresh", &UiLocalizedText::Refresh);
}

void UiLocalizedText::Refresh() {
    // An empty key leaves the UiText as it is rather than blanking it.
    if (UiText* text = GetComponent<UiText>(); text && !key.IsEmpty()) text->SetText(key.Get());
}

void UiLocalizedText::OnEnable() {
    Refresh();
    if (Localization* localization = Bound<Localization>::Get())
        ListenWhileEnabled(localization->onLocaleChanged, &UiLocalizedText::Refresh);
}

}  // namespace engine
