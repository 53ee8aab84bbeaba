#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class T_localPushBean;

// The lobby's settings panel: audio switches and volumes, the guild-tip switch, the language, customer
// support, logout, and the tournament notification rows on a second tab.
class GameSetting : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "GameSetting";
    // Shown while the account is white-listed: the link's address and port.
    static constexpr std::string_view kWhiteListFormat = "登录地址：{0}--端口:{1}";

    SCREEN_FIELDS(GameSetting,
        (engine::Ref<engine::Button>, SettingBtn)
        (engine::Ref<engine::Button>, PushBtn)
        (engine::Ref<engine::Button>, CloseBtn)
        (engine::Ref<engine::Button>, LogoutBtn)
        (engine::Ref<engine::Button>, CallcenterBtn)
        (engine::Ref<engine::Image>, PushBtnIcon)
        (engine::Ref<engine::SceneObject>, languaneObj)
        (engine::Ref<engine::Toggle>, BgmToggle)
        (engine::Ref<engine::Slider>, BgmSlider)
        (engine::Ref<engine::Toggle>, soundToggle)
        (engine::Ref<engine::Slider>, soundSlider)
        (engine::Ref<engine::Toggle>, speechToggle)
        (engine::Ref<engine::Slider>, speechSlider)
        (engine::Ref<engine::Toggle>, guildTip)
        (engine::Ref<engine::SceneObject>, TourPushGroup)
        (engine::Ref<engine::SceneObject>, GameSettingGroup)
        (engine::Ref<engine::Dropdown>, LanguageDropDown)
        (engine::Ref<engine::Text>, WhiteListIP)
        (engine::Ref<engine::SceneObject>, TourPushTran))

    std::shared_ptr<engine::Sprite> OnSp;
    std::shared_ptr<engine::Sprite> OffSp;
    std::vector<std::shared_ptr<T_localPushBean>> PushList;
    // The notification rows made in the first frame, in table order.
    std::vector<engine::Ref<engine::SceneObject>> pushItems;

    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;

    void OnSettingBtnOnClick();
    void OnPushBtnOnClick();
    void BgmToggleChange(bool open);
    void BgmSliderChange(float value);
    void SoundToggleChange(bool open);
    void SoundSliderChange(float value);
    void SpeechToggleChange(bool open);
    void SpeechSliderChange(float value);
    void GuildTipToggleChange(bool on);
    void InitLanguageList();
    void SwitchLanguage(std::int32_t value);
    void OpenCustomerService();
    void QuitLoginOnClick();
    void QuitLogin();
    void Close();

    static void Register();

private:
    // Shows the settings group (or the push group), hides the other and swaps the two tab sprites.
    void ShowTab(bool settingsTab);

    bool started_ = false;
};
