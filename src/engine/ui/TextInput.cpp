/*
 * Keeps an editable string, filters typed characters into it and mirrors it to a label and a
 * placeholder. Typing and SetText both end in Set, which applies the limit, refreshes the label
 * and then notifies. OnFrame edits at the end of the text while the field has focus. Activate and
 * Deactivate keep focused_ in step with the UiInput selection, and Deactivate reports the final
 * text.
 */
#include "engine/ui/TextInput.h"

#include "engine/input/Input.h"
#include "engine/input/UiInput.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextUnits.h"

namespace engine {

namespace {
// Editing works on code points so that a backspace removes a whole surrogate pair, not half of it.
std::u32string ToCodePoints(const std::string& s) {
    std::u16string u = Utf8ToUtf16(s);
    std::u32string out;
    for (std::size_t i = 0; i < u.size(); ++i) {
        char32_t c = u[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < u.size()) {
            // The second unit is not checked: Utf8ToUtf16 writes a high surrogate only together
            // with its low one.
            c = 0x10000 + ((c - 0xD800) << 10) + (u[i + 1] - 0xDC00);
            ++i;
        }
        out.push_back(c);
    }
    return out;
}

std::string FromCodePoints(const std::u32string& s) {
    std::u16string u;
    for (char32_t c : s) AppendUtf16(u, c);
    return Utf16ToUtf8(u);
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
}  // namespace

void TextInput::SetText(const std::string& value) { Set(value, true); }
void TextInput::SetTextWithoutNotify(const std::string& value) { Set(value, false); }

void TextInput::Set(const std::string& value, bool notify) {
    std::string cut = CutToUnits(value, characterLimit);
    // Compared after the cut, so adding to a field already at its limit neither refreshes nor
    // notifies.
    if (cut == text) return;
    text = cut;
    ForceLabelUpdate();
    if (notify) onValueChanged.Invoke(text);
}

// The character is judged as an addition at the end of current. For DecimalNumber "-1.5" passes
// one by one, while a second '.' or a later '-' is refused.
bool TextInput::Accepts(char32_t c, const std::u32string& current) const {
    if (c < 0x20 && c != U'\t') return false;
    switch (contentType) {
        case ContentType::Standard:
        case ContentType::Autocorrected:
        case ContentType::Password: return true;
        case ContentType::IntegerNumber: return IsDigit(c) || (c == U'-' && current.empty());
        case ContentType::DecimalNumber:
            if (IsDigit(c)) return true;
            if (c == U'-') return current.empty();
            return c == U'.' && current.find(U'.') == std::u32string::npos;
        case ContentType::Pin: return IsDigit(c);
        case ContentType::Alphanumeric: return IsDigit(c) || IsAsciiLetter(c);
        case ContentType::Name: return c > 0x7F || IsAsciiLetter(c) || c == U' ' || c == U'\'' || c == U'-';
        case ContentType::EmailAddress:
            return IsDigit(c) || IsAsciiLetter(c) || std::u32string(U"@.!#$%&'*+-/=?^_`{|}~").find(c) != std::u32string::npos;
    }
    return false;
}

void TextInput::Activate() {
    if (!IsActiveAndEnabled() || !IsInteractable() || focused_) return;
    // Set before the selection changes, so a nested Activate returns at the guard.
    focused_ = true;
    if (UiInput* ui = UiInput::Current()) ui->SetSelectedObject(Owner());
}

void TextInput::Deactivate() {
    if (!focused_) return;
    // Cleared before the selection changes: a Deactivate coming back through OnDeselect then
    // returns at once, and onEndEdit fires once per edit.
    focused_ = false;
    if (UiInput* ui = UiInput::Current(); ui && ui->SelectedObject() == Owner()) ui->SetSelectedObject(nullptr);
    onEndEdit.Invoke(text);
}

void TextInput::ForceLabelUpdate() {
    if (Text* t = textComponent.TryGet()) {
        bool masked = contentType == ContentType::Password || contentType == ContentType::Pin;
        // One '*' per UTF-16 unit, so a character outside the BMP shows as two.
        t->SetText(masked ? std::string(static_cast<std::size_t>(Utf16Length(text)), '*') : text);
    }
    if (Graphic* p = placeholder.TryGet()) p->SetEnabled(text.empty());
}

void TextInput::OnPointerClick(PointerData& d) {
    if (d.button == 0) Activate();
}

void TextInput::OnFrame(float) {
    if (!focused_) return;
    if (Input::KeyDown(KeyCode::Backspace) && !text.empty()) {
        std::u32string cps = ToCodePoints(text);
        cps.pop_back();
        SetText(FromCodePoints(cps));
    }
    const std::string& typed = Input::InputString();
    if (!typed.empty()) {
        std::u32string cps = ToCodePoints(text);
        for (char32_t c : ToCodePoints(typed)) {
            if (c == U'\n' || c == U'\r') continue;
            if (c == U'\b') {
                if (!cps.empty()) cps.pop_back();
                continue;
            }
            if (!Accepts(c, cps)) continue;
            std::u32string next = cps;
            next.push_back(c);
            // Ends the whole batch at the first character that doesn't fit. With a limit of 3 and
            // "ab" present, an emoji would make 4 units, and what was typed after it is dropped
            // too.
            if (characterLimit > 0 && Utf16Length(FromCodePoints(next)) > characterLimit) break;
            cps = std::move(next);
        }
        SetText(FromCodePoints(cps));
    }
    // Handled last, so characters typed in the same frame are part of the text onEndEdit receives.
    if (Input::KeyDown(KeyCode::Return)) Deactivate();
}

void TextInput::OnEnabled() {
    Selectable::OnEnabled();
    // Picks up text or a content type assigned directly to the public fields.
    ForceLabelUpdate();
}

void TextInput::OnDisabled() {
    Deactivate();
    Selectable::OnDisabled();
}

}  // namespace engine
