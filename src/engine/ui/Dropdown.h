#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"

namespace engine {

class Image;
class Sprite;
class Text;

// A choice among options. The value is clamped to the options; a change notifies and refreshes the
// caption. The pop-up list is the screen's own: this keeps the options, the value and the caption.
class Dropdown : public Selectable, public PointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    std::vector<OptionData> options;
    int value = 0;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    Signal<int> onValueChanged;
    // Clicks on the dropdown, for the screen that shows the list.
    Signal<> onShow;

    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void RefreshShownValue();
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& list);

    void OnPointerClick(PointerData& d) override;
    void OnEnabled() override;

private:
    void Set(int v, bool notify);
};

}  // namespace engine
