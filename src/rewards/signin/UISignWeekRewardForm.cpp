/*
 * Fills a reward card pop-up in one of four modes and, in two of them, turns a tapped card into a
 * claim request. Each Show method calls Open, sets the title, lists its items and ends with
 * Opened. In the choice modes the item events reach Pick, which stores the cell in blessItem and
 * enables that mode's confirm; the confirm sends the claim and calls Close. IsReach and
 * isPointReach keep the two modes apart, as both the pick and the confirm test their own mode's
 * flag.
 */
#include "rewards/signin/UISignWeekRewardForm.h"

#include <algorithm>
#include <string>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "config/SrcFactory.h"
#include "engine/math/Vector2.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/EventListen.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/Networker.h"
#include "net/hooks/LoadingTipHook.h"
#include "protocol/cardpack/CardPackMessages.h"
#include "protocol/sumactive/SumActiveMessages.h"
#include "rewards/RewardKinds.h"
#include "rewards/RewardsServices.h"
#include "rewards/signin/SignRound.h"
#include "rewards/welfare/IntegralSystem.h"
#include "rewards/welfare/UIBlessCardItem.h"
#include "rewards/welfare/WelfareLayout.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/hooks/CardUiHooks.h"
#include "ui/lang/LanguageTool.h"
#include "ui/framework/UIManagementOf.h"
#include "ui/tool/UITool.h"

namespace uisignweekrewardform_detail {

using rewardkinds::kRandomCardInRange;
constexpr float kItemScale = 0.85f;

// Hides through a zero scale and leaves the object's active flag alone, so showing it again takes
// only a scale of one.
void ShowByScale(const engine::Ref<engine::Image>& image, bool shown) {
    const float s = shown ? 1.0f : 0.0f;
    welfarelayout::Scale(image, engine::Vector3(s, s, s));
}

void Send(const Message& request, std::int32_t id) {
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->BeginLoading(3);
    Networker::Instance().SendMessage(request, id);
}

// The picker's handlers, registered as it is made and unregistered as it goes.
void Listen(UISignWeekRewardForm* form, bool on) {
    // Registering and unregistering run through the same list of event and method pairs, so what
    // OnCreated adds is what OnDestroyed removes. A new event belongs in this list.
    const engine::Ref<UISignWeekRewardForm> self(form);
    ListenEvents(on, [&self](const auto& handle) {
        handle(UIEventDefine::UIRefreshBlessCard, Callback<engine::SceneObject*>(self, &UISignWeekRewardForm::OnClickCardItem));
        handle(UIEventDefine::UIRefreshPointCard, Callback<engine::SceneObject*>(self, &UISignWeekRewardForm::OnClickPointItem));
    });
}

}  // namespace uisignweekrewardform_detail

void UISignWeekRewardForm::OnCreated() {
    uiment = UIManagementOf(Owner());
    uisignweekrewardform_detail::Listen(this, true);
}

void UISignWeekRewardForm::OnDestroyed() { uisignweekrewardform_detail::Listen(this, false); }

// Makes Close the current form's close callback, which is how the back key reaches this pop-up.
void UISignWeekRewardForm::Open() {
    UITool::RegisterCurrentForm(Callback<>(engine::Ref<UISignWeekRewardForm>(this), &UISignWeekRewardForm::Close));
}

void UISignWeekRewardForm::Opened() {
    if (UIManagement* m = uiment.TryGet()) {
        m->SetOpenAction(Callback<>(engine::Ref<UISignWeekRewardForm>(this), &UISignWeekRewardForm::Close));
    }
}

engine::SceneObject* UISignWeekRewardForm::AddItem(const char* templateName) {
    // The template is looked up once and kept, whatever name a later call passes, so one form must
    // list one kind of item. A failed lookup leaves the cache empty and the next call tries again.
    if (!itemTemplate_) itemTemplate_ = CustomResources::GetTemplateByName(templateName);
    engine::SceneObject* group = GroupTran.TryGet();
    engine::SceneObject* item = UITool::CreateObject(itemTemplate_, group != nullptr ? group->GetTransform() : nullptr);
    if (item == nullptr) {
        FLogger::LogWarning(std::string("UISignWeekRewardForm: the item template ") + templateName + " is missing");
        return nullptr;
    }
    item->GetTransform()->SetLocalScale(engine::Vector3(uisignweekrewardform_detail::kItemScale,
                                                        uisignweekrewardform_detail::kItemScale,
                                                        uisignweekrewardform_detail::kItemScale));
    items.emplace_back(item);
    return item;
}

void UISignWeekRewardForm::AddPreview(std::int32_t cardId) {
    engine::SceneObject* item = AddItem(kPreviewItemTemplate);
    if (item != nullptr) HookSlot<CardUiHooks>::Current().RefreshCardView(item, cardId, 0);
}

void UISignWeekRewardForm::AddChoices(const std::vector<std::int32_t>& cards, std::int32_t page) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        engine::SceneObject* item = AddItem(UIBlessCardItem::kTemplate);
        // The cell is told its position in cards, not in items, so an item that could not be made
        // does not shift the index a later claim sends.
        UIBlessCardItem* cell = item != nullptr ? item->GetComponent<UIBlessCardItem>() : nullptr;
        if (cell != nullptr) cell->ShowCard(cards[i], static_cast<std::int32_t>(i), page, scrollView.TryGet());
    }
}

void UISignWeekRewardForm::ShowReward(std::int32_t day) {
    Open();
    // Each day has its own title key: the day goes into the key before the lookup.
    welfarelayout::SetText(title, LanguageTool::GetTextByKey("brul_签到" + std::to_string(day) + "次提示"));
    // The day's cards come from the round the sign-in page drew the day from.
    const auto round = signround::CurrentRow();
    // The conditional yields a temporary list, which the const reference keeps alive to the end of
    // the method. With no current round it is empty, so every day falls outside it.
    const auto& entries = round ? round->RewardList() : IntLists{};
    if (day < 1 || day > static_cast<std::int32_t>(entries.size())) {
        FLogger::LogWarning("UISignWeekRewardForm: the sign-in round has no reward for day " + std::to_string(day));
    } else {
        const auto& entry = entries[static_cast<std::size_t>(day - 1)];
        if (entry.size() < 3) FLogger::LogWarning("UISignWeekRewardForm: sign-in day " + std::to_string(day) + " names no card");
        // The first two numbers of an entry are not cards, so listing starts at index 2: {26, 1,
        // 11, 12} previews 11 and 12, while {2, 1} previews nothing and logs the warning above.
        for (std::size_t i = 2; i < entry.size(); ++i) AddPreview(entry[i]);
    }
    Opened();
}

void UISignWeekRewardForm::ShowNewPlayerCard(const std::shared_ptr<T_gemStoreResolve>& row) {
    Open();
    welfarelayout::SetText(title, LanguageTool::GetTextByKey("brul_随机史诗奖励描述"));
    if (row) {
        for (const auto& entry : row->RewardList()) {
            // The empty test must come before front(), which is undefined on an empty vector.
            // Candidates of several matching entries join one list in row order.
            if (entry.empty() || entry.front() != uisignweekrewardform_detail::kRandomCardInRange) continue;
            for (std::size_t i = 2; i < entry.size(); ++i) AddPreview(entry[i]);
        }
    }
    Opened();
}

bool UISignWeekRewardForm::BlessClaimed() const {
    const auto claimed = AppHook<RewardsServices>::Current().RewardIDs();
    return std::find(claimed.begin(), claimed.end(), blessID) != claimed.end();
}

bool UISignWeekRewardForm::PointClaimed() const {
    // With no integral system, or one of another type, the reward counts as unclaimed and the
    // reached flag alone decides.
    auto* claims = GameCenter::integralSystem ? dynamic_cast<IntegralSystem*>(GameCenter::integralSystem.get()) : nullptr;
    return claims != nullptr && claims->IntegralRewards().ContainsKey(pointID);
}

void UISignWeekRewardForm::ShowBlessCard(const std::vector<std::int32_t>& cards, std::int32_t tier, bool reached) {
    using namespace uisignweekrewardform_detail;
    Open();
    blessID = tier;
    IsReach = reached;
    welfarelayout::SetText(title, LanguageTool::GetTextByKey("brul_奖励可在下列卡牌中选择"));
    const bool claimed = reached && BlessClaimed();
    // Only a reached, unclaimed tier shows its confirm, and the button stays inert until Pick
    // enables it.
    const bool canPick = reached && !claimed;
    ShowByScale(DetermineBtn, canPick);
    if (canPick) welfarelayout::SetInert(DetermineBtn, true);
    AddChoices(cards, tier);
    Opened();
}

void UISignWeekRewardForm::ShowPointCard(const std::vector<std::int32_t>& cards, std::int32_t rewardId, bool reached,
                                         const std::string& titleKey, bool random) {
    using namespace uisignweekrewardform_detail;
    Open();
    pointID = rewardId;
    isPointReach = reached;
    welfarelayout::SetText(title, LanguageTool::GetTextByKey(titleKey));
    // Works from the reached argument, while later clicks look at isPointReach. A random reward
    // therefore has to be ruled out twice, here for the button and below for the picks.
    const bool canPick = reached && !PointClaimed() && !random;
    // A random reward is only a preview: the server picks the card.
    if (random) isPointReach = false;
    ShowByScale(okBtn, canPick);
    if (canPick) welfarelayout::SetInert(okBtn, true);
    AddChoices(cards, rewardId);
    Opened();
}

// The mark is a single object that moves under the picked item, so an earlier pick loses it
// without any clean-up. An item without a card cell changes nothing.
void UISignWeekRewardForm::Pick(engine::SceneObject* item, const engine::Ref<engine::Image>& confirm) {
    UIBlessCardItem* cell = item != nullptr ? item->GetComponent<UIBlessCardItem>() : nullptr;
    if (cell == nullptr) return;
    welfarelayout::Show(checkBox, true);
    welfarelayout::SetInert(confirm, false);
    blessItem = cell;
    if (engine::SceneObject* mark = checkBox.TryGet()) {
        engine::Transform* t = mark->GetTransform();
        t->SetParent(item->GetTransform(), false);
        if (auto* rect = dynamic_cast<engine::UiRect*>(t)) rect->SetAnchoredPosition(engine::Vector2(77, -111));
        // Read back after the anchored position is set, so x and y keep that placement and only
        // the depth is cleared. At local scale 1 the mark follows the item's own 0.85.
        const engine::Vector3 local = t->LocalPosition();
        t->SetLocalPosition(engine::Vector3(local.x, local.y, 0));
        t->SetLocalScale(engine::Vector3(1, 1, 1));
    }
}

void UISignWeekRewardForm::OnClickCardItem(engine::SceneObject* item) {
    // Claim state is asked for again at each click, since the tier may have been claimed after the
    // form opened.
    if (!IsReach || BlessClaimed()) return;
    Pick(item, DetermineBtn);
}

void UISignWeekRewardForm::OnClickPointItem(engine::SceneObject* item) {
    if (!isPointReach || PointClaimed()) return;
    Pick(item, okBtn);
}

// Each confirm acts only in its own mode, so a pick of one mode is never claimed through the other.
void UISignWeekRewardForm::OnClickOk() {
    UIBlessCardItem* picked = blessItem.TryGet();
    if (picked == nullptr || !IsReach || BlessClaimed()) return;
    ReqSumActiveRewardMessage request;
    request.Index(blessID);
    // Sends the position in the list, not the card id: for tier 4 with the third card picked,
    // Index is 4 and CardIndex is {2}.
    request.CardIndex({picked->CardIndex});
    uisignweekrewardform_detail::Send(request, ReqSumActiveRewardMessage::ID);
    Close();
}

void UISignWeekRewardForm::OnClickPointOK() {
    UIBlessCardItem* picked = blessItem.TryGet();
    if (picked == nullptr || !isPointReach || PointClaimed()) return;
    ReqCardPointRewardMessage request;
    request.RewardId(pointID);
    request.SelectIndex(picked->CardIndex);
    uisignweekrewardform_detail::Send(request, ReqCardPointRewardMessage::ID);
    Close();
}

// The confirms, the close button and the back key all end here. Destroying the object leads to
// OnDestroyed, which takes the event handlers off.
void UISignWeekRewardForm::Close() { engine::SceneObject::Destroy(Owner()); }

void RegisterUISignWeekRewardFormType() {
    // The two confirm buttons and the close button are bound in the form's template.
    SCREEN_TYPE(UISignWeekRewardForm)
        SCREEN_METHODS(UISignWeekRewardForm, OnClickOk, OnClickPointOK, Close);
}
