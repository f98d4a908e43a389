#pragma once
#include <string>
#include <string_view>

#include "engine/content/SceneEvent.h"
#include "engine/ui/UiSelectable.h"

namespace engine {

class UiGraphic;
class UiText;

// A one-line text entry. A click selects it, so typed text goes to it; enter submits it. Its
// label shows the text and its placeholder is enabled while the text is empty.
class UiTextField : public UiSelectable, public IPointerClickHandler {
public:
    Ref<UiText> textComponent;
    Ref<UiGraphic> placeholder;
    // The most characters it takes; 0 for no limit.
    int characterLimit = 0;
    SceneEvent<std::string> onValueChanged;
    SceneEvent<std::string> onSubmit;

    const std::string& Text() const { return text_; }
    // Sets the text (cut to the limit) and raises onValueChanged when it changed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    void Clear() { SetText(""); }
    // Adds typed text at the end, when the field is interactable.
    void AppendText(std::string_view typed);
    // Raises onSubmit with the text.
    void Submit();

    void OnPointerClick(PointerEvent& e) override;
    void OnEnable() override { Show(); }
    static void Describe(Fields<UiTextField>& f);

private:
    void Show();
    std::string text_;
};

}  // namespace engine
