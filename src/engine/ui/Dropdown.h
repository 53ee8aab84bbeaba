#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"

namespace engine {

class Image;
class SceneObject;
class Sprite;
class Text;
class UiRect;

// A choice among options. The value is clamped to the options; a change notifies and refreshes the
// caption. A click shows the pop-up list: a copy of the hidden template, with one copy of the template's
// item (a toggle) per option, the current one on. Choosing an item sets the value and closes the list; a
// click anywhere else lands on a full-screen blocker under the list and closes it too.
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
    // The hidden list; its item is the toggle at or above itemText (else its first toggle).
    Ref<UiRect> templateRect;
    Ref<Text> itemText;
    Ref<Image> itemImage;
    // Fires each time the list is shown.
    Signal<> onShow;

    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void RefreshShownValue();
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& list);

    // Shows the list (once; a second call while shown does nothing). Without a template only onShow fires.
    void Show();
    void Hide();
    bool IsExpanded() const;
    // The shown list's root, null while hidden.
    UiRect* ShownList() const;
    // The shown list's items in option order, empty while hidden.
    std::vector<Toggle*> ShownItems() const;

    void OnPointerClick(PointerData& d) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Set(int v, bool notify);
    void Choose(int index);

    Ref<SceneObject> list_;
    Ref<SceneObject> blocker_;
    std::vector<Ref<Toggle>> items_;
};

}  // namespace engine
