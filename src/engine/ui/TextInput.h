#pragma once

#include <string>

#include "engine/ui/Selectable.h"

namespace engine {

class Text;

// A text field. Setting `text` cuts it to characterLimit UTF-16 units (0: no limit) and notifies a change;
// typing goes through the content type's filter. Focus comes with a click or Activate; Return or losing
// focus ends the edit (onEndEdit).
class TextInput : public Selectable, public PointerClickHandler, public SelectHandler {
public:
    enum class ContentType { Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };

    std::string text;
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    Signal<std::string> onValueChanged;
    Signal<std::string> onEndEdit;

    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    const std::string& GetText() const { return text; }
    void Activate();
    void Deactivate();
    bool IsFocused() const { return focused_; }
    // Shows the text (masked for passwords and pins) and the placeholder when empty.
    void ForceLabelUpdate();
    // Whether the content type takes the character at this point of the text.
    bool Accepts(char32_t c, const std::u32string& current) const;

    void OnPointerClick(PointerData& d) override;
    void OnSelect() override {}
    void OnDeselect() override { Deactivate(); }
    void OnFrame(float) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Set(const std::string& value, bool notify);
    bool focused_ = false;
};

}  // namespace engine
