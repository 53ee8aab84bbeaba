#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// One day cell of a sign-in round: the day's reward (icon or card picture, amount), the day's number, the
// signed mark and the claim animation. Used by the hub's sign-in page and the seven-day form, which attach
// their own click handling. Main thread only.
class UISignItemForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UISignItemForm";
    static constexpr const char* kTemplate = "UI/UISignItemForm";

    // Draws the cell for one reward entry ([kind, amount, card...]) of day `day` (1-based).
    void Resfresh(const std::vector<std::int32_t>& entry, std::int32_t day, std::shared_ptr<engine::Sprite> outer,
                  std::shared_ptr<engine::Sprite> inner, bool isSigned);
    // The claim animation: signed backgrounds and both scale tweens; IsShowTween while the mark grows.
    void PlayGetAward(std::shared_ptr<engine::Sprite> outer, std::shared_ptr<engine::Sprite> inner);
    void SetTweenState() { IsShowTween = false; }
    // The cell's own action where no screen handles its click: explains the reward, never signs.
    void SignOnClick();
    void SetLight() {}

    // Set in the template.
    SCREEN_FIELDS(UISignItemForm,
        (engine::Ref<engine::Image>, OutBg)
        (engine::Ref<engine::Image>, InBg)
        (engine::Ref<engine::Image>, AwardIcon)
        (engine::Ref<engine::Image>, GetIcon)
        (engine::Ref<engine::Text>, AwardNumText)
        (engine::Ref<engine::Text>, DayIndexText)
        (engine::Ref<engine::ScaleTweener>, OutBgTween)
        (engine::Ref<engine::ScaleTweener>, GetIconTween)
        (engine::Ref<engine::SceneObject>, CardOrPieceObj)
        (engine::Ref<engine::Image>, CardIcon)
        (engine::Ref<engine::Image>, LightImage)
        (engine::Ref<engine::Button>, ItemClick))

    std::int32_t Day = 0;
    std::int32_t AwardType = 0;
    std::int32_t ID = 0;
    std::int32_t Num = 0;
    bool IsShowTween = false;
};

// Registers the cell's type and template fields.
void RegisterUISignItemFormType();
