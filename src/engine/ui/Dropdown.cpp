#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

void Dropdown::SetValue(int v) { Set(v, true); }
void Dropdown::SetValueWithoutNotify(int v) { Set(v, false); }

void Dropdown::Set(int v, bool notify) {
    int clamped = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    if (clamped == value) return;
    value = clamped;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value);
}

void Dropdown::RefreshShownValue() {
    const OptionData* shown = nullptr;
    if (value >= 0 && value < static_cast<int>(options.size())) shown = &options[static_cast<std::size_t>(value)];
    if (Text* t = captionText.TryGet()) t->SetText(shown ? shown->text : std::string());
    if (Image* i = captionImage.TryGet()) {
        i->SetSprite(shown ? shown->image : nullptr);
        i->SetEnabled(i->sprite != nullptr);
    }
}

void Dropdown::ClearOptions() {
    options.clear();
    value = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& list) {
    options.insert(options.end(), list.begin(), list.end());
    RefreshShownValue();
}

void Dropdown::OnPointerClick(PointerData& d) {
    if (d.button == 0 && IsActiveAndEnabled() && IsInteractable()) onShow.Invoke();
}

void Dropdown::OnEnabled() {
    Selectable::OnEnabled();
    RefreshShownValue();
}

}  // namespace engine
