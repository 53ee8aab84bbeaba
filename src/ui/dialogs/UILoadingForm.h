#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"
#include "ui/framework/UIBase.h"

// The hints of the loading screen: the language keys "brul_TextAni0" to "brul_TextAni8".
enum class TextAniContent : std::int32_t {
    TextAni0,
    TextAni1,
    TextAni2,
    TextAni3,
    TextAni4,
    TextAni5,
    TextAni6,
    TextAni7,
    TextAni8,
};

// The full-screen loading screen between the title and the lobby: a background, a bar that runs down by
// itself once shown, and one random hint with cycling dots. A plain form on the top layer; progress values
// arrive through UILOADINGFORM_UPDATEVALUE and only decide, when the screen is shown, whether the bar runs.
class UILoadingForm : public UIBase {
public:
    static constexpr std::string_view kFormName = "UILoadingForm";
    static constexpr const char* kBackSprite = "Sprites/UI/match/match_fun_bg";
    static constexpr int kHintCount = 9;

    ~UILoadingForm() override;

    std::string TemplateName() const override { return "Templates/UI/UILoadingForm"; }
    std::string_view ClassName() const override { return kFormName; }

    // The last progress, clamped to 0..1.
    void SetValue(float value);

    void InitEntity() override;
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

    std::string st;
    std::string ed = "...";
    engine::RoutineHandle TextRoutine;
    engine::RoutineHandle routine;
    float progrees = 0;
    int maxnum = 0;
    int num = 0;

    engine::Image* BackImage() const { return backImage_.TryGet(); }
    engine::Slider* ProgressSlider() const { return progressSlider_.TryGet(); }
    engine::Image* ForgroundImage() const { return forgroundImage_.TryGet(); }
    engine::Image* LightImage() const { return lightImage_.TryGet(); }
    engine::Text* LoadingTextText() const { return loadingTextText_.TryGet(); }

private:
    static engine::Routine StartTextEffect(std::weak_ptr<UILoadingForm> weak);
    static engine::Routine StartLoading(std::weak_ptr<UILoadingForm> weak);
    void Unregister();

    engine::Ref<engine::Image> backImage_;
    engine::Ref<engine::Slider> progressSlider_;
    engine::Ref<engine::Image> forgroundImage_;
    engine::Ref<engine::Image> lightImage_;
    engine::Ref<engine::Text> loadingTextText_;
    Callback<float> valueHandler_;
};
