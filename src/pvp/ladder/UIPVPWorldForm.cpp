/*
 * Draws the ladder screen from the player's score, the rank table and the PVPSystem state, and
 * starts points matches. OnCreated binds the buttons, joins the event bus and builds the reward
 * list once; OnEnabled and the score event run Refresh, which redraws the rank, deck, rewards and
 * lucky races. The score is turned into a tier, and the tier's table row supplies the name, stars
 * and rewards. OnFrame keeps only the season countdown current. Missing data or table rows lead to
 * zeros, hidden parts or unchanged parts rather than a failure.
 */
#include "pvp/ladder/UIPVPWorldForm.h"

#include <algorithm>
#include <string>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/core/StoredPrefs.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "cards/screens/BattleDeck.h"
#include "config/BattleDataEnums.h"
#include "config/GameDatas.h"
#include "config/MiscGameData.h"
#include "config/SrcFactory.h"
#include "config/tables/PlayerTables.h"
#include "config/tables/PvpTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventListen.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "protocol/fight/FightType.h"
#include "pvp/PVPSystem.h"
#include "pvp/ladder/PvpRewardItem.h"
#include "pvp/screens/PvpDeck.h"
#include "pvp/screens/PvpScreenParts.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tips/MessageTipControl.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"

namespace uipvpworldform_detail {

using uiparts::Show;
using uiparts::ShowOwner;
using uiparts::SetText;
using uiparts::SetSprite;

// Gives null while the rank table is not loaded, so callers test the row before reading it.
std::shared_ptr<T_arenaRankResolve> RankRow(std::int32_t tier) {
    return SrcFactory::t_arenaRankContainer ? SrcFactory::t_arenaRankContainer->GetBean(tier) : nullptr;
}

// The race words of the lucky-race titles, by RaceEnum value.
constexpr const char* kRaceWords[] = {"四芒帝国", "蛮石旷野", "炼狱深渊", "冬神使徒", "禅意谷", "隐秘者", "天堂港"};

std::string RaceTitle(std::int32_t race) {
    // The range is checked before the array is indexed: with seven words, 0 to 6 are valid and 2
    // gives the key "brul_炼狱深渊". Other values are logged and get the text of the bare prefix.
    if (race < 0 || race >= static_cast<std::int32_t>(std::size(kRaceWords))) {
        FLogger::LogWarning("UIPVPWorldForm: no race word for " + std::to_string(race));
        return LanguageTool::GetTextByKey("brul_");
    }
    return LanguageTool::GetTextByKey(std::string("brul_") + kRaceWords[race]);
}

using pvpscreens::MonotonicNow;

// The bus handlers the screen holds from its making to its end.
std::vector<EventHandle> BusHandles(UIPVPWorldForm* screen) {
    // The list is built anew for both registering and unregistering, so each event and method pair
    // has to be the same both times. An event added here is covered by both calls.
    const engine::Ref<UIPVPWorldForm> self(screen);
    return {
        {UIEventDefine::UIPVPJiFenRefresh, Callback<>(self, &UIPVPWorldForm::Refresh)},
        {UIEventDefine::UIPVPRaceRefresh, Callback<>(self, &UIPVPWorldForm::RaceRefresh)},
    };
}

}  // namespace uipvpworldform_detail

std::int32_t UIPVPWorldForm::LuckyBonus() {
    auto row = SrcFactory::t_globalContainer ? SrcFactory::t_globalContainer->GetBean(kLuckyBonusRow) : nullptr;
    // Without the table or its row the bonus is 0, and the race texts show that number.
    return row ? row->IntValue() : 0;
}

// ---- lifecycle ----

void UIPVPWorldForm::OnCreated() {
    pvpscreens::ShareLobbyCamera(Owner()->GetComponent<engine::Canvas>());
    deckRowTemplate = CustomResources::GetTemplateByName(kDeckRow);
    const engine::Ref<UIPVPWorldForm> self(this);
    pvpscreens::BindClicks(this, {
        {m_matchBtn, &UIPVPWorldForm::Match},
        {m_championRecordBtn, &UIPVPWorldForm::ShowChampionRecordUI},
        {m_rankBtn, &UIPVPWorldForm::ShowRankUI},
        {m_closeBtn, &UIPVPWorldForm::OnCloseClick},
    });
    // A reward template that is already set is kept; the lookup by name is only the fallback.
    if (!RewardObj) RewardObj = CustomResources::GetTemplateByName(kRewardItem);
    ListenEvents(true, uipvpworldform_detail::BusHandles(this));
    registered_ = true;
    // GetListArenaRank fills DicMap and LoadReward makes one row for each of its groups, so the
    // reward list would come out empty in the other order.
    GetListArenaRank();
    LoadReward();
    RaceRefresh();
}

void UIPVPWorldForm::OnEnabled() {
    Refresh();
    // One handler however often the form is shown.
    const Callback<> hide(engine::Ref<UIPVPWorldForm>(this), &UIPVPWorldForm::HideHelpTip);
    EventManager::Instance().UnRegisterEventHandle(UIEventDefine::CloseCurrentForm, hide);
    UITool::RegisterCurrentForm(hide);
}

void UIPVPWorldForm::OnDestroyed() {
    // Nothing is undone if OnCreated never reached the registration or if the event manager has no
    // instance any more.
    if (!registered_ || !EventManager::HasInstance()) return;
    const engine::Ref<UIPVPWorldForm> self(this);
    EventManager& bus = EventManager::Instance();
    ListenEvents(false, uipvpworldform_detail::BusHandles(this));
    // This handler is registered in OnEnabled and is not part of BusHandles, so it needs its own
    // removal.
    bus.UnRegisterEventHandle(UIEventDefine::CloseCurrentForm, Callback<>(self, &UIPVPWorldForm::HideHelpTip));
}

void UIPVPWorldForm::OnFrame(float) {
    const PVPSystem* pvp = CurrentPvpSystem();
    // A negative season time leaves the last text standing. The cast drops any fraction before the
    // time is formatted.
    if (pvp != nullptr && pvp->SeasonTime >= 0) {
        uipvpworldform_detail::SetText(m_endTimeText, UITool::dateWeekTime(static_cast<std::int64_t>(pvp->SeasonTime)));
    }
}

void UIPVPWorldForm::HideHelpTip() { uipvpworldform_detail::Show(HelpTipObj, false); }

// ---- drawing ----

void UIPVPWorldForm::Refresh() {
    const PVPSystem* pvp = CurrentPvpSystem();
    // A missing PVPSystem counts as a closed ladder, which disables the match button.
    const bool open = pvp != nullptr && pvp->isOpenRank;
    if (engine::Button* b = m_matchBtn.TryGet()) {
        b->SetInteractable(open);
        if (auto* image = b->Owner()->GetComponent<engine::Image>()) {
            image->SetMaterial(open ? nullptr : UITool::DisColor());
        }
    }
    RefreshPVPLevel();
    RefreshDeck();
    RefreshReward();
    // RaceRefresh can open a message box, so this redraw leaves it out while a battle is running.
    if (!GameCenter::gameMainSystem || !GameCenter::gameMainSystem->IsInBattle) RaceRefresh();
}

void UIPVPWorldForm::RefreshPVPLevel() {
    using namespace uipvpworldform_detail;
    const PlayerDataInfo* data = Player::PlayerData.get();
    // Without player data the score counts as 0 and the tier follows from that.
    const std::int64_t score = data != nullptr ? data->PVP_DanIntegral : 0;
    const std::int32_t tier = Player::GetPlayerRankTier(score);
    auto row = RankRow(tier);
    SetText(TextPlayerRank, row ? LanguageTool::GetTextByKey("brul_" + row->Rank()) : std::string());
    const std::int64_t upper = Player::GetRankTierScoreCap(tier);
    // The cap of the tier below is this tier's starting score, so the bar shows progress within
    // the tier and not the total.
    const std::int64_t lower = Player::GetRankTierScoreCap(tier - 1);
    const std::int64_t range = upper - lower;
    std::int64_t progress = 0;
    std::int64_t width = kBarBase;
    if (range > 0) {
        // Capped at the full range. With caps of 1000 and 1200, a score of 1050 gives 50/ 200, and
        // 1250 gives 200/ 200.
        progress = std::min(range, score - lower);
        // Integer arithmetic, so the multiplication comes first: 50 / 200 alone would already be
        // 0. The base width is added to the result, so zero progress still draws kBarBase.
        width = progress * kBarWidth / range + kBarBase;
    } else {
        // A tier without width draws the empty bar rather than dividing by zero.
        FLogger::LogWarning("UIPVPWorldForm: tier " + std::to_string(tier) + " has no score range");
    }
    SetText(TextRankScore, std::to_string(range > 0 ? progress : 0) + "/ " + std::to_string(range > 0 ? range : 0));
    if (engine::Image* bar = ImageRankScoreProgress.TryGet()) {
        if (engine::UiRect* rect = bar->Owner()->GetTransform()->AsUiRect()) {
            // Only the width carries the progress; the height is read back and kept.
            rect->SetSizeDelta({static_cast<float>(width), rect->SizeDelta().y});
        }
    }
    SetSprite(RankTierIcon, UITool::GetRankFrame(tier));
    RefreshStar(tier);
}

void UIPVPWorldForm::RefreshStar(std::int32_t tier) {
    using namespace uipvpworldform_detail;
    auto row = RankRow(tier);
    // Without a row for the tier the stars stay as they were last drawn.
    if (!row) return;
    pvpscreens::TierStars(row->Star_max(), row->Star(), m_starPanel1, m_starPanel3, m_starPanel2);
}

void UIPVPWorldForm::RefreshReward() {
    using namespace uipvpworldform_detail;
    const engine::Ref<engine::Image>* icons[] = {&rewardIcon1, &rewardIcon2, &rewardIcon3};
    const engine::Ref<engine::Text>* texts[] = {&rewardText1, &rewardText2, &rewardText3};
    // All three icons are hidden first and only the filled ones shown again, so a tier with two
    // rewards does not keep the third icon of the tier drawn before.
    for (const auto* icon : icons) ShowOwner(*icon, false);
    const PlayerDataInfo* data = Player::PlayerData.get();
    auto row = RankRow(Player::GetPlayerRankTier(data != nullptr ? data->PVP_DanIntegral : 0));
    if (!row) return;
    const auto& types = row->RewardType();
    const auto& nums = row->RewardNum();
    // The shortest of the two lists and the three slots sets the count: four types with two
    // amounts draw two rewards, and no index runs past either list.
    const std::size_t n = std::min<std::size_t>({types.size(), nums.size(), 3});
    for (std::size_t k = 0; k < n; ++k) {
        const auto kind = static_cast<RewardType>(types[k]);
        if (engine::Image* icon = icons[k]->TryGet()) {
            icon->SetSprite(UITool::GetRewardIcon(kind));
            // Only the third icon twinkles for the random-twinkle kinds.
            if (k == 2) icon->SetMaterial(UITool::getFlashCard(kind));
            icon->Owner()->SetActive(true);
        }
        SetText(*texts[k], "X" + std::to_string(nums[k]));
    }
    for (const auto* icon : icons) {
        // The native size comes from the sprite, so this has to follow the loop that sets the
        // sprites.
        if (engine::Image* image = icon->TryGet()) image->SetNativeSize();
    }
}

void UIPVPWorldForm::RefreshDeck() {
    // While the client game data is not loaded, the notice names a required power of 0.
    const std::int32_t power = GameDatas::clientGameData ? GameDatas::clientGameData->PointsMatchRequiredCombatPower : 0;
    uipvpworldform_detail::SetText(NoticeText, LanguageTool::GetTextByKey("brul_不足{0}的卡组不能参加积分赛", power));
    if (!ShowDeckRows(DeckList, GroupDeckContent.TryGet(), deckRowTemplate, Player::CurrentDeckIndex)) {
        FLogger::LogWarning("UIPVPWorldForm: the deck row template holds no deck row");
    }
}

void UIPVPWorldForm::RaceRefresh() {
    using namespace uipvpworldform_detail;
    const PVPSystem* pvp = CurrentPvpSystem();
    const std::int32_t race1 = pvp != nullptr ? pvp->PvpLuckyRace_1 : -1;
    const std::int32_t race2 = pvp != nullptr ? pvp->PvpLuckyRace_2 : -1;
    // The panel needs both races; a single -1 hides it, and so does a missing PVPSystem, which
    // yields -1 for both.
    if (race1 == -1 || race2 == -1) {
        Show(RaceObj, false);
        return;
    }
    const std::int32_t bonus = LuckyBonus();
    const std::int64_t playerId = Player::PlayerData ? Player::PlayerData->PlayerId : 0;
    auto shown = StoredPrefs::OpenJifenRace(playerId);
    // RaceRefresh runs from OnCreated, from Refresh and from the bus, so the unlock message needs
    // a mark that outlasts one call. It is stored per player id: 0 shows the message, and the 1
    // set afterwards keeps it from coming back.
    if (shown.Get() == 0) {
        MessageBox::ShowMessage("brul_提示", LanguageTool::GetTextByKey("brul_天梯赛_幸运种族解锁提示", bonus), false,
                                MessageBoxButtonChoice::Ok);
        shown.Set(1);
    }
    Show(RaceObj, true);
    const auto icon1 = UITool::GetRaceIcon(static_cast<RaceEnum>(race1));
    const auto icon2 = UITool::GetRaceIcon(static_cast<RaceEnum>(race2));
    SetSprite(Race1, icon1);
    SetSprite(TitleRace1, icon1);
    SetSprite(Race2, icon2);
    SetSprite(TitleRace2, icon2);
    SetText(TitleRace1_txt, RaceTitle(race1));
    SetText(TitleRace2_txt, RaceTitle(race2));
    SetText(RaceAdd, LanguageTool::GetTextByKey("brul_天梯赛_幸运种族", bonus));
    SetText(PvpReward, LanguageTool::GetTextByKey("brul_天梯赛_幸运种族增加积分", bonus));
}

void UIPVPWorldForm::GetListArenaRank() {
    if (!SrcFactory::t_arenaRankContainer) return;
    const auto& rows = SrcFactory::t_arenaRankContainer->GetList();
    // Walking the table backwards puts a group's last listed row at the front. Rows 1, 2, 3 of one
    // group become {3, 2, 1}, and PvpRewardItem draws the front one, here tier 3.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (!*it) continue;
        std::vector<std::int32_t> ids;
        DicMap.TryGetValue((*it)->Ranktype(), ids);
        ids.push_back((*it)->Id());
        // `ids` is a local vector, so the extended list has to be written back to the map.
        DicMap[(*it)->Ranktype()] = ids;
    }
}

void UIPVPWorldForm::LoadReward() {
    engine::SceneObject* content = Content.TryGet();
    if (!RewardObj || content == nullptr) return;
    for (const auto& pair : DicMap) {
        engine::SceneObject* made = UITool::CreateObject(RewardObj, content->GetTransform());
        // An object without a PvpRewardItem stays in the list but is not filled.
        PvpRewardItem* item = made != nullptr ? made->GetComponent<PvpRewardItem>() : nullptr;
        if (item != nullptr) item->Refresh(pair.Value);
    }
}

// ---- buttons ----

void UIPVPWorldForm::Match() {
    const double now = pvpscreens::MonotonicNow();
    // Presses that follow an accepted one within kMatchGuard are dropped, so a double tap sends
    // one request.
    if (pvpscreens::TooSoon(dtLastMatchTime, kMatchGuard, now)) return;
    const DeckRecord* deck = pvpscreens::MatchDeck(Player::CurrentDeckIndex);
    if (deck == nullptr) return;
    // The time is noted only once a deck was found. A press refused for its deck does not start
    // the wait, and the player can try again at once after changing it.
    dtLastMatchTime = now;
    pvpscreens::RequestMatch(FightType::PvpPointsMatch, *deck);
}

void UIPVPWorldForm::ShowChampionRecordUI() {
    if (LobbyView* lobby = LobbyView::Current()) lobby->ShowPVPChampion();
}

void UIPVPWorldForm::ShowRankUI() {
    if (LobbyView* lobby = LobbyView::Current()) lobby->EnterRankList(0);
}

void UIPVPWorldForm::OnCloseClick() {
    LobbyView* lobby = LobbyView::Current();
    // Without a lobby there is nothing to return to, so the form stays open.
    if (lobby == nullptr) return;
    // Back to the PvP lobby: the world form, drawn over it, goes.
    lobby->ShowPVPWorldForm(false);
    lobby->ShowPVP(true);
}

void UIPVPWorldForm::RewardOnClick() { uipvpworldform_detail::Show(RewardTips, true); }

void UIPVPWorldForm::RaceClick() {
    // The text is set on each click, before the tip appears, so it carries the bonus as the table
    // gives it at that moment.
    uipvpworldform_detail::SetText(TipsAdd, LanguageTool::GetTextByKey("brul_天梯赛_幸运种族提示", LuckyBonus()));
    uipvpworldform_detail::Show(RaceTips, true);
}

void RegisterUIPVPWorldFormType() {
    // RewardOnClick and RaceClick are listed here but are not among the clicks bound in OnCreated,
    // so renaming either means changing this list too.
    SCREEN_TYPE(UIPVPWorldForm)
        SCREEN_METHODS(UIPVPWorldForm, Refresh, RaceRefresh, Match, ShowChampionRecordUI, ShowRankUI, RewardOnClick,
            RaceClick);
}
