/*
 * A refresh reads the player's points and the current pack, starts two number rolls by writing
 * their fields, then sets the widgets that depend on the threshold. The bar keeps no points of its
 * own: the roll starts from the number parsed back out of the shown text. OnCreated has to run
 * first, because it looks up the component that rolls the points.
 */
#include "rewards/welfare/UISliderChange.h"

#include <charconv>
#include <optional>
#include <string>

#include "app/hooks/AppHook.h"
#include "app/player/Player.h"
#include "config/SrcFactory.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "rewards/RewardsServices.h"
#include "rewards/welfare/WelfareLayout.h"
#include "shop/packs/PointsThreshold.h"
#include "ui/anim/UITextChangeValue.h"
#include "ui/lang/LanguageTool.h"

namespace uisliderchange_detail {

// The table last warned about as empty (none yet when unset), so one table logs once.
std::optional<const void*> warnedEmptyTable;

// The shown number; a text that is not a whole decimal number reads as 0.
std::int32_t ShownPoints(const engine::Text* text) {
    if (text == nullptr) return 0;
    const std::string& s = text->text;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The end check rejects a partly read text: "4x" parses as 4 but stops at the x, so it gives
    // 0. Empty or overflowing text gives 0 through the error.
    return error == std::errc() && end == s.data() + s.size() ? value : 0;
}

using welfarelayout::SetText;

void Roll(UITextChangeValue* roll, std::int32_t from, std::int32_t to) {
    if (roll == nullptr) return;
    roll->startValue = from;
    roll->endValue = to;
    roll->additional.clear();
    // Equal ends leave the roll off, though both values are still written.
    roll->isStart = from != to;
}

}  // namespace uisliderchange_detail

void UISliderChange::ResetStatics() {
    Instance = {};
    uisliderchange_detail::warnedEmptyTable.reset();
}

std::optional<std::int32_t> UISliderChange::ProgressSlider() {
    const auto& table = SrcFactory::t_integralContainer;
    if (!table || table->GetList().empty()) {
        // A missing table compares as a null pointer, which differs from the unset state, so it is
        // warned about once too.
        if (uisliderchange_detail::warnedEmptyTable != table.get()) {
            uisliderchange_detail::warnedEmptyTable = table.get();
            FLogger::LogWarning("UISliderChange: t_integral has no rows, the points bar has no threshold");
        }
        return std::nullopt;
    }
    return pointsthreshold::Next();
}

void UISliderChange::OnCreated() {
    Instance = engine::Ref<UISliderChange>(this);
    m_textChange = engine::Ref<UITextChangeValue>(Owner()->GetComponent<UITextChangeValue>());
}

void UISliderChange::RefreshSlider() {
    using namespace uisliderchange_detail;
    const std::int32_t points = Player::PlayerData ? Player::PlayerData->Points : 0;
    Roll(m_textChange.TryGet(), ShownPoints(m_value.TryGet()), points);
    const auto pack = AppHook<RewardsServices>::Current().CurrentPurchasePack();
    Roll(pointChange.TryGet(), 0, pack ? pack->Mark() : 0);

    const std::optional<std::int32_t> threshold = ProgressSlider();
    engine::Button* button = m_btn.TryGet();
    // Without a threshold the tip keeps its earlier text.
    if (!threshold) {
        SetText(m_rate, "");
        if (engine::Slider* s = m_slider.TryGet()) s->SetValue(0);
        if (button != nullptr) button->SetEnabled(false);
        return;
    }
    SetText(m_rate, std::to_string(*threshold));
    // A threshold of 0 or less is reached by any points: a full bar instead of a division by it.
    const bool reached = points >= *threshold;
    // The ratio is not capped here: 450 points of 300 pass 1.5 to the slider.
    const float progress = *threshold > 0 ? static_cast<float>(points) / static_cast<float>(*threshold) : 1.0f;
    if (engine::Slider* s = m_slider.TryGet()) s->SetValue(progress);
    if (button != nullptr) button->SetEnabled(reached);
    SetText(m_tips, LanguageTool::GetTextByKey(reached ? "brul_积分兑换_点击领奖" : "brul_积分兑换_抽包领奖积分"));
}

void RegisterUISliderChangeType() { SCREEN_TYPE(UISliderChange); }
