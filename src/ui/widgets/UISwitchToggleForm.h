#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiForward.h"

// The on-off switch of the settings rows: a toggle whose picture swaps between an on and an off sprite,
// with two labels of which only the matching one shows.
class UISwitchToggleForm : public engine::Toggle {
public:
    static constexpr std::string_view kTypeName = "UISwitchToggleForm";
    static constexpr std::string_view kTemplate = "UI/UISwitchToggleForm";
    static constexpr std::string_view kOnSprite = "UI/Common/select_loaclPush_btn_01";
    static constexpr std::string_view kOffSprite = "UI/Common/select_loaclPush_btn_02";

    engine::Image* switchIcon = nullptr;
    std::shared_ptr<engine::Sprite> switchOnSp;
    std::shared_ptr<engine::Sprite> switchOffSp;
    engine::Text* OnText = nullptr;
    engine::Text* OffText = nullptr;

    void ChangeStaus(bool on);

    void OnCreated() override;
    void OnStarted() override;
};
