/*
 * Fills one row of the replay list from a fight record and turns its clicks into requests. Refresh
 * stores the record, takes both players' ids from it, picks one of three panels by fight kind,
 * then shows the row and has getTime write the age text. OnStarted connects the buttons, whose
 * handlers read the stored record and ids when clicked, so a row can be refilled without
 * connecting them again. The helpers skip widget references that resolve to nothing, so a template
 * may leave those fields unset.
 */
#include "battle_view/replay/ReplayItem.h"

#include <charconv>
#include <string>

#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "battle_view/replay/BattleVideoSystem.h"
#include "battle_view/replay/ReplayControl.h"
#include "battle_view/screens/BattleSessionSystem.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "config/SrcFactory.h"
#include "config/tables/PlayerTables.h"
#include "engine/assets/AssetTypes.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/DateTime.h"
#include "foundation/FLogger.h"
#include "foundation/TimeUtils.h"
#include "net/Networker.h"
#include "net/hooks/LoadingTipHook.h"
#include "protocol/fight/FightRecords.h"
#include "protocol/fightrecord/FightRecordMessages.h"
#include "protocol/records/PlayerRecords.h"
#include "ui/framework/CustomResources.h"
#include "ui/hooks/CardUiHooks.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace replayitem_detail {

void SetText(const engine::Ref<engine::Text>& ref, const std::string& value) {
    if (engine::Text* t = ref.TryGet()) t->SetText(value);
}

void SetShown(const engine::Ref<engine::SceneObject>& ref, bool on) {
    if (engine::SceneObject* o = ref.TryGet()) o->SetActive(on);
}

void SetScale(const engine::Ref<engine::Transform>& ref, float scale) {
    if (engine::Transform* t = ref.TryGet()) t->SetLocalScale({scale, scale, scale});
}

void SetSprite(const engine::Ref<engine::Image>& ref, std::shared_ptr<engine::Sprite> sprite) {
    if (engine::Image* i = ref.TryGet()) i->SetSprite(std::move(sprite));
}

// The lobby's flag at `index`; flag 0 for an index outside the list, as the player panels show it.
void SetFlag(const engine::Ref<engine::Image>& ref, std::int32_t index) {
    LobbyView* lobby = LobbyView::Current();
    // The image keeps its present picture when there is no lobby or its list is empty; past this
    // check index 0 exists, so it can serve as the fallback.
    if (lobby == nullptr || lobby->FlagSprites.empty()) return;
    const auto count = static_cast<std::int32_t>(lobby->FlagSprites.size());
    const auto& flag = lobby->FlagSprites[static_cast<std::size_t>(index < 0 || index >= count ? 0 : index)];
    // The list's sprite supplies just its name; the picture shown is the one of that name under
    // kFlagFolder.
    if (flag) SetSprite(ref, CustomResources::GetSpriteByName(LobbyView::kFlagFolder + flag->Name()));
}

// The head picture of a t_head id; row 1 for an id the table lacks.
void SetHead(const engine::Ref<engine::Image>& ref, std::int32_t head) {
    // Without the table, or when row 1 is absent too, the image is left as it was.
    if (!SrcFactory::t_headContainer) return;
    auto row = SrcFactory::t_headContainer->GetBean(head);
    if (!row) row = SrcFactory::t_headContainer->GetBean(1);
    if (row) SetSprite(ref, CustomResources::GetSpriteByName("UI/Head/" + row->CardId()));
}

void SetStars(const std::vector<engine::Ref<engine::SceneObject>>& stars, std::int32_t count) {
    // The index is widened to a signed type so that a negative count compares correctly and lights
    // nothing. A count of 3 lights indexes 0 to 2 and hides the rest; a count beyond the list
    // lights them all.
    for (std::size_t i = 0; i < stars.size(); ++i) SetShown(stars[i], static_cast<std::int64_t>(i) < count);
}

// Race 3 asks the card hooks for "BattleRace3_L".
std::shared_ptr<engine::Material> GoldMaterial(std::int32_t race) {
    return HookSlot<CardUiHooks>::Current().GetMatByName("BattleRace" + std::to_string(race) + "_L");
}

// One race icon: its picture, and the gold material with its mark at 0.7 on an all-gold deck.
void SetRace(engine::Image& icon, const engine::Ref<engine::Transform>& mark, std::int32_t race, bool gold) {
    icon.SetSprite(CustomResources::GetSpriteByName("UI/Common/btn_race_img" + std::to_string(race) + "_L"));
    // The null material matters as much as the gold one: a refilled row may still carry gold from
    // an earlier record. For the same reason the mark is scaled to 0, which makes it vanish, when
    // the deck is not gold.
    icon.SetMaterial(gold ? GoldMaterial(race) : nullptr);
    SetScale(mark, gold ? 0.7f : 0.0f);
}

}  // namespace replayitem_detail

std::string ReplayItem::AgeText(std::int64_t ageSeconds) {
    // Both truncate toward zero, so an age in the future reads as less than a minute.
    const std::int64_t hours = ageSeconds / 3600;
    if (hours < 1) {
        // The hour count is zero or negative here. 3599 seconds give 0 hours and 59 minutes; -7200
        // seconds give -2 hours and -120 + 120 = 0 minutes, so the just-now text is used.
        const std::int64_t minutes = ageSeconds / 60 - 60 * hours;
        if (minutes < 1) return LanguageTool::GetTextByKey(kJustNowKey);
        return std::to_string(minutes) + LanguageTool::GetTextByKey(kMinutesAgoKey);
    }
    if (hours < 24) return std::to_string(hours) + LanguageTool::GetTextByKey(kHoursAgoKey);
    // Whole days, rounded down: 47 hours read as 1 day and 48 hours as 2.
    return std::to_string(hours / 24) + LanguageTool::GetTextByKey(kDaysAgoKey);
}

std::string ReplayItem::MeteorRate(std::int32_t param) {
    // The empty string means there is no rate to show, and Refresh picks a different text for it.
    if (param < 500) return {};
    // The integer division drops the last two digits, which Refresh shows separately as a win
    // count, and the second division leaves one decimal. 56712 becomes 567, then 56.7.
    const double rate = static_cast<double>(param / 100) / 10.0;
    char buffer[32];
    // to_chars writes the shortest text that reads back as the same double, so 100.0 comes out as
    // "100". It adds no terminator, hence the string is built up to result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, rate);
    return std::string(buffer, result.ptr);
}

void ReplayItem::OnStarted() {
    // The handlers capture a Ref instead of a raw pointer and resolve it at each click, so a click
    // does nothing if the row can no longer be reached.
    const engine::Ref<ReplayItem> self(this);
    if (engine::Button* b = playBtn.TryGet()) {
        Own(b->onClick.AddListener(Callback<>(self, &ReplayItem::RequestReplay)));
    }
    if (engine::Button* b = winnerHeadBtn.TryGet()) {
        Own(b->onClick.AddListener(Callback<>([self] {
            // The id is read at click time, so the button follows the latest Refresh.
            if (ReplayItem* row = self.TryGet()) row->ShowPlayerInfo(row->winnerPlayerID);
        })));
    }
    if (engine::Button* b = loserHeadBtn.TryGet()) {
        Own(b->onClick.AddListener(Callback<>([self] {
            if (ReplayItem* row = self.TryGet()) row->ShowPlayerInfo(row->loserPlayerID);
        })));
    }
}

// Draws one side's icons. The caller passes the widget set of the panel it shows, so the three
// fight kinds share this code.
void ReplayItem::RefreshRaces(const RaceWidgets& widgets, const BoxerInfo& boxer) {
    const bool gold = boxer.AllGold() == 1;
    if (engine::Image* icon = widgets.race1.TryGet()) replayitem_detail::SetRace(*icon, widgets.twinkle1, boxer.Race1(), gold);
    engine::Image* second = widgets.race2.TryGet();
    if (second == nullptr) return;
    const std::int32_t race2 = boxer.Race2();
    // The second icon is hidden when it would add nothing: -1, a repeat of the first race, or a
    // number above 99. Races 3 and 3 show one icon, 3 and 4 show two.
    if (race2 == -1 || race2 == boxer.Race1() || race2 > 99) {
        second->SetEnabled(false);
        second->Owner()->SetActive(false);
        return;
    }
    replayitem_detail::SetRace(*second, widgets.twinkle2, race2, gold);
    // Undoes both parts of the hiding above, since an earlier record may have switched off the
    // image and its object.
    second->SetEnabled(true);
    second->Owner()->SetActive(true);
}

void ReplayItem::Refresh(std::shared_ptr<FightRecordInfo> record, std::int32_t fightType) {
    using namespace replayitem_detail;
    replayInfo = std::move(record);
    // A null record still replaces the stored one, so getTime and RequestReplay return early,
    // while the widgets stay untouched.
    if (!replayInfo) return;
    // Stands in for a missing boxer, so the code below needs no null checks. It is static so that
    // the references bound to it stay valid; kNoShow does the same for missing show data.
    static const BoxerInfo kNobody;
    const BoxerInfo& winner = replayInfo->Boxer1() ? *replayInfo->Boxer1() : kNobody;
    const BoxerInfo& loser = replayInfo->Boxer2() ? *replayInfo->Boxer2() : kNobody;
    static const ShowInfo kNoShow;
    const ShowInfo& winnerShow = winner.ShowInfo() ? *winner.ShowInfo() : kNoShow;
    const ShowInfo& loserShow = loser.ShowInfo() ? *loser.ShowInfo() : kNoShow;

    SetText(winnerName, winnerShow.Name());
    winnerPlayerID = winner.BoxerId();
    loserPlayerID = loser.BoxerId();
    SetFlag(winnerCountry, winnerShow.Country());
    const std::int32_t param1 = replayInfo->Param1();
    const std::int32_t param2 = replayInfo->Param2();
    // Activates the panel at the given index and hides the others, so the panel of a previous kind
    // does not linger.
    const auto showItem = [this](std::size_t shown) {
        for (std::size_t i = 0; i < PlayItems.size(); ++i) SetShown(PlayItems[i], i == shown);
    };
    switch (fightType) {
        case 4:
            showItem(2);
            RefreshRaces({WeekwinnerRace1, WeekwinnerRace2, WeekwinnerTwinkle1, WeekwinnerTwinkle2}, winner);
            RefreshRaces({WeekloserRace1, WeekloserRace2, WeekloserTwinkle1, WeekloserTwinkle2}, loser);
            // Both weekly figures are packed into one number: 1203 means 12 wins last week and 3
            // this week.
            SetText(winnertNum, LanguageTool::GetTextByKey(kLastWeekWinsKey, param1 / 100));
            SetText(loserNum, LanguageTool::GetTextByKey(kLastWeekWinsKey, param2 / 100));
            SetText(winnertNum2, LanguageTool::GetTextByKey(kWeekWinsKey, param1 % 100));
            SetText(loserNum2, LanguageTool::GetTextByKey(kWeekWinsKey, param2 % 100));
            break;
        case 7: {
            showItem(1);
            RefreshRaces({MohewinnerRace1, MohewinnerRace2, MohewinnerTwinkle1, MohewinnerTwinkle2}, winner);
            RefreshRaces({MoheloserRace1, MoheloserRace2, MoheloserTwinkle1, MoheloserTwinkle2}, loser);
            // Turns a packed figure into the rate text: 499 gives the no-rate text, 500 gives a
            // rate of "0.5%".
            const auto rate = [](std::int32_t param) {
                const std::string value = MeteorRate(param);
                return value.empty() ? LanguageTool::GetTextByKey(kNoRateKey)
                                     : LanguageTool::GetTextByKey(kRateKey, value + "%");
            };
            SetText(winnertValue, rate(param1));
            SetText(loserValue, rate(param2));
            // The last two digits hold the current wins, shown even when the rate is absent: 499
            // still gives 99.
            SetText(winnertValue2, LanguageTool::GetTextByKey(kMeteorWinsKey, param1 % 100));
            SetText(loserValue2, LanguageTool::GetTextByKey(kMeteorWinsKey, param2 % 100));
            break;
        }
        case 5:
            showItem(0);
            SetText(winnerGrade, Player::GetRankTierNumber(winnerShow.DuanGrade()));
            SetSprite(winnerGrageIcon, UITool::GetRankFrame(winnerShow.DuanGrade()));
            RefreshWinnerStar(Player::GetRankTierStars(winnerShow.DuanGrade()));
            RefreshRaces({winnerRace1, winnerRace2, winnerTwinkle1, winnerTwinkle2}, winner);
            SetText(loserGrade, Player::GetRankTierNumber(loserShow.DuanGrade()));
            SetSprite(loserGradeIcon, UITool::GetRankFrame(loserShow.DuanGrade()));
            RefreshLoserStar(Player::GetRankTierStars(loserShow.DuanGrade()));
            RefreshRaces({loserRace1, loserRace2, loserTwinkle1, loserTwinkle2}, loser);
            // Here the params are plain values, printed whole and not split into hundreds.
            SetText(winnerFightValue, std::to_string(param1));
            SetText(loserFightValue, std::to_string(param2));
            break;
        // For other kinds the panels are not touched; names, flags, heads and the age text are
        // still refreshed below.
        default:
            break;
    }
    SetText(loserName, loserShow.Name());
    SetFlag(loserCountry, loserShow.Country());
    SetHead(winnerHeadIcon, winnerShow.Head());
    SetHead(loserHeadIcon, loserShow.Head());
    Owner()->SetActive(true);
    getTime();
}

void ReplayItem::RefreshWinnerStar(std::int32_t count) { replayitem_detail::SetStars(winnerStars, count); }

void ReplayItem::RefreshLoserStar(std::int32_t count) { replayitem_detail::SetStars(loserStars, count); }

void ReplayItem::getTime() {
    if (!replayInfo) return;
    // A time that cannot be converted is logged, and the text keeps its earlier value; the
    // exception does not reach Refresh.
    try {
        const DateTime fightMoment = TimeUtils::GetTime(std::to_string(replayInfo->FightTime()));
        // Ticks are subtracted first and then divided down to whole seconds, the unit AgeText
        // takes. The age is worked out when this runs, so the text does not advance by itself.
        const std::int64_t ageTicks = DateTime::Now().Ticks() - fightMoment.Ticks();
        replayitem_detail::SetText(timeText, AgeText(ageTicks / TimeSpan::TicksPerSecond));
    } catch (const std::exception& e) {
        FLogger::LogException(e);
    }
}

void ReplayItem::RequestReplay() {
    if (!replayInfo) return;
    ReqFightRecordMessage request;
    request.FightId(replayInfo->FightId());
    ReplayControl* panel = ReplayControl::Instance.Get();
    // The fight type comes from the open list panel, not from the record; without a panel the
    // replay system's default is sent.
    request.FightType(panel != nullptr ? panel->mFightType : BattleVideoSystem::kDefaultFightType);
    // The log line needs a battle session with a state; the request below is sent either way.
    if (BattleSystem* session = BattleSessionSystem::Current(); session != nullptr && session->State) {
        session->State->Logdebug("请求回放战斗录像  ==  ReplayItem == 79 == 战斗ID ==", replayInfo->FightId());
    }
    Networker::Instance().SendMessage(request, request.GetId());
    if (auto overlay = Hook<LoadingTipHook>::Get()) overlay->BeginLoading(3);
}

// Does nothing when there is no current lobby.
void ReplayItem::ShowPlayerInfo(std::int64_t playerId) {
    if (LobbyView* lobby = LobbyView::Current()) lobby->EnterHonorForm(playerId);
}

void RegisterReplayItemType() { SCREEN_TYPE(ReplayItem); }
