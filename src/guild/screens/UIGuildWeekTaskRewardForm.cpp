/*
 * Shows what a week-task claim paid. Refresh finds the claimed task through the shared
 * LabourUnionSystem, reads its config row and the server's message, and opens either the currency
 * panel or the card panel. For currency, GetOutNum splits the amount using the guild bonuses held
 * by the system and the income ratios held by Player. The claimed task must be stored in the
 * system before Refresh runs, and OnInit must have made the card view for a card to appear.
 */
#include "guild/screens/UIGuildWeekTaskRewardForm.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/player/Player.h"
#include "cards/screens/UICardCommonForm.h"
#include "config/GameDataEnums.h"
#include "config/SrcFactory.h"
#include "config/tables/GuildTables.h"
#include "engine/objects/Transform.h"
#include "foundation/FLogger.h"
#include "guild/GuildServices.h"
#include "guild/LabourUnionSystem.h"
#include "guild/screens/GuildFormTools.h"
#include "protocol/guild/GuildReplyMessages.h"
#include "protocol/records/RewardRecords.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"

namespace weektaskreward_detail {

// Truncation toward zero, clamped to the int32 range first (NaN gives 0).
std::int32_t Trunc(float value) {
    // Converting NaN or an out-of-range float to an integer is undefined in C++, so those values
    // are caught before the cast.
    if (std::isnan(value)) return 0;
    // As a float this constant rounds up to 2147483648, so the comparison catches every float too
    // large for int32.
    if (value >= 2147483647.0f) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

// A bonus share: at least 1 while the bonus is positive.
std::int32_t Share(float value, float bonus) {
    // A 12.5% bonus on 4 is 0.5, which truncates to 0 and is raised to 1. A zero bonus stays at 0,
    // and a negative share is returned as truncated.
    const std::int32_t share = Trunc(value);
    return share == 0 && bonus > 0 ? 1 : share;
}

}  // namespace weektaskreward_detail

namespace wtrd = weektaskreward_detail;

// Works in two directions. A fixed reward starts from the table's amount and adds the shares on
// top, ignoring num; a box reward starts from the total paid and works back to the base. Without a
// system both bonuses count as 0.
UIGuildWeekTaskRewardForm::OutNum UIGuildWeekTaskRewardForm::GetOutNum(std::int32_t num, std::int32_t rewardType,
                                                                       bool fixed, std::int32_t otherNum) {
    OutNum out;
    LabourUnionSystem* system = CurrentLabourUnionSystem();
    const float LB = system != nullptr ? system->taskLevelBonus : 0.0f;
    const float NB = system != nullptr ? system->taskNumBonus : 0.0f;
    if (fixed) {
        out.base = otherNum;
        out.level = wtrd::Share(static_cast<float>(otherNum) * LB / 100.0f, LB);
        out.members = wtrd::Share(static_cast<float>(otherNum) * NB / 100.0f, NB);
    } else {
        // The bonuses add up and do not multiply: 10% and 5% give 1.15, so 230 divides back to a
        // base of 200 with shares of 20 and 10.
        const float denominator = (LB / 100.0f + 1.0f) + NB / 100.0f;
        // A bonus of -100% or less has no base to divide back to: the whole amount counts as base.
        const float base = denominator > 0 ? static_cast<float>(num) / denominator : static_cast<float>(num);
        out.level = wtrd::Share(LB * base / 100.0f, LB);
        out.members = wtrd::Share(base * NB / 100.0f, NB);
        // Taken as the remainder rather than from the divided value, so the three parts add up to
        // num again and whatever truncation dropped lands in the base.
        out.base = static_cast<std::int32_t>(static_cast<std::int64_t>(num) - out.level - out.members);
    }
    // Other reward types keep a ratio of 0, and their income stays 0.
    std::int32_t ratio = 0;
    if (rewardType == static_cast<std::int32_t>(RewardType::Gold)) ratio = Player::GoldIncomeRatio;
    if (rewardType == static_cast<std::int32_t>(RewardType::Dust)) ratio = Player::DustIncomeRatio;
    if (ratio != 0) {
        // The base counts twice and the level share not at all. With base 1000, members 30 and a
        // ratio of 10, the sum is 2030 and the income 203. The doubling is done in 64 bits so that
        // it cannot overflow on the way.
        const auto sum = static_cast<std::int32_t>(static_cast<std::int64_t>(out.members) + 2LL * out.base);
        // Once there is a ratio the income is at least 1: a ratio of 1 on a sum of 20 gives 0.2,
        // shown as 1.
        out.income = std::max(1, wtrd::Trunc(static_cast<float>(ratio) / 100.0f * static_cast<float>(sum)));
    }
    return out;
}

void UIGuildWeekTaskRewardForm::InitEntity() { FindParts(CurrentEntity()); }

void UIGuildWeekTaskRewardForm::OnInit() {
    engine::SceneObject* root = CurrentEntity();
    if (root == nullptr) return;
    guildforms::OnClick(ConfirmBtn, guildforms::WeakSelf(*this), &UIBase::Hide);
    ment = guildforms::Management(root);
    // The card view is made once and kept, so running OnInit again does not add a second one. If
    // it cannot be made, the currency panel still works.
    if (!CardCommon) {
        engine::SceneObject* tran = CardTran.TryGet();
        engine::SceneObject* made = UITool::CreateObject(CustomResources::GetTemplateByName(kCardTemplate),
                                                         tran != nullptr ? tran->GetTransform() : nullptr);
        if (made != nullptr) {
            made->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 0));
            CardCommon = engine::Ref<UICardCommonForm>(made->GetComponent<UICardCommonForm>());
        } else {
            FLogger::LogWarning("UIGuildWeekTaskRewardForm: the card view could not be made");
        }
    }
}

// Relies on ment, which OnInit looks up, so OnInit has to run first.
void UIGuildWeekTaskRewardForm::OnShow() { guildforms::HideOnBack(ment, *this); }

void UIGuildWeekTaskRewardForm::Refresh(const std::shared_ptr<ResGuildTaskRewardMessage>& msg) {
    LabourUnionSystem* system = CurrentLabourUnionSystem();
    if (system == nullptr || !system->taskInfo) {
        FLogger::LogError("任务奖励报错");
        return;
    }
    auto row = SrcFactory::t_unionWeekTaskContainer ? SrcFactory::t_unionWeekTaskContainer->GetBean(system->taskInfo->TaskId())
                                                    : nullptr;
    if (!row || !msg || msg->Rewards().empty() || !msg->Rewards().front()) {
        // Nothing to split: the form keeps what it showed.
        FLogger::LogError("任务奖励报错");
        return;
    }
    // The config pair decides how to split, while the message decides what is shown: its first
    // reward gives the type, the amount and the card id.
    const RewardPair pair = system->taskInfo->OverValue() < 1 ? row->Base_reward() : row->Extra_reward();
    const std::int32_t kind = pair[0];
    const std::int32_t otherNum = pair[1];
    // Both panels are hidden first, so a type without a case below leaves neither panel visible.
    uiparts::Show(UNCard, false);
    uiparts::Show(Card, false);
    const Reward& reward = *msg->Rewards().front();
    const auto type = static_cast<std::int32_t>(reward.RewardType());
    // Stays 0 for cards and unlisted types, whose split is then written into a panel that is
    // hidden.
    std::int32_t num = 0;
    switch (reward.RewardType()) {
        case RewardType::Gold:
        case RewardType::Dust:
        case RewardType::Stamina:
        case RewardType::Diamond: {
            uiparts::Show(UNCard, true);
            for (const auto* icon : {&RewardMainIcon, &GuildLevelBuffIcon, &GuildMemberBuffIcon, &ShopBuffIcon}) {
                if (engine::Image* image = icon->TryGet()) image->SetSprite(UITool::GetSmallRewardIcon(reward.RewardType()));
            }
            num = reward.RewardNumber();
            break;
        }
        case RewardType::Card:
            uiparts::Show(Card, true);
            if (UICardCommonForm* view = CardCommon.TryGet()) view->Refresh(reward.RewardId(), 0);
            break;
        default: break;
    }
    for (const auto* icon : {&RewardMainIcon, &ShopBuffIcon, &GuildMemberBuffIcon}) {
        if (engine::Image* image = icon->TryGet()) image->SetNativeSize();
    }
    // Any kind but the box kind 37 pays a fixed amount. For a box, otherNum is a row id and no
    // amount, so the split has to come from num.
    const OutNum out = GetOutNum(num, type, kind != 37, otherNum);
    uiparts::SetText(GuildLevelBuffReward, std::to_string(out.level));
    uiparts::SetText(GuildMemberBuffReward, std::to_string(out.members));
    uiparts::SetText(ShopBuffReward, std::to_string(out.income));
    uiparts::SetText(RewardCount, std::to_string(out.base));
}
