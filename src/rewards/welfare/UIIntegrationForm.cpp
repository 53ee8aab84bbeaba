/*
 * Shows the points milestones one page at a time and lets the player claim them. Enabling the page
 * loads the points total and the starting page, then UpdatePage fills in the arrows, progress and
 * reward for the row at pageIndex. InstanceCard draws the reward and ends in UpdateClaimState,
 * which also runs alone when the points refresh event arrives. Claiming either sends a request or,
 * for a reward with a choice, opens the card picker. Nearly everything hangs on pageIndex, which
 * the arrows change and PageRow checks against the table.
 */
#include "rewards/welfare/UIIntegrationForm.h"

#include <string>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "config/BattleDataEnums.h"
#include "config/DBtools.h"
#include "config/SrcFactory.h"
#include "config/dCard.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/Networker.h"
#include "net/hooks/LoadingTipHook.h"
#include "protocol/cardpack/CardPackMessages.h"
#include "rewards/RewardKinds.h"
#include "rewards/signin/UISignWeekRewardForm.h"
#include "rewards/welfare/IntegralSystem.h"
#include "rewards/welfare/UIBoonForm.h"
#include "rewards/welfare/WelfareLayout.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace uiintegrationform_detail {

using namespace rewardkinds;

// The table last warned about as empty, so one table logs once.
const void* warnedEmptyTable = nullptr;

// Without player data the points count as 0, so the page can be drawn before the data exists.
std::int32_t Points() { return Player::PlayerData ? Player::PlayerData->Points : 0; }

// A condition of 0 or less is reached by any points: a full bar, never a division by it.
float Progress(std::int32_t points, std::int32_t condition) {
    // The casts keep the fraction: 50 of 200 gives 0.25, where integer division would give 0. The
    // result is not capped, so 300 of 200 gives 1.5.
    return condition > 0 ? static_cast<float>(points) / static_cast<float>(condition) : 1.0f;
}

bool Reached(std::int32_t points, std::int32_t condition) { return points >= condition; }

// The first reward entry's kind; -1 for a row without one.
std::int32_t FirstKind(const T_integralResolve& row) {
    const auto& list = row.RewardList();
    return !list.empty() && !list.front().empty() ? list.front().front() : -1;
}

// The candidates of an entry: its elements from position 2 on.
std::vector<std::int32_t> Candidates(const std::vector<std::int32_t>& entry) {
    // An entry of kind, count, 101, 102 gives 101 and 102. The size check keeps the start of the
    // range inside the entry.
    return entry.size() > 2 ? std::vector<std::int32_t>(entry.begin() + 2, entry.end()) : std::vector<std::int32_t>();
}

}  // namespace uiintegrationform_detail

// Clearing the warning marker as well lets an empty table be reported again after a reset, even if
// it sits at the same address.
void UIIntegrationForm::ResetStatics() {
    Instance = {};
    uiintegrationform_detail::warnedEmptyTable = nullptr;
}

void UIIntegrationForm::OnCreated() {
    Instance = engine::Ref<UIIntegrationForm>(this);
    Owner()->GetTransform()->SetLocalPosition(engine::Vector3(-136, -11, 0));
    const auto& table = SrcFactory::t_integralContainer;
    // The page count is read once, at creation; a table loaded later would not change it. One row
    // makes one page.
    maxpage = table ? static_cast<std::int32_t>(table->GetList().size()) : 0;
    EventManager::Instance().RegisterEventHandle(
        UIEventDefine::UIIntegral_Refresh, Callback<>(engine::Ref<UIIntegrationForm>(this), &UIIntegrationForm::UpdateClaimState));
}

// The callback is built again here, so it must name the same event, object and method as the one
// registered in OnCreated.
void UIIntegrationForm::OnDestroyed() {
    EventManager::Instance().UnRegisterEventHandle(
        UIEventDefine::UIIntegral_Refresh, Callback<>(engine::Ref<UIIntegrationForm>(this), &UIIntegrationForm::UpdateClaimState));
}

void UIIntegrationForm::OnEnabled() {
    // This must run first because it sets the pageIndex that UpdatePage reads.
    ShowUIIntegration();
    UpdatePage();
}

void UIIntegrationForm::ShowUIIntegration() {
    welfarelayout::SetText(mPlayerCurrentPoints,
                           LanguageTool::GetTextByKey("brul_拥有积分", uiintegrationform_detail::Points()));
    // The page is chosen anew each time the form is enabled, so the place reached with the arrows
    // is not kept.
    pageIndex = Player::GetIntegralPage();
}

// Gives null for an absent table or an index outside it. The arrows move pageIndex without
// checking, so callers depend on this test before they use a row.
std::shared_ptr<T_integralResolve> UIIntegrationForm::PageRow() const {
    const auto& table = SrcFactory::t_integralContainer;
    if (!table || pageIndex < 0 || pageIndex >= static_cast<std::int32_t>(table->GetList().size())) return nullptr;
    return table->GetList()[static_cast<std::size_t>(pageIndex)];
}

void UIIntegrationForm::UpdatePage() {
    using namespace uiintegrationform_detail;
    const auto& table = SrcFactory::t_integralContainer;
    if (!table || table->GetList().empty()) {
        // Nothing to page through: the page stays as it is and nothing can be claimed.
        if (warnedEmptyTable != table.get()) {
            warnedEmptyTable = table.get();
            FLogger::LogWarning("UIIntegrationForm: t_integral has no rows, the points page shows nothing");
        }
        return;
    }
    // With 3 pages, page 0 shows just the right arrow, page 1 shows both and page 2 just the left.
    // Hiding the end arrows is what keeps a player from stepping off the table.
    welfarelayout::Show(LeftBtn, pageIndex >= 1);
    welfarelayout::Show(RightBtn, pageIndex < maxpage - 1);
    const auto row = PageRow();
    if (!row) return;
    welfarelayout::SetText(mPageCurrentPoints, LanguageTool::GetTextByKey("brul_领取条件", row->Condition()));
    if (engine::Slider* slider = progressSlider.TryGet()) slider->SetValue(Progress(Points(), row->Condition()));
    InstanceCard(row);
    welfarelayout::SetText(progressText, "<color=#f0c246>" + std::to_string(Points()) + "</color>/" +
                                             std::to_string(row->Condition()));
}

// Fills one card slot from an entry laid out as kind, count, card id. A shorter entry is logged
// and leaves the slot untouched. If the card id is unknown the old picture stays, but the count
// and the click action still change.
void UIIntegrationForm::ShowFixedCard(const std::vector<std::int32_t>& entry, const engine::Ref<engine::Image>& icon,
                                      const engine::Ref<engine::Text>& count, const engine::Ref<engine::Button>& button) {
    if (entry.size() < 3) {
        FLogger::LogWarning("UIIntegrationForm: a card reward entry without its card id");
        return;
    }
    const std::int32_t cardId = entry[2];
    const auto card = DBtools::GetCardMod(cardId);
    if (engine::Image* image = icon.TryGet(); image != nullptr && card) {
        image->SetSprite(CustomResources::GetSpriteByName(card->SpriteName()));
        // Comes after SetSprite because the native size is that of the sprite now set.
        image->SetNativeSize();
    }
    welfarelayout::SetText(count, std::to_string(entry[1]));
    if (engine::Button* b = button.TryGet()) {
        // Each display replaces the action, so a click opens only the card shown now.
        b->onClick.RemoveAllListeners();
        engine::Ref<UIIntegrationForm> self(this);
        // The card id is copied into the action and the page is held by reference, so a click
        // still knows its card and does nothing once the page or the lobby is gone.
        Callback<> open([self, cardId] {
            UIIntegrationForm* page = self.TryGet();
            LobbyView* lobby = LobbyView::Current();
            if (page != nullptr && lobby != nullptr) lobby->ShowCardDetail(cardId, page->Owner()->GetTransform()->Position());
        });
        b->onClick.AddListener(open.Target(), [open] { open.Invoke(); }).Release();
    }
}

void UIIntegrationForm::InstanceCard(const std::shared_ptr<T_integralResolve>& integral) {
    using namespace uiintegrationform_detail;
    if (!integral) return;
    if (GameCenter::gameMainSystem) GameCenter::gameMainSystem->PreCardPage = PreCardDetailPage::None;
    welfarelayout::SetText(rewardText, LanguageTool::GetTextByKey("brul_" + integral->Txt()));
    const auto& list = integral->RewardList();
    if (list.empty() || list.front().empty()) {
        FLogger::LogWarning("UIIntegrationForm: t_integral row " + std::to_string(integral->Id()) + " has no reward");
        // The claim buttons are refreshed even for a row without a reward; otherwise they would
        // still show the state of the page viewed before.
        UpdateClaimState();
        return;
    }
    const auto& first = list.front();
    // A missing card id costs only the background's rarity look. The rest of the page is still
    // drawn.
    if (first.size() < 3) {
        FLogger::LogWarning("UIIntegrationForm: t_integral row " + std::to_string(integral->Id()) +
                            " names no card in its first reward");
    } else if (const auto card = DBtools::GetCardMod(first[2])) {
        welfarelayout::RarityLook(rewardBG, card->Rarity, lanka, zika, chengka, 1.2f);
    }
    const std::int32_t kind = first.front();
    if (kind == kCard) {
        ShowFixedCard(first, oneCardIcon, oneText, oneBtn);
        // The second slot is used when the second entry is a card too; entries after that are not
        // drawn. Without one, the slot is hidden so that a card from another page does not linger.
        const bool two = list.size() >= 2 && !list[1].empty() && list[1].front() == kCard;
        if (two) ShowFixedCard(list[1], twoCardIcon, twoText, twoBtn);
        welfarelayout::Show(oneCardObg, true);
        welfarelayout::Show(twoCardObg, two);
        welfarelayout::Show(singleCardLis, true);
        welfarelayout::Show(cardReward, false);
    } else if (kind == kFixChooseCard || kind == kRandomCardInRange) {
        // Stored for ShowCardList, which passes it to the picker. It is 1.0 or more once the
        // points meet the condition: 200 of 200 counts, 199 of 200 does not.
        isReach = Progress(Points(), integral->Condition()) >= 1.0f;
        welfarelayout::Show(singleCardLis, false);
        welfarelayout::Show(cardReward, true);
    }
    UpdateClaimState();
}

// Shows exactly one of three objects. With a condition of 100, 50 points show receiveBtn; 100
// points show ClaimButton until the row's id is among the claimed rewards, and Claimed from then
// on.
void UIIntegrationForm::UpdateClaimState() {
    using namespace uiintegrationform_detail;
    const auto row = PageRow();
    if (!row) return;
    const bool reached = Reached(Points(), row->Condition());
    IntegralSystem* claims = nullptr;
    // If the system is absent or of another type the cast gives null, and the row counts as
    // unclaimed.
    if (GameCenter::integralSystem) claims = dynamic_cast<IntegralSystem*>(GameCenter::integralSystem.get());
    const bool claimed = claims != nullptr && claims->IntegralRewards().ContainsKey(row->Id());
    // Being claimed implies that claims is not null and that the key exists, so the lookup reads a
    // stored entry.
    if (reached && claimed) UpdateToogle(claims->IntegralRewards()[row->Id()]);
    welfarelayout::Show(Claimed, reached && claimed);
    welfarelayout::Show(ClaimButton, reached && !claimed);
    welfarelayout::Show(receiveBtn, !reached);
}

// Does no range check of its own: UpdatePage hides the arrow on the last page, and PageRow returns
// null for an index past the end.
void UIIntegrationForm::SlideRight() {
    ++pageIndex;
    UpdatePage();
}

void UIIntegrationForm::SlideLeft() {
    --pageIndex;
    UpdatePage();
}

void UIIntegrationForm::ClaimPoints() {
    using namespace uiintegrationform_detail;
    const auto& table = SrcFactory::t_integralContainer;
    // This looks the row up by id, while PageRow uses the position in the list. The two agree as
    // long as ids run from 1 in list order, so page 0 is row 1.
    const auto row = table ? table->GetBean(pageIndex + 1) : nullptr;
    if (!row) {
        // No milestone on this page (an empty table): nothing the server could grant.
        FLogger::LogWarning("UIIntegrationForm: no t_integral row " + std::to_string(pageIndex + 1) + " to claim");
        return;
    }
    // The player has to pick a card first, so this path opens the picker and sends no request from
    // here.
    if (FirstKind(*row) == kFixChooseCard) {
        ShowCardList();
        return;
    }
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->BeginLoading(3);
    ReqCardPointRewardMessage request;
    request.RewardId(pageIndex + 1);
    request.SelectIndex(ToggleIndex);
    Networker::Instance().SendMessage(request, ReqCardPointRewardMessage::ID);
}

void UIIntegrationForm::ShowCardList() {
    using namespace uiintegrationform_detail;
    const auto row = PageRow();
    if (!row || row->RewardList().empty()) return;
    engine::SceneObject* form = UITool::CreateObject(CustomResources::GetTemplateByName(kPickerTemplate));
    // A template that cannot be created and one without the picker component end in the same
    // warning below.
    UISignWeekRewardForm* picker = form != nullptr ? form->GetComponent<UISignWeekRewardForm>() : nullptr;
    if (picker == nullptr) {
        FLogger::LogWarning("UIIntegrationForm: the card picker template is missing");
        return;
    }
    cardList = Candidates(row->RewardList().front());
    const bool random = FirstKind(*row) == kRandomCardInRange;
    // The picker gets pageIndex + 1, the same reward id that ClaimPoints sends. The random flag
    // selects the prompt and is also passed on.
    picker->ShowPointCard(cardList, pageIndex + 1, isReach, random ? "brul_随机传说卡提示" : "brul_奖励可在下列卡牌中选择",
                          random);
}

void UIIntegrationForm::GetPoints() {
    LobbyView* lobby = LobbyView::Current();
    engine::SceneObject* canvas = lobby != nullptr ? lobby->GameMainCanvasObj.TryGet() : nullptr;
    // Being active in the hierarchy means that the canvas and all its parents are on, so the lobby
    // is really the screen in use.
    if (canvas != nullptr && canvas->ActiveInHierarchy()) {
        // From the lobby: to the card shop, and the welfare hub closes as its own close does.
        lobby->EnterShop();
        if (::UIBoonForm* hub = lobby->UIBoonForm.TryGet()) hub->Hide();
        return;
    }
    // Elsewhere only the hub's root goes, the page's ancestor three levels up.
    engine::Transform* hub = Owner()->GetTransform();
    // The walk stops early if there are fewer than three ancestors, and then nothing is hidden.
    // Adding or removing a level between the hub's root and this page means changing the count.
    for (int i = 0; i < 3 && hub != nullptr; ++i) hub = hub->Parent();
    if (hub != nullptr) hub->Owner()->SetActive(false);
}

void RegisterUIIntegrationFormType() {
    // The arrows, the claim button and the earn-points button are bound in the page's template.
    SCREEN_TYPE(UIIntegrationForm)
        SCREEN_METHODS(UIIntegrationForm, SlideLeft, SlideRight, ClaimPoints, GetPoints);
}
