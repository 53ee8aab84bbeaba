#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "guild/PopupTipsConfig.h"
#include "guild/screens/GuildFormBase.h"
#include "protocol/guild/GuildRecords.h"
#include "ui/framework/UIBase.h"
#include "ui/tool/ChildComponent.h"

class PopupTipsSystem;

// The guild action tips: a banner that slides into view with one queued action and slides back after its
// stay time. The routine runs on the root runner, so it outlives hides; it holds the form weakly and ends
// once the form is gone.
class UIPopupTipsForm : public guildforms::GuildForm<UIPopupTipsForm> {
public:
    static constexpr std::string_view kFormName = "UIPopupTipsForm";
    static constexpr const char* kTemplate = "Templates/UI/UIPopupTipsForm";
    // Where the banner slides to, and how long the slide takes.
    static constexpr float kShownY = -75.0f;
    static constexpr float kSlideSeconds = 0.3f;

    void InitEntity() override;
    void OnInit() override;
    void OnUpdate(float deltaTime) override;
    void OnDestroy() override;

    void BeginTips();
    void StopTips();
    void GetTipsInfo();
    void SetTipsInfo(const std::shared_ptr<GuildActionInfo>& info);
    void OnProvisionalShow();

    // The queues the form takes from; set by the system that opened it.
    PopupTipsSystem* system = nullptr;

    std::shared_ptr<engine::Tween> tween;
    bool isCompTime = false;
    float startTime = 0;
    float provisionalTime = 0;
    engine::RoutineHandle coroutine;
    engine::Ref<PopupTipsConfig> config;
    std::shared_ptr<GuildActionInfo> guildInfo;
    std::int32_t interval = 1;

    SCREEN_PARTS(
        (engine::Image, BG, "Canvas/BG")
        (engine::Button, BGButton, "Canvas/BG")
        (engine::Text, TitleText, "Canvas/BG/TitleText")
        (engine::Slider, Slider, "Canvas/BG/Slider")
        (engine::Text, SliderText, "Canvas/BG/Slider/SliderText")
        (engine::Image, Icon, "Canvas/BG/Icon")
        (engine::Text, TipsText, "Canvas/BG/TipsText")
        (engine::Image, Head, "Canvas/BG/Head")
        (engine::Text, HeadText, "Canvas/BG/Head/Text"))

private:
    static engine::Routine StartTips(std::weak_ptr<UIBase> self);
    // The timings of the template's config, or the defaults without one.
    PopupTipsTimings Defaults() const;
    void SetIcon(const std::string& sprite);
};
