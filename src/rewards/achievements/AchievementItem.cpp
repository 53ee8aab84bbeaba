/*
 * Fills one row of the achievement list from a task's table row and the player's record, and acts
 * on presses of its buttons. Refresh() works out the current tier and sets `isGetReward`, which
 * decides later whether AchievementBtnOnClick() asks the server for the reward or leaves through
 * GoTo(). A claim changes nothing in the row itself; it moves on when Refresh() runs again with a
 * newer record. ActiveReward at the end is separate: a popup that steps through a list of rewards,
 * one per call.
 */
#include "rewards/achievements/AchievementItem.h"

#include <algorithm>
#include <array>

#include "app/hooks/AppHook.h"
#include "app/hooks/PveHooks.h"
#include "app/hooks/PvpHooks.h"
#include "app/hooks/ShopHooks.h"
#include "app/lobby/LobbyView.h"
#include "app/lobby/NewWorldMap.h"
#include "app/player/Player.h"
#include "config/DBtools.h"
#include "config/GameDatas.h"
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
#include "foundation/Callback.h"
#include "foundation/FLogger.h"
#include "net/Networker.h"
#include "net/hooks/MessageBoxHook.h"
#include "protocol/task/TaskMessages.h"
#include "rewards/achievements/AchievementControl.h"
#include "rewards/achievements/RomanNumerals.h"
#include "rewards/tasks/SkipInterface.h"
#include "rewards/tasks/TaskEnums.h"
#include "rewards/welfare/WelfareLayout.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tips/MessageTipControl.h"
#include "ui/tool/UITool.h"

namespace achievementitem_detail {

// Ties a task to the race picture and the campaign its tier unlocks. RaceUnlockOf() takes the
// first match, so a task id may stand here once.
constexpr std::array<AchievementItem::RaceUnlock, 7> kRaceUnlocks{{
    {101, 1, 2}, {102, 4, 3}, {103, 6, 4}, {104, 5, 7}, {105, 2, 5}, {106, 3, 6}, {107, 0, 8},
}};
constexpr std::int32_t kCombatPowerTask = 15;
constexpr float kIconScale = 0.8f;

using welfarelayout::SetText;
using welfarelayout::Show;

// Native size follows the sprite, so this runs again after a sprite change. A scale of 0 means
// "leave the scale as it is", not "shrink to nothing".
void SetIcon(engine::Image* image, float scale) {
    if (image == nullptr) return;
    image->SetNativeSize();
    if (scale > 0) image->GetTransform()->SetLocalScale({scale, scale, 1});
}

// `tier` counts from 1. Task 21 at tier 2 with target 10 looks up "brul_task21" and fills {0} with
// the numeral for 2 and {1} with 10.
std::string Description(std::int32_t id, std::int32_t tier, std::int32_t target) {
    const std::string key = "brul_task" + std::to_string(id);
    return LanguageTool::GetTextByKey(key, RomanNumeral(tier), target);
}

// A notice without consequences: both callbacks are empty. Without a message box hook the text
// goes to the log instead.
void OkBox(const std::string& text, bool warning) {
    auto boxes = Hook<MessageBoxHook>::Get();
    if (!boxes) {
        FLogger::LogWarning("no message box for " + text);
        return;
    }
    boxes->ShowMessage("brul_提示", text, warning, 1, Callback<>([] {}), Callback<>([] {}), "", "");
}

}  // namespace achievementitem_detail

// The pointer leads into a constant table and stays valid; null means the task unlocks no race
// campaign.
const AchievementItem::RaceUnlock* AchievementItem::RaceUnlockOf(std::int32_t task) {
    for (const RaceUnlock& r : achievementitem_detail::kRaceUnlocks) {
        if (r.task == task) return &r;
    }
    return nullptr;
}

// Loads both button pictures up front for Refresh() to choose from. The listener is added without
// removing an earlier one, so this must run once per row.
void AchievementItem::OnCreated() {
    mBlueSprite = CustomResources::GetSpriteByName(kBlueSprite);
    mGreenSprite = CustomResources::GetSpriteByName(kGreenSprite);
    const engine::Ref<AchievementItem> self(this);
    if (engine::Button* b = taskBtn.TryGet()) b->onClick.AddListener(Callback<>(self, &AchievementItem::AchievementBtnOnClick)).Release();
}

// Looks at the second reward type and no other: {0, kUnlockCampaign} counts, {kUnlockCampaign}
// alone does not.
bool AchievementItem::HasCampaign(const std::vector<std::int32_t>& types) {
    return types.size() >= 2 && types[1] == kUnlockCampaign;
}

// Rows are reused, so each path that shows one has to set or undo whatever an earlier task may
// have left. If either argument is null, the row keeps its old content.
void AchievementItem::Refresh(std::shared_ptr<T_taskBean> task, std::shared_ptr<TaskInfo> taskInfo) {
    using namespace achievementitem_detail;
    if (!task || !taskInfo) return;
    _mAchievementInfo = task;
    _taskInfo = taskInfo;
    TaskIndex = task->Index();
    const auto& targets = task->TaskTimesList();
    const auto& rewardIds = task->TaskRewardList();
    const std::int32_t tiers = static_cast<std::int32_t>(targets.size());
    const std::int32_t claimed = taskInfo->Reward();
    // `claimed` is also the zero-based place of the tier in progress. With 2 tiers, claimed 1
    // works on the second and claimed 2 is finished; a count above the number of tiers is finished
    // too.
    const bool finished = claimed > tiers - 1;

    // The tier's reward: the tier in progress, or the last once every tier is claimed.
    std::vector<std::int32_t> types;
    std::vector<std::int32_t> counts;
    std::vector<std::int32_t> cards;
    if (!rewardIds.empty()) {
        // The reward list may be shorter than the target list, and its last entry then serves the
        // remaining tiers: with 4 targets, 1 reward and claimed 2 the index is min(2, 0) = 0.
        const std::size_t at = finished || claimed < 0 ? rewardIds.size() - 1
                                                       : std::min(static_cast<std::size_t>(claimed), rewardIds.size() - 1);
        const auto& table = SrcFactory::t_taskrewardContainer;
        if (const auto reward = table ? table->GetBean(rewardIds[at]) : nullptr) {
            for (const auto& entry : reward->TaskRewardLists()) {
                // An entry needs at least a type and a count.
                if (entry.size() < 2) continue;
                types.push_back(entry[0]);
                counts.push_back(entry[1]);
                if (entry.size() > 2) cards.push_back(entry[2]);
            }
        }
    }
    // A row without targets has nothing to show.
    if (targets.empty()) {
        FLogger::LogWarning("AchievementItem: task " + std::to_string(task->Id()) + " has no tier");
        Owner()->SetActive(false);
        return;
    }
    // Calling back() is valid here because a row without targets has already returned above.
    const std::int32_t target = finished || claimed < 0 ? targets.back() : targets[static_cast<std::size_t>(claimed)];
    engine::Button* button = taskBtn.TryGet();
    engine::Slider* slider = taskSlider.TryGet();
    if (finished) {
        if (engine::Image* image = buttonImage.TryGet()) image->SetEnabled(false);
        // A finished row has isGetReward false, so a press would navigate; switching the button
        // off prevents that.
        if (button != nullptr) button->interactable = false;
        Show(FinishText, true);
        Show(GoText, false);
        Show(GetText, false);
        isGetReward = false;
        _isFinish = true;
        const std::string desc = Description(task->Id(), tiers, targets.back());
        SetText(taskDesc, desc);
        SetText(taskDescUnLock, desc);
        if (slider != nullptr) slider->SetValue(1);
        SetText(progressText, std::to_string(target) + "/" + std::to_string(target));
    } else {
        _isFinish = false;
        CurrentProgress = static_cast<float>(taskInfo->Rate());
        if (engine::Image* image = buttonImage.TryGet()) image->SetEnabled(true);
        if (button != nullptr) button->interactable = true;
        const std::int32_t rate = taskInfo->Rate();
        if (slider != nullptr) {
            // Progress beyond the target fills the bar, and a target of 0 or less does the same
            // without a division. 6 of 10 gives 0.6.
            slider->SetValue(rate > target || target <= 0 ? 1.0f : static_cast<float>(rate) / static_cast<float>(target));
        }
        // The shown number is capped at the target, so progress 9 against 3 reads "3/3".
        SetText(progressText, std::to_string(std::min(target, rate)) + "/" + std::to_string(target));
        const std::string desc = Description(task->Id(), claimed + 1, target);
        SetText(taskDesc, desc);
        SetText(taskDescUnLock, desc);
        // Set on each pass because AchievementBtnOnClick() reads it later. Reaching the target
        // exactly is enough.
        isGetReward = rate >= target;
        if (engine::Image* image = buttonImage.TryGet()) image->SetSprite(isGetReward ? mGreenSprite : mBlueSprite);
        Show(GetText, isGetReward);
        Show(GoText, !isGetReward);
        Show(FinishText, false);
    }
    // The number and icon stand for the first reward entry; further entries influence the layout
    // through HasCampaign().
    SetText(rewardNumText, counts.empty() ? std::string("x0") : "x" + std::to_string(counts.front()));

    // -1 stands for "no reward": the icon keeps its sprite and its button is disabled below.
    const std::int32_t first = types.empty() ? -1 : types.front();
    engine::Image* icon = Icon.TryGet();
    if (icon != nullptr && first >= 0) {
        if (first == static_cast<std::int32_t>(RewardType::Card) && !cards.empty()) {
            // A reward that names its card shows that card's rarity. If the card is not in the
            // table, the general card icon is used.
            const auto card = DBtools::GetCardMod(cards.front());
            icon->SetSprite(card ? UITool::GetCardRarityIcon(card->Rarity) : UITool::GetRewardIcon(RewardType::Card));
        } else {
            icon->SetSprite(UITool::GetRewardIcon(static_cast<RewardType>(first)));
        }
    }
    // A card reward's icon tells what kind of card it is.
    if (engine::Button* iconButton = IconBtn.TryGet()) {
        // The row is refreshed many times, and without this one press would open a box for each
        // earlier refresh, with outdated rarities among them.
        iconButton->onClick.RemoveAllListeners();
        const bool cardReward = first == 7 || first == 6 || first == 5 || first == 2;
        iconButton->SetEnabled(cardReward);
        if (cardReward) {
            // The type gives the rarity first (7 is 3, 6 is 2, 5 is 1, 2 is 0), and a named card
            // that exists in the table overrides it.
            std::int32_t rarity = first == 7 ? 3 : first == 6 ? 2 : first == 5 ? 1 : 0;
            if (!cards.empty()) {
                if (const auto card = DBtools::GetCardMod(cards.front())) rarity = static_cast<std::int32_t>(card->Rarity);
            }
            // The listener keeps a Ref, not `this`, and checks it at the press, so it does nothing
            // once the row is gone. The rarity is copied in and belongs to this refresh.
            const engine::Ref<AchievementItem> self(this);
            iconButton->onClick.AddListener(Callback<>([self, rarity] {
                if (AchievementItem* row = self.TryGet()) row->ShowCardType(rarity);
            })).Release();
        }
    }
    SetIcon(icon, kIconScale);
    Owner()->SetActive(true);

    // The plain layout comes first for all rows, which clears the unlock look of an earlier task.
    // Finished rows and those of other categories stop here; the code below then changes just the
    // special ones.
    PlainLayout();
    if (task->TaskType() != static_cast<std::int32_t>(TaskType::RoadToGrowth) || _isFinish) return;
    const auto data = GameDatas::clientGameData;
    if (task->Id() == kCombatPowerTask && data) {
        // Two of the task's targets have a picture of their own, matched by value against the game
        // data. Its other tiers keep the plain layout.
        if (target == data->TreasuryRequiredCombatPower) {
            UnlockLayout("UI/jinku");
        } else if (target == data->StarSeaUnlockCombatPower) {
            UnlockLayout("UI/xh");
        }
        return;
    }
    // Both conditions are needed: the task must be in the table, and the current tier's second
    // reward must be a campaign. Other tiers of the same task stay plain.
    if (const RaceUnlock* race = RaceUnlockOf(task->Id()); race != nullptr && HasCampaign(types)) {
        ShowUnlockCampaign("UI/Common/btn_race_img" + std::to_string(race->race) + "_L");
        // The campaign the tier unlocks is known before the server's campaign list names it.
        if (Player::SaveData) {
            auto campaign = std::make_shared<PlayerCampaignRecord>();
            campaign->CampaignId = race->campaign;
            Player::SaveData->CampaignRecords.push_back(std::move(campaign));
        }
        if (LobbyView* lobby = LobbyView::Current()) {
            AppHook<PveHooks>::Current().WorldMapRefresh(lobby->m_worldMap.TryGet());
        }
    }
}

// Passing scale 0 keeps the kIconScale that Refresh() set just before. IconBtn is not touched, so
// the card hint stays as Refresh() left it.
void AchievementItem::PlainLayout() {
    using namespace achievementitem_detail;
    if (engine::SceneObject* unlock = UnlockIcon.TryGet()) unlock->SetActive(false);
    Show(taskDesc, true);
    Show(taskDescUnLock, false);
    SetIcon(Icon.TryGet(), 0);
    uiparts::Enable(rewardNumText, true);
}

// Swaps the two description labels. Refresh() has written the same text to both, so this changes
// which one is seen and not what it says.
void AchievementItem::UnlockLayout(const std::string& picture) {
    using namespace achievementitem_detail;
    if (engine::SceneObject* unlock = UnlockIcon.TryGet()) unlock->SetActive(false);
    SetIcon(Icon.TryGet(), kIconScale);
    uiparts::Enable(rewardNumText, true);
    if (engine::Image* image = UnlockImage.TryGet()) image->SetSprite(CustomResources::GetSpriteByName(picture));
    Show(taskDesc, false);
    Show(taskDescUnLock, true);
}

// Like UnlockLayout(), but it also disables the icon button. It must therefore run after the part
// of Refresh() that may enable it, and the next Refresh() decides on the button anew.
void AchievementItem::ShowUnlockCampaign(const std::string& name) {
    using namespace achievementitem_detail;
    SetIcon(Icon.TryGet(), 0);
    uiparts::Enable(rewardNumText, true);
    if (engine::SceneObject* unlock = UnlockIcon.TryGet()) unlock->SetActive(false);
    if (engine::Image* image = UnlockImage.TryGet()) image->SetSprite(CustomResources::GetSpriteByName(name));
    if (engine::Button* b = IconBtn.TryGet()) b->SetEnabled(false);
    Show(taskDesc, false);
    Show(taskDescUnLock, true);
}

// Before the first Refresh() there is no task and a press does nothing. A row that can be claimed
// sends its id and stays on the screen; any other closes the screen, brings the lobby's main UI
// back and goes to the task's target, in that order.
void AchievementItem::AchievementBtnOnClick() {
    if (!_mAchievementInfo) return;
    if (isGetReward) {
        ReqTaskRewardMessage request;
        request.TaskId(_mAchievementInfo->Id());
        // The row is left as it is: `isGetReward` stays true until Refresh() runs with a record
        // that counts the tier as claimed.
        Networker::Instance().SendMessage(request, ReqTaskRewardMessage::ID);
        if (MessageTipControl* tips = MessageTipControl::Instance.TryGet()) tips->BeginLoading(3);
        return;
    }
    if (AchievementControl* screen = AchievementControl::Instance.TryGet()) achievementitem_detail::Show(screen->AchievementCanvas, false);
    HideAchievement();
    GoTo(_mAchievementInfo->SkipInterface());
}

// Opens the screen where the task can be worked on. Numbers not handled here do nothing, and the
// lobby may be null, in which case the cases that need it are passed over.
void AchievementItem::GoTo(std::int32_t skip) {
    LobbyView* lobby = LobbyView::Current();
    // Lobby pages come first; a number taken there never reaches the switch.
    if (skipinterface::EnterLobbyPage(lobby, skip)) return;
    PveHooks& pve = AppHook<PveHooks>::Current();
    // Read before the switch, since the calls in its cases may change what is showing.
    const bool campaignShowing = pve.ScenePveExists() && pve.IsCanvasPveActive();
    switch (skip) {
        case 1:
            if (lobby != nullptr) lobby->EnterPvp();
            if (campaignShowing && lobby != nullptr) lobby->ShowWorldMapUI(false);
            break;
        case 2:
            if (campaignShowing && lobby != nullptr) lobby->ShowWorldMapUI(false);
            AppHook<PvpHooks>::Current().ShowTournamentList();
            break;
        case 4:
            if (lobby != nullptr) lobby->EnterDiamondShop();
            break;
        case 5:
        case 6: {
            ShopHooks& shop = AppHook<ShopHooks>::Current();
            if (shop.ShopExists()) shop.Show(skip == 5 ? ShopHooks::DustShop : ShopHooks::MysteriousShop);
            break;
        }
        case 9:
            if (lobby != nullptr) lobby->EnterPVE();
            pve.ShowWarMap(1, 1);
            break;
        default:
            // A campaign number is turned into a map first, and a locked map gives a warning
            // instead of opening. In the tests 10 leads to map 8.
            if (skip >= 10 && skip <= 16) {
                const std::int32_t map = skipinterface::CampaignMapOf(skip);
                if (Player::isUnLockMap(map)) {
                    pve.ShowWarMap(map, 1);
                } else {
                    achievementitem_detail::OkBox("brul_抱歉该战役未解锁", true);
                }
            }
            break;
    }
}

// Passes the number of claimed tiers along with the task; without a screen or before the first
// Refresh() it does nothing.
void AchievementItem::ShowInfo() {
    AchievementControl* screen = AchievementControl::Instance.TryGet();
    if (screen != nullptr && _mAchievementInfo && _taskInfo) screen->ShowInfo(_mAchievementInfo, _taskInfo->Reward());
}

// 2 and 3 have texts of their own. Rarities 0 and 1 share the last one, so a common card gives the
// same hint as a rare one.
void AchievementItem::ShowCardType(std::int32_t rarity) {
    const char* key = rarity == 2 ? "brul_随机史诗卡奖励提示" : rarity == 3 ? "brul_随机传说卡奖励提示" : "brul_随机稀有卡奖励提示";
    achievementitem_detail::OkBox(key, false);
}

// Takes a reward type where ShowCardType() takes a rarity: 6 here and 2 there lead to the same
// text.
void AchievementItem::ShowCard(std::int32_t type) {
    const char* key = type == 5 ? "brul_随机稀有卡奖励提示" : type == 6 ? "brul_随机史诗卡奖励提示" : type == 7 ? "brul_随机传说卡奖励提示" : "";
    achievementitem_detail::OkBox(key, false);
}

void AchievementItem::HideAchievement() {
    if (LobbyView* lobby = LobbyView::Current()) {
        lobby->ShowMainUIAnima(true);
        lobby->CardPackageShopTip();
    }
}

// One call shows one entry. The popup is hidden first, so a call that finds the chain over leaves
// it closed. For kinds {0, 1, 13, 0} the first two calls show, the third stops, and the last entry
// is never reached.
void ActiveReward::ShowRerward() {
    Owner()->SetActive(false);
    if (!IsContinue) return;
    // The lists are read in parallel, so the shorter one sets the end.
    if (rewardIndex >= static_cast<std::int32_t>(rewardNum.size()) ||
        rewardIndex >= static_cast<std::int32_t>(rewardType.size())) {
        IsContinue = false;
        return;
    }
    const std::int32_t kind = rewardType[static_cast<std::size_t>(rewardIndex)];
    const std::int32_t amount = rewardNum[static_cast<std::size_t>(rewardIndex)];
    // Must be set before ShowReward(), which reads the member as well as its argument. Kinds other
    // than gold (0) and dust (1) end the chain for good, as nothing here sets it to true again
    // after that.
    IsContinue = kind == 0 || kind == 1;
    ShowReward(kind, amount, IsContinue);
    ++rewardIndex;
}

// The text is written even when the popup stays hidden. Types other than 0 and 1 leave the icon's
// sprite as it was.
void ActiveReward::ShowReward(std::int32_t type, std::int32_t num, bool isShow) {
    if (engine::Text* t = AwardText.TryGet()) t->SetText("X" + std::to_string(num));
    if (engine::Image* icon = AwardIcon.TryGet()) {
        if (type == 1) icon->SetSprite(CustomResources::GetSpriteByName("UI/shop_img_fenchen"));
        if (type == 0) icon->SetSprite(CustomResources::GetSpriteByName("UI/img_gold"));
    }
    if (IsContinue) Owner()->SetActive(isShow);
}

void RegisterAchievementItemTypes() {
    SCREEN_TYPE(AchievementItem);
    SCREEN_TYPE(ActiveReward);
}
