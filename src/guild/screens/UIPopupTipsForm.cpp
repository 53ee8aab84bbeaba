/*
 * Shows guild actions one at a time as a tip that slides in, stays a while and slides out.
 * BeginTips starts the StartTips routine, which displays guildInfo, waits, and has GetTipsInfo
 * take the next action from the queues of PopupTipsSystem. OnUpdate runs beside it and hides the
 * tip once its stay time is over. The two meet in isCompTime and startTime, which the routine sets
 * when a tip appears, while a tap on the background sets provisionalTime to hold back the next
 * one.
 */
#include "guild/screens/UIPopupTipsForm.h"

#include <cmath>

#include "app/core/ClientSetting.h"
#include "app/core/GameCaseManager.h"
#include "app/core/GameCenter.h"
#include "app/core/StoredPrefs.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "config/SrcFactory.h"
#include "config/tables/GuildTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "foundation/FLogger.h"
#include "foundation/Root.h"
#include "guild/PopupTipsSystem.h"
#include "guild/screens/GuildFormTools.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManager.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace popuptipsform_detail {

// An action parameter read by `parse` (std::stoi or std::stof); false when it is missing, is not a number
// or has text after the number.
template <class N, class Parse>
bool ParseParam(const std::vector<std::string>& params, std::size_t at, N& value, Parse parse) {
    if (at >= params.size() || params[at].empty()) return false;
    std::size_t used = 0;
    // std::stoi and std::stof throw when the text is no number or is out of range; both exceptions
    // derive from std::exception and become a false result here.
    try {
        value = parse(params[at], &used);
    } catch (const std::exception&) {
        return false;
    }
    // For "12abc" the parser uses 2 of 5 characters, so the result is false although value already
    // holds 12; callers must go by the result.
    return used == params[at].size();
}

bool ParseInt(const std::vector<std::string>& params, std::size_t at, std::int32_t& value) {
    return ParseParam(params, at, value,
                      [](const std::string& text, std::size_t* used) { return std::stoi(text, used); });
}

bool ParseFloat(const std::vector<std::string>& params, std::size_t at, float& value) {
    // std::stof accepts "inf" and "nan", which would spoil the slider ratio, so they are refused
    // as well.
    return ParseParam(params, at, value,
                      [](const std::string& text, std::size_t* used) { return std::stof(text, used); }) &&
           std::isfinite(value);
}

const std::string& Param(const std::vector<std::string>& params, std::size_t at) {
    // Static, because the function returns a reference that has to stay valid after the call when
    // the index is past the end.
    static const std::string empty;
    return at < params.size() ? params[at] : empty;
}

}  // namespace popuptipsform_detail

namespace ptfd = popuptipsform_detail;

void UIPopupTipsForm::InitEntity() { FindParts(CurrentEntity()); }

void UIPopupTipsForm::OnInit() {
    engine::SceneObject* root = CurrentEntity();
    if (engine::Canvas* canvas = guildforms::ChildOf<engine::Canvas>(root, "Canvas").TryGet()) {
        if (UIManager::HasInstance()) canvas->worldCamera = engine::Ref<engine::Camera>(UIManager::Instance().UICamera());
    }
    if (!config && root != nullptr) config = engine::Ref<PopupTipsConfig>(root->GetComponent<PopupTipsConfig>());
    // One tween serves every tip: it is restarted to slide in and played backwards to slide out,
    // so it must survive reaching its end. It is paused at once so that nothing slides in before
    // there is a tip.
    if (!tween && BG) {
        if (engine::UiRect* rect = BG->Owner()->GetTransform()->AsUiRect()) {
            tween = engine::Tweens::AnchorPosY(rect, kShownY, kSlideSeconds);
            tween->SetEase(engine::Ease::InCirc).SetUpdate(true).SetAutoKill(false);
            tween->Pause();
        }
    }
    if (BGButton) {
        // The listener holds the form weakly, so the button does not keep it alive and a click
        // after its end does nothing.
        std::weak_ptr<UIBase> weak = weak_from_this();
        BGButton->onClick.AddPersistentListener([weak] {
            if (auto self = std::static_pointer_cast<UIPopupTipsForm>(weak.lock())) self->OnProvisionalShow();
        });
    }
}

PopupTipsTimings UIPopupTipsForm::Defaults() const {
    PopupTipsTimings values;
    if (const PopupTipsConfig* set = config.TryGet()) {
        values.StayTime = set->StayTime;
        values.PlayTimeBaseSpeed = set->PlayTimeBaseSpeed;
        values.PlayTimeSlowInterval = set->PlayTimeSlowInterval;
        values.PausePlayTime = set->PausePlayTime;
    }
    return values;
}

void UIPopupTipsForm::OnUpdate(float deltaTime) {
    if (!isCompTime) return;
    startTime += deltaTime;
    // startTime begins at one frame's delta. With a StayTime of 3 and frames of 0.5, the fifth
    // update reaches exactly 3 and the sixth, at 3.5, hides the tip. Clearing isCompTime makes
    // this happen once per tip.
    if (startTime > Defaults().StayTime) {
        if (tween) tween->PlayBackwards();
        startTime = 0;
        isCompTime = false;
    }
}

// The routine runs on the shared runner from Root, not on the form, so it is stopped explicitly.
void UIPopupTipsForm::OnDestroy() { StopTips(); }

void UIPopupTipsForm::BeginTips() {
    if (!Player::PlayerData || !Player::PlayerData->isJoinGuild || !PopupTipsSystem::IsShowTip) return;
    // A second routine would drain the same queues in parallel and overwrite the tip being shown.
    if (coroutine.IsRunning()) return;
    RootRoutineScript* runner = Root::Coro();
    if (runner == nullptr) return;
    coroutine = runner->StartRoutine(StartTips(weak_from_this()));
}

void UIPopupTipsForm::StopTips() {
    if (coroutine.IsRunning()) {
        if (RootRoutineScript* runner = Root::Coro()) runner->StopRoutine(coroutine);
    }
    coroutine = {};
}

void UIPopupTipsForm::GetTipsInfo() {
    // Cleared first, so that each early return below means "no tip this time". The queues stay
    // untouched then, and the waiting actions are taken once the conditions allow it.
    guildInfo.reset();
    interval = 1;
    if (!Player::PlayerData || !Player::PlayerData->isJoinGuild || !PopupTipsSystem::IsShowTip) return;
    if (Player::IsInBattle) return;
    if (GameCenter::loadingSystem && GameCenter::loadingSystem->IsLoadingShow()) return;
    if (GameCaseManager::HasInstance() && GameCaseManager::Instance().CurrentId() == GameStateId::Login) return;
    if (system == nullptr) return;
    // Strict priority: own actions first, then honours, then the other behaviours, each queue only
    // when those before it are empty.
    if (!system->OwnBehaviorInfoList.empty()) {
        guildInfo = system->OwnBehaviorInfoList.front();
        system->OwnBehaviorInfoList.pop_front();
    } else if (!system->HonorInfoList.empty()) {
        guildInfo = system->HonorInfoList.front();
        system->HonorInfoList.pop_front();
    } else if (!system->BehaviorInfoList.empty()) {
        // Counted before the pop: with 10 waiting the next gap is a single step, with 9 it is
        // PlayTimeSlowInterval steps, so a long backlog clears faster.
        const std::size_t waiting = system->BehaviorInfoList.size();
        guildInfo = system->BehaviorInfoList.front();
        system->BehaviorInfoList.pop_front();
        interval = waiting > 9 ? 1 : Defaults().PlayTimeSlowInterval;
    }
}

engine::Routine UIPopupTipsForm::StartTips(std::weak_ptr<UIBase> weak) {
    std::int32_t steps = 0;
    for (;;) {
        float pause = 0;
        // The strong pointer lives only inside this block, as elsewhere no lock is held across a
        // co_await; otherwise the waiting routine would keep the form alive.
        if (auto self = std::static_pointer_cast<UIPopupTipsForm>(weak.lock())) {
            pause = self->provisionalTime;
        } else {
            co_return;
        }
        if (pause > 0) co_await engine::Seconds{pause};
        float stepSeconds = 0;
        {
            auto self = std::static_pointer_cast<UIPopupTipsForm>(weak.lock());
            if (!self || self->CurrentEntity() == nullptr) co_return;
            if (self->guildInfo) {
                // The pause is used up only when a tip is really shown; while there is none, each
                // pass waits for it again.
                self->provisionalTime = 0;
                if (self->tween) {
                    self->tween->Restart();
                    self->tween->PlayForward();
                }
                self->startTime = engine::Time::Delta();
                if (self->system != nullptr) self->system->ShowTime = self->guildInfo->Time();
                StoredPrefs::ShowTime(ClientSetting::Account).Set(std::to_string(self->guildInfo->Time()), true);
                self->SetTipsInfo(self->guildInfo);
                // Set last, once the texts and startTime are ready, since it lets OnUpdate begin
                // counting the stay time.
                self->isCompTime = true;
            }
            steps = 0;
            stepSeconds = self->Defaults().PlayTimeBaseSpeed;
        }
        // Waits in steps and reads interval anew after each: a base of 2 seconds and an interval
        // of 3 give 6 seconds until the next fetch. At least one step is always waited, even for
        // an interval of 0.
        for (;;) {
            co_await engine::Seconds{stepSeconds};
            auto self = std::static_pointer_cast<UIPopupTipsForm>(weak.lock());
            if (!self || self->CurrentEntity() == nullptr) co_return;
            ++steps;
            if (steps >= self->interval) break;
        }
        auto self = std::static_pointer_cast<UIPopupTipsForm>(weak.lock());
        if (!self || self->CurrentEntity() == nullptr) co_return;
        self->GetTipsInfo();
    }
}

void UIPopupTipsForm::OnProvisionalShow() {
    provisionalTime = static_cast<float>(Defaults().PausePlayTime);
    // Stops the stay countdown, so OnUpdate does not hide the tip a second time.
    isCompTime = false;
    startTime = 0;
    if (tween) tween->PlayBackwards();
}

void UIPopupTipsForm::SetIcon(const std::string& sprite) {
    if (engine::Image* icon = Icon.TryGet()) {
        icon->SetSprite(CustomResources::GetSpriteByName(sprite));
        icon->SetNativeSize();
    }
}

// The same widgets serve every tip, so the cases below set the scales of Slider and TipsText to
// hide what an earlier type left visible.
void UIPopupTipsForm::SetTipsInfo(const std::shared_ptr<GuildActionInfo>& info) {
    if (!info) return;
    const std::vector<std::string>& params = info->ActionParams();
    if (const auto& face = info->Info()) {
        if (engine::Image* head = Head.TryGet()) head->SetSprite(UITool::GetHeadIcon(face->Head()));
        if (engine::Text* name = HeadText.TryGet()) name->SetText(face->Name());
    }
    bool unreadable = false;
    switch (info->Type()) {
        case 3: {
            guildforms::SetScale(Slider, 0);
            SetIcon("UI/union/union_honor");
            std::int32_t kind = 0;
            if (!ptfd::ParseInt(params, 0, kind)) unreadable = true;
            static constexpr const char* kKinds[] = {"brul_积分赛排行", "brul_周赛排行", "brul_魔盒排行", "brul_金库排行"};
            // Kinds count from 1, so kind 2 picks kKinds[1]; the range check keeps other numbers
            // out of the array and leaves the text before the colon empty.
            const std::string kindText = kind >= 1 && kind <= 4 ? LanguageTool::GetTextByKey(kKinds[kind - 1]) : "";
            if (engine::Text* title = TitleText.TryGet()) title->SetText(kindText + ":" + ptfd::Param(params, 1));
            guildforms::SetScale(TipsText, 1);
            if (engine::Text* tips = TipsText.TryGet()) tips->SetText(ptfd::Param(params, 2));
            if (params.size() < 3) unreadable = true;
            break;
        }
        case 1: {
            guildforms::SetScale(Slider, 0);
            SetIcon("UI/union/union_devote");
            std::int32_t rowId = 0;
            if (!ptfd::ParseInt(params, 0, rowId)) {
                unreadable = true;
                break;
            }
            auto row = SrcFactory::t_unionDevoteNumContainer ? SrcFactory::t_unionDevoteNumContainer->GetBean(rowId)
                                                             : nullptr;
            // The id was readable but has no row, so this ends without the warning below.
            if (!row) break;
            std::string title;
            if (ptfd::Param(params, 0) == "2") {
                title = LanguageTool::GetTextByKey(row->Content());
            } else if (row->Content() == "战胜PVEboss岛") {
                title = LanguageTool::GetTextByKey("brul_战胜PVEboss岛");
            } else {
                title = LanguageTool::GetTextByKey("brul_获得活跃点", ptfd::Param(params, 1));
            }
            if (engine::Text* text = TitleText.TryGet()) text->SetText(title);
            guildforms::SetScale(TipsText, 1);
            if (engine::Text* tips = TipsText.TryGet()) tips->SetText("+ " + std::to_string(row->Num()));
            break;
        }
        case 2: {
            guildforms::SetScale(TipsText, 0);
            SetIcon("UI/union/union_task");
            std::int32_t rowId = 0;
            if (ptfd::ParseInt(params, 0, rowId)) {
                auto row = SrcFactory::t_unionWeekTaskContainer ? SrcFactory::t_unionWeekTaskContainer->GetBean(rowId)
                                                                : nullptr;
                if (row) {
                    if (engine::Text* title = TitleText.TryGet()) {
                        title->SetText(LanguageTool::GetTextByKey("brul_" + row->Task_content(), ptfd::Param(params, 2)));
                    }
                }
            } else {
                unreadable = true;
            }
            float progress = 0;
            float target = 0;
            // Tried even when the row id above failed, so the bar can still appear without a new
            // title.
            if (!ptfd::ParseFloat(params, 1, progress) || !ptfd::ParseFloat(params, 2, target)) {
                unreadable = true;
                break;
            }
            guildforms::SetScale(Slider, 1);
            // A target of 0 or less shows a full bar rather than an undefined one.
            if (engine::Slider* slider = Slider.TryGet()) slider->SetValue(target > 0 ? progress / target : 1.0f);
            if (engine::Text* text = SliderText.TryGet()) {
                // Uses the parameters as received, so the numbers read as they were sent and not
                // as formatted floats.
                text->SetText(UITool::AddColor("FFB741FF", ptfd::Param(params, 1)) + "/" + ptfd::Param(params, 2));
            }
            break;
        }
        default:
            break;
    }
    // One warning per tip, however many parameters failed.
    if (unreadable) {
        FLogger::LogWarning("UIPopupTipsForm: action " + std::to_string(info->Type()) +
                            " with parameters that cannot be read, shown in part");
    }
}
