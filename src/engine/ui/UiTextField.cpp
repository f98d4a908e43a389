/*
 * Holds an entry's text and keeps its label and placeholder matching it. Typed text passes from
 * AppendText to SetText, which cuts it to the limit and raises onValueChanged only when the stored
 * text changes.
 */
#include "engine/ui/UiTextField.h"

#include "engine/content/Fields.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiText.h"

namespace engine {

ENGINE_REGISTER(UiTextField);

void UiTextField::Describe(Fields<UiTextField>& f) {
    f.Inherit<UiSelectable>();
    f("textComponent", &UiTextField::textComponent)("placeholder", &UiTextField::placeholder);
    f("characterLimit", &UiTextField::characterLimit);
    f("onValueChanged", &UiTextField::onValueChanged)("onSubmit", &UiTextField::onSubmit);
    f.Property<std::string>(
        "text", [](const UiTextField& t) { return t.Text(); },
        [](UiTextField& t, std::string s) { t.SetTextWithoutNotify(std::move(s)); });
    f.Method("Clear", &UiTextField::Clear).Method("Submit", &UiTextField::Submit);
}

namespace {
// Cuts UTF-8 text to a number of characters.
void Limit(std::string& text, int limit) {
    if (limit <= 0) return;
    int chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character, so only first bytes are counted.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (++chars > limit) {
            // The cut falls on a character's first byte and never splits one: with a limit of 2,
            // "aéb" is cut at byte 3 to "aé".
            text.resize(i);
            return;
        }
    }
}
}  // namespace

void UiTextField::SetText(std::string text) {
    Limit(text, characterLimit);
    // Compared after the cut, so typing into a full field raises no event.
    if (text == text_) return;
    SetTextWithoutNotify(std::move(text));
    onValueChanged.Invoke(text_);
}

void UiTextField::SetTextWithoutNotify(std::string text) {
    Limit(text, characterLimit);
    text_ = std::move(text);
    Show();
}

void UiTextField::AppendText(std::string_view typed) {
    if (IsActiveAndEnabled() && IsInteractable()) SetText(text_ + std::string(typed));
}

void UiTextField::Submit() { onSubmit.Invoke(text_); }

void UiTextField::Show() {
    if (UiText* label = textComponent.Get()) label->SetText(text_);
    if (UiGraphic* hint = placeholder.Get()) hint->SetEnabled(text_.empty());
}

void UiTextField::OnPointerClick(PointerEvent&) {
    if (IsActiveAndEnabled() && IsInteractable()) EventSystem::Get().SetSelected(&Object());
}

}  // namespace engine
