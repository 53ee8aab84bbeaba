/*
 * Runs the cumulative-recharge form from one number, the id of the shown tier. Opening works that
 * tier out from the claim list and the player's total, an arrow moves it by one, and both then
 * redraw the page from the tier's row and the service's state. Drawing also records whether the
 * tier is reached, and the claim passes that flag to the card picker, so a page has to be drawn
 * before it is claimed. Tier ids must run from 1 without gaps, because paging uses the row count
 * as the last id and looks up the previous tier as id minus one.
 */
#include "rewards/welfare/UIBlessForm.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/hooks/AppHook.h"
#include "app/hooks/ShopHooks.h"
#include "config/DBtools.h"
#include "config/SrcFactory.h"
#include "config/dCard.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/CompositeFormat.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/Networker.h"
#include "protocol/sumactive/SumActiveMessages.h"
#include "rewards/RewardsServices.h"
#include "rewards/RewardKinds.h"
#include "rewards/signin/UISignWeekRewardForm.h"
#include "rewards/welfare/WelfareLayout.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/lang/LanguageTool.h"
#include "ui/framework/UIManagementOf.h"
#include "ui/tool/UITool.h"

namespace uiblessform_detail {

using namespace rewardkinds;
// Only the player's amount is coloured: 150 of 300 becomes "<color=#F0C246FF>150</color>/300".
constexpr const char* kProgress = "<color=#F0C246FF>{0}</color>/{1}";

// The shop products whose prices the help text names, in its argument order, with the error line of a
// missing one.
struct HelpProduct {
    const char* id;
    const char* missing;
};
// A product's position here is the number of its placeholder in the help text, {0} to {8}.
// ShowHelp passes the nine prices one by one, so the array, that call and the text have to change
// together.
constexpr std::array<HelpProduct, 9> kHelpProducts = {{
    {"com.quorvan.galdrenvoke.ballon", "gemStore == 班尼热气球 配置丢失"},
    {"com.quorvan.galdrenvoke.wish", "gemStore == 蕾拉的许愿 配置丢失"},
    {"com.quorvan.galdrenvoke.box", "gemStore == 梅基的幻术盒 配置丢失"},
    {"com.quorvan.galdrenvoke.weekcard", "gemStore == 星之祝福 配置丢失"},
    {"com.quorvan.galdrenvoke.newmonthcard", "gemStore == 月之祝福 配置丢失"},
    {"com.quorvan.galdrenvoke.weekbox", "gemStore == 每周粉尘礼包 配置丢失"},
    {"com.quorvan.galdrenvoke.newmila", "gemStore == 米拉的宝石盒 配置丢失"},
    {"com.quorvan.galdrenvoke.deckgift1", "gemStore == 核心套组 配置丢失"},
    {"com.quorvan.galdrenvoke.deckgift2", "gemStore == 专家核心套组 配置丢失"},
}};

// Gives null for an absent table as for an absent row, so callers need one check.
std::shared_ptr<T_sumRechargeResolve> Tier(std::int32_t id) {
    const auto& table = SrcFactory::t_sumRechargeContainer;
    return table ? table->GetBean(id) : nullptr;
}

// Doubles as the id of the last tier: with three rows the right arrow stops at page 3.
std::int32_t TierCount() {
    const auto& table = SrcFactory::t_sumRechargeContainer;
    return table ? static_cast<std::int32_t>(table->GetList().size()) : 0;
}

// A threshold of 0 or less is reached by any total: a full bar, never a division by it.
float Progress(std::int32_t total, std::int32_t threshold) {
    // The ratio is not capped: 450 of 300 gives 1.5, which the tests against 1.0 take as reached.
    // The casts keep the fraction, as 450 / 600 in integers would be 0 and not 0.75.
    return threshold > 0 ? static_cast<float>(total) / static_cast<float>(threshold) : 1.0f;
}

// The shown scale is a plain 1, so the mirrored right arrow can't go through this helper.
void ScaleShow(const engine::Ref<engine::SceneObject>& object, bool shown) { welfarelayout::Scale(object, shown ? 1.0f : 0.0f); }

bool Claimed(const std::vector<std::int32_t>& claimed, std::int32_t tier) {
    return std::find(claimed.begin(), claimed.end(), tier) != claimed.end();
}

std::string ProgressText(std::int32_t shown, std::int32_t threshold) {
    return Format(kProgress, {engine::Boxed(shown), engine::Boxed(threshold)});
}

}  // namespace uiblessform_detail

void UIBlessForm::OnCreated() {
    uiment = UIManagementOf(Owner());
    // A close that comes through the UIManagement component ends in OnClose, like one from the
    // form itself.
    if (UIManagement* m = uiment.TryGet()) m->callback = Callback<>(engine::Ref<UIBlessForm>(this), &UIBlessForm::OnClose);
    // Registered from creation to destruction and not from show to close, so the form also hears
    // of a claim while it is deactivated.
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIRefreshBless,
                                                 Callback<std::int32_t>(engine::Ref<UIBlessForm>(this), &UIBlessForm::RefreshBless));
}

// The callback is built anew from the same object and method as in OnCreated, so a change to one
// registration has to be made in both places.
void UIBlessForm::OnDestroyed() {
    EventManager::Instance().UnRegisterEventHandle(
        UIEventDefine::UIRefreshBless, Callback<std::int32_t>(engine::Ref<UIBlessForm>(this), &UIBlessForm::RefreshBless));
}

// The tier is worked out again on each show, so the page the player had turned to before closing
// is not kept.
void UIBlessForm::OnShow() {
    Owner()->SetActive(true);
    InitInfo();
}

void UIBlessForm::OnClose() { Owner()->SetActive(false); }

// Looks for the first tier that is either not reached or not claimed, which needs the rows in
// rising order. With a total of 150 and tier 1 claimed, row 1 (100) is passed over, and row 2
// (300) stops the search because 300 is above 150.
void UIBlessForm::InitInfo() {
    RewardsServices& services = AppHook<RewardsServices>::Current();
    const std::vector<std::int32_t> claimed = services.RewardIDs();
    // Stays 1 when nothing is claimed yet, and when the table is absent or has no rows.
    pageIndex = 1;
    if (!claimed.empty()) {
        const auto info = services.SumInfo();
        const std::int32_t total = info ? info->SumRecharge() : 0;
        const auto& table = SrcFactory::t_sumRechargeContainer;
        if (table) {
            for (const auto& row : table->GetList()) {
                if (!row) continue;
                // Set before the test below, so when every tier is reached and claimed the loop
                // runs out with the last row's id still in place.
                pageIndex = row->Id();
                if (row->Num() > total || !uiblessform_detail::Claimed(claimed, row->Id())) break;
            }
        }
    }
    ShowPage();
}

void UIBlessForm::ShowPage() { RefreshInfo(uiblessform_detail::Tier(pageIndex)); }

// The row and `pageIndex` must describe the same tier: the row supplies the number, threshold and
// reward, while `pageIndex` decides the arrows, the previous tier and the claim check. The order
// matters too, since the reached flag is read back from the bar and the claim check overrides the
// buttons that flag has just set.
void UIBlessForm::RefreshInfo(const std::shared_ptr<T_sumRechargeResolve>& row) {
    using namespace uiblessform_detail;
    if (!row) return;
    RewardsServices& services = AppHook<RewardsServices>::Current();
    ScaleShow(LeftBtn, pageIndex > 1);
    if (engine::SceneObject* right = RightBtn.TryGet()) {
        // The right arrow is a mirrored copy of the left one.
        right->GetTransform()->SetLocalScale(pageIndex >= TierCount() ? engine::Vector3(0, 0, 0)
                                                                      : engine::Vector3(-1, 1, 1));
    }
    welfarelayout::SetText(blessLv, std::to_string(row->Id()));

    engine::Slider* bar = blessSlider.TryGet();
    const auto info = services.SumInfo();
    const std::int32_t threshold = row->Num();
    auto showReachable = [&](std::int32_t total) {
        // The shown amount stops at the threshold, so a total of 900 on a tier of 300 reads
        // 300/300.
        welfarelayout::SetText(blessText, ProgressText(std::min(total, threshold), threshold));
        if (bar != nullptr) bar->SetValue(Progress(total, threshold));
    };
    // Without a recharge state the tier counts as not reached, even one with a threshold of 0.
    if (!info) {
        welfarelayout::SetText(blessText, ProgressText(0, threshold));
        if (bar != nullptr) bar->SetValue(0);
    } else if (pageIndex == 1) {
        showReachable(info->SumRecharge());
    } else if (const auto previous = Tier(pageIndex - 1)) {
        // It is enough that the previous tier is reached; it need not be claimed. With 150 against
        // 100 the ratio is 1.5, so tier 2 shows its own progress, 150/300.
        if (Progress(info->SumRecharge(), previous->Num()) >= 1.0f) {
            showReachable(info->SumRecharge());
        } else {
            // Locked behind the previous tier: only the threshold, an empty bar.
            welfarelayout::SetText(blessText, std::to_string(threshold));
            if (bar != nullptr) bar->SetValue(0);
        }
    }
    // An unbound bar leaves the tier not reached, which offers the recharge button in place of the
    // claim.
    isReach = bar != nullptr && bar->value >= 1.0f;
    ScaleShow(BuyBtn, isReach);
    ScaleShow(GoBtn, !isReach);
    // Takes back whichever button was just offered. `isReach` keeps its value, so it tells of
    // progress only and not of whether a claim is still open.
    if (Claimed(services.RewardIDs(), pageIndex)) {
        ScaleShow(BuyBtn, false);
        ScaleShow(GoBtn, false);
    }

    const std::int32_t type = row->RewardType();
    if (type == kGold || type == kDust || type == kDiamond) {
        welfarelayout::Show(resReward, true);
        welfarelayout::Show(cradReward, false);
        welfarelayout::Tint(rewardBack, welfarelayout::Rgb(16, 29, 73));
        welfarelayout::SetText(rewardNum, std::to_string(row->RewardNum()));
        // Each kind of reward blanks the other kind's text, so turning from a card tier to a
        // currency tier leaves no old wording behind.
        welfarelayout::SetText(rewardCradNum, "");
        const char* sprite = type == kGold ? "UI/Shop/gold_pile" : type == kDust ? "UI/Shop/dust_pile" : "UI/Shop/diamond_pile";
        if (engine::Image* icon = rewardIcon.TryGet()) icon->SetSprite(CustomResources::GetSpriteByName(sprite));
    } else if (type == kFixChooseCard) {
        welfarelayout::Show(resReward, false);
        welfarelayout::Show(cradReward, true);
        const auto& cards = row->Reward();
        if (cards.empty()) {
            FLogger::LogError("卡牌配置数据出错");
            return;
        }
        // The first card's rarity speaks for the whole list: two epics followed by a legendary are
        // announced as a choice of three epics.
        const auto card = DBtools::GetCardMod(cards.front());
        // Stays empty for an unknown card or one of another rarity, and the text is then blanked
        // instead of looked up.
        std::string key;
        if (card && (card->Rarity == CardRarity::Epic || card->Rarity == CardRarity::Legendary)) {
            // The panel has no rare mark: a choice reward is epic or legendary.
            welfarelayout::RarityLook(rewardBack, card->Rarity, {}, zika, chengka, 1.5f);
            key = card->Rarity == CardRarity::Epic ? "brul_任选一张史诗卡" : "brul_任选一张传说卡";
        }
        welfarelayout::SetText(rewardNum, "");
        welfarelayout::SetText(rewardCradNum, key.empty() ? std::string()
                                                          : LanguageTool::GetTextByKey(key, static_cast<std::int32_t>(cards.size())));
    }
}

void UIBlessForm::OnPageLeft() {
    // Paging never leaves the table, even if an arrow's scale was changed from outside.
    if (pageIndex <= 1) return;
    --pageIndex;
    ShowPage();
}

void UIBlessForm::OnPageRight() {
    if (pageIndex >= uiblessform_detail::TierCount()) return;
    ++pageIndex;
    ShowPage();
}

// Hides no button itself. The claim stays on offer until UIRefreshBless names this tier or a
// redraw finds it among the claimed ones.
void UIBlessForm::OnClickBuy() {
    using namespace uiblessform_detail;
    const auto row = Tier(pageIndex);
    if (!row) {
        FLogger::LogError(Format("ID为{0}的累充配置丢失", {engine::Boxed(pageIndex)}));
        return;
    }
    const std::int32_t type = row->RewardType();
    if (type == kGold || type == kDust || type == kDiamond) {
        // A currency reward leaves nothing to choose, so the request carries the tier alone and
        // its card list stays empty.
        ReqSumActiveRewardMessage request;
        request.Index(pageIndex);
        Networker::Instance().SendMessage(request, ReqSumActiveRewardMessage::ID);
    } else if (type == kFixChooseCard) {
        engine::SceneObject* form = UITool::CreateObject(CustomResources::GetTemplateByName(UISignWeekRewardForm::kTemplate));
        // A template that can't be created and one without the picker component both end in the
        // warning below.
        if (UISignWeekRewardForm* picker = form != nullptr ? form->GetComponent<UISignWeekRewardForm>() : nullptr) {
            // The picker sends the claim for a card, so it needs the tier's id and the reached
            // flag of the page last drawn.
            picker->ShowBlessCard(row->Reward(), pageIndex, isReach);
        } else {
            FLogger::LogWarning("UIBlessForm: the card picker template is missing");
        }
    }
}

// Deactivating the form is enough, because the next OnShow reads the total again and so takes in a
// recharge made meanwhile.
void UIBlessForm::OnClickSwitched() {
    OnClose();
    ShopHooks& shop = AppHook<ShopHooks>::Current();
    shop.Show(ShopHooks::DiamondShop);
}

void UIBlessForm::ShowHelp(std::int32_t index) {
    using namespace uiblessform_detail;
    if (engine::SceneObject* help = helpObj.TryGet()) {
        if (index == 0) {
            // Looked up the first time the panel opens and kept for later openings.
            if (!uimentHelpObj) uimentHelpObj = UIManagementOf(help);
            help->SetActive(true);
        } else {
            help->SetActive(false);
        }
    }
    std::vector<std::string> prices;
    // The loop goes on after a missing product, so one call logs all the gaps; an absent table
    // logs all nine.
    bool complete = true;
    const auto& table = SrcFactory::t_gemStoreContainer;
    for (const auto& product : kHelpProducts) {
        const auto row = table ? table->GetBean(product.id) : nullptr;
        if (!row) {
            FLogger::LogError(product.missing);
            complete = false;
            continue;
        }
        prices.push_back(std::to_string(row->Goods_price()));
    }
    // Guards the fixed indexes below. A skipped product leaves fewer than nine prices and moves
    // the later ones forward, so the text already on the panel stays as it is.
    if (!complete) return;
    welfarelayout::SetText(helpText, LanguageTool::GetTextByKey("brul_UI_Text_Bless_Help_Text_EN", prices[0], prices[1],
                                                                prices[2], prices[3], prices[4], prices[5], prices[6],
                                                                prices[7], prices[8]));
}

// A claim of another tier can be ignored here, since drawing that tier's page checks the claim
// list anyway.
void UIBlessForm::RefreshBless(std::int32_t index) {
    if (index != pageIndex) return;
    uiblessform_detail::ScaleShow(BuyBtn, false);
    uiblessform_detail::ScaleShow(GoBtn, false);
}

// The methods listed are reached through the template by name. OnClose and RefreshBless are not
// among them, as OnCreated wires both in code.
void RegisterUIBlessFormType() {
    // The arrows, the claim button and the recharge button are bound in the form's template.
    SCREEN_TYPE(UIBlessForm)
        SCREEN_METHODS(UIBlessForm, OnPageLeft, OnPageRight, OnClickBuy, OnClickSwitched, ShowHelp);
}
