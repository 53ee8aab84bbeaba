/*
 * Runs one entry of the tournament lobby, with Type choosing the branch in nearly every method. A
 * treasury entry gets its times through Refresh, which turns a countdown into StartTime and
 * EndTime; GetState later compares the clock with those two, so it tells nothing useful before the
 * first Refresh. A star sea entry ignores Refresh and instead rewrites its challenge line whenever
 * the UIStarPurchase event fires. OnClick checks the unlock where needed and hands over to the
 * panel or lobby that shows the event.
 */
#include "pvp/screens/Tournament.h"

#include <string>

#include "app/core/StoredPrefs.h"
#include "app/hooks/AppHook.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "config/SrcFactory.h"
#include "config/tables/PlayerTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/runtime/WallClock.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/CompositeFormat.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "pvp/hooks/StarSeaHook.h"
#include "pvp/magic_box/BoxTour.h"
#include "pvp/screens/EditTournament.h"
#include "pvp/screens/SceneTournament.h"
#include "pvp/screens/TourIcon.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/TemplateParts.h"

namespace tournament_detail {

// Rich-text tags: whoever writes an opening colour must close it with kEnd. Green does so itself,
// while the users of kRed add the end by hand.
constexpr std::string_view kRed = "<color=#fd979dff>";
constexpr std::string_view kGreen = "<color=#9af9a7ff>";
constexpr std::string_view kEnd = "</color>";

// Gives 0 when the table is not loaded or has no such row, so a prompt built from it still
// appears, with 0 as its number.
std::int32_t FunctionValue(std::int32_t row) {
    if (!SrcFactory::t_functionContainer) return 0;
    auto bean = SrcFactory::t_functionContainer->GetBean(row);
    return bean ? bean->Value() : 0;
}

using uiparts::SetText;

std::string Green(const std::string& text) { return std::string(kGreen) + text + std::string(kEnd); }

// The number put into the text is the t_function value of the same row whose unlock the caller has
// just tested, so key and row must belong together.
void LockedBox(const std::string& key, std::int32_t row) {
    MessageBox::ShowMessage("brul_提示", LanguageTool::GetTextByKey(key, FunctionValue(row)), true,
                            MessageBoxButtonChoice::Ok);
}

}  // namespace tournament_detail

std::string TournamentTypeName(TournamentType type) {
    switch (type) {
        case TournamentType::TreasuryContest: return "金库争夺";
        case TournamentType::StarSeaExpedition: return "远征星海";
        case TournamentType::MeteorBout: return "流星拳赛";
        case TournamentType::GoldenWeeklyMatch: return "黄金周赛";
    }
    // Reached by a value outside the enum, such as a number cast from data. The switch has no
    // default, which lets a compiler warn when a new member lacks its case.
    return {};
}

// Sets the first texts from the unlock state. The meteor and golden week types have no branch here
// and keep what their template shows.
void Tournament::OnStarted() {
    if (Type == TournamentType::StarSeaExpedition) {
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UIStarPurchase,
                                                     Callback<>(engine::Ref<Tournament>(this), &Tournament::OnStarPurchase));
        // Remembered so that OnDestroyed takes back a handler only from an entry that registered
        // one; the other types never do.
        registered_ = true;
        if (Player::IsFunctionUnlocked(kStarSeaRow)) {
            tournament_detail::SetText(TextPrompt, std::string());
        } else {
            // While locked, the prompt explains the unlock and the two texts about challenges are
            // switched off. OnStarPurchase switches TextChallenge on again once the function is
            // unlocked.
            tournament_detail::SetText(TextPrompt, LanguageTool::GetTextByKey("brul_远征星海描述", tournament_detail::FunctionValue(kStarSeaRow)));
            uiparts::Enable(TextChallenge, false);
            uiparts::Enable(TextExplain, false);
        }
    } else if (Type == TournamentType::TreasuryContest) {
        if (Player::IsFunctionUnlocked(kTreasuryRow)) {
            uiparts::Enable(TextPrompt, false);
            uiparts::Enable(TextOpenTime, true);
        } else {
            // For the treasury the prompt and the opening hours exclude each other: a locked entry
            // shows the red prompt, an unlocked one the hours.
            tournament_detail::SetText(TextPrompt, std::string(tournament_detail::kRed) +
                                    LanguageTool::GetTextByKey("brul_金库争夺描述", tournament_detail::FunctionValue(kTreasuryRow)) +
                                    std::string(tournament_detail::kEnd));
            uiparts::Enable(TextOpenTime, false);
        }
    }
}

// The callback is built anew from the same object and method as in OnStarted, so a change to one
// must be made to the other. Nothing is done once the event manager is gone.
void Tournament::OnDestroyed() {
    if (!registered_ || !EventManager::HasInstance()) return;
    EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UIStarPurchase,
                                                   Callback<>(engine::Ref<Tournament>(this), &Tournament::OnStarPurchase));
}

// Chooses the challenge line by the first case that fits. With HaveTicket 0 and NewbieFreeTimes 2
// it is the newcomer's text with a 2; with both 0 and WeekEnterTimes 3 it is the daily refresh at
// 8; with all three 0 it is the free first challenge of the week. A HaveTicket other than 0 or 1
// also gets the daily refresh.
void Tournament::OnStarPurchase() {
    if (!Player::IsFunctionUnlocked(kStarSeaRow)) return;
    uiparts::Enable(TextChallenge, true);
    const StarSeaTicket ticket = AppHook<StarSeaHook>::Current().TicketState();
    std::string text;
    if (ticket.HaveTicket == 1) {
        text = tournament_detail::Green(LanguageTool::GetTextByKey("brul_活动进行中"));
    } else if (ticket.HaveTicket == 0 && ticket.NewbieFreeTimes > 0) {
        text = LanguageTool::GetTextByKey("brul_星海新手祝福", ticket.NewbieFreeTimes);
    } else if (ticket.HaveTicket != 0 || ticket.WeekEnterTimes != 0) {
        text = tournament_detail::Green(LanguageTool::GetTextByKey("brul_每日早晨8点挑战刷新"));
    } else {
        text = LanguageTool::GetTextByKey("brul_每周第1次挑战免费");
    }
    tournament_detail::SetText(TextChallenge, text);
}

// The star sea leaves before any field is written, so its StartTime, EndTime and isOpenTournament
// keep their earlier values.
void Tournament::Refresh(std::int32_t nextTime, double minutes, bool isOpen) {
    if (Type == TournamentType::StarSeaExpedition) return;
    isOpenTournament = isOpen;
    const engine::TimeZone& zone = engine::WallClock::Zone();
    const auto now = engine::WallClock::UtcNow();
    // Start and end are kept as instants; the zone serves only to read minutes and to print. The
    // minute must come from the zone, since some zones lie a quarter hour off UTC.
    StartTime = now + std::chrono::seconds(nextTime);
    // The server's countdown is a little off the half hour: snap the start onto it.
    const std::int32_t minute = zone.ToLocal(StartTime).minute;
    // Moves the start by one minute at most and keeps its seconds: 11:29:40 becomes 11:30:40, and
    // 11:31:10 becomes 11:30:10. After a step forward the minute is 30 or 0, so the second test
    // cannot undo the first. A start two minutes off stays as it is.
    if (minute == 29 || minute == 59) StartTime += std::chrono::minutes(1);
    const std::int32_t snapped = zone.ToLocal(StartTime).minute;
    if (snapped == 1 || snapped == 31) StartTime -= std::chrono::minutes(1);
    // Counted from the snapped start, so the length is kept. The minutes may be fractional: 90.5
    // gives an end 90 minutes and 30 seconds later.
    EndTime = StartTime + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                              std::chrono::duration<double, std::ratio<60>>(minutes));
    // Both times are already set here, which GetState needs while the event runs. The return skips
    // the line with the opening hours.
    if (isOpen) {
        tournament_detail::SetText(TextOpenTime, tournament_detail::Green(LanguageTool::GetTextByKey("brul_活动进行中")));
        if (engine::Image* bg = ImageBg.TryGet()) bg->SetMaterial(nullptr);
        return;
    }
    static constexpr const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    const engine::LocalTime start = zone.ToLocal(StartTime);
    const engine::LocalTime end = zone.ToLocal(EndTime);
    const engine::LocalTime today = zone.ToLocal(now);
    // The day is named only for a Monday start seen on another weekday. On a Thursday a start four
    // days ahead is named, while at 8:00 on a Monday a start at 10:00 that day shows plain hours.
    const bool nextMonday = start.dayOfWeek == 1 && start.dayOfWeek != today.dayOfWeek;
    std::string text = std::string(tournament_detail::kRed) + LanguageTool::GetTextByKey("brul_开放时间");
    if (!nextMonday) {
        // D2 pads to two digits, so 9 and 5 print as 09:05. The other branch passes bare numbers
        // and leaves their form to the language text.
        text += Format("  {0:D2}:{1:D2}-{2:D2}:{3:D2}", start.hour, start.minute, end.hour, end.minute);
    } else {
        const std::string day = LanguageTool::GetTextByKey(std::string("brul_") + kDays[start.dayOfWeek % 7]);
        text += "  " + LanguageTool::GetTextByKey("brul_下周开放时间", day, start.hour, start.minute, end.hour, end.minute);
    }
    text += tournament_detail::kEnd;
    if (engine::Text* t = TextOpenTime.TryGet()) {
        t->Owner()->SetActive(true);
        t->SetText(text);
    }
}

// Works from the two times and not from isOpenTournament. Both ends are exclusive, and a time
// after EndTime also reads BeforeOpenTime. Before a Refresh both times are equal, so the answer is
// BeforeOpenTime too. Asking has a side effect: an open event loses its background material.
Tournament::TournamentState Tournament::GetState() {
    const auto now = engine::WallClock::UtcNow();
    if (now > StartTime && now < EndTime) {
        if (engine::Image* bg = ImageBg.TryGet()) bg->SetMaterial(nullptr);
        return TournamentState::Open;
    }
    return TournamentState::BeforeOpenTime;
}

// A golden week entry matches no branch, so its click does nothing.
void Tournament::OnClick() {
    if (Type == TournamentType::MeteorBout) {
        // The panel checks the unlock itself.
        if (BoxTour* panel = BoxTour::me.TryGet()) panel->Open();
        return;
    }
    if (Type == TournamentType::StarSeaExpedition) {
        if (!Player::IsFunctionUnlocked(kStarSeaRow)) {
            tournament_detail::LockedBox("brul_远征星海解锁提示", kStarSeaRow);
            return;
        }
        if (SceneTournament* lobby = SceneTournament::Instance()) lobby->ShowTournament(Type);
    } else if (Type == TournamentType::TreasuryContest) {
        if (!Player::IsFunctionUnlocked(kTreasuryRow)) {
            tournament_detail::LockedBox("brul_金库争夺解锁提示", kTreasuryRow);
            return;
        }
        if (LobbyView* lobby = LobbyView::Current()) lobby->ShowTreasuryPVPForm(true);
        // The reminder is stored per account; without player data the empty account name is used.
        const std::string account = Player::PlayerData ? Player::PlayerData->PlayerAccount : std::string();
        const auto reminder = StoredPrefs::TreasuryReminder(account);
        if (reminder.Get() == 0) {
            MessageBox::ShowMessage("brul_提示", "brul_金库提醒", false, MessageBoxButtonChoice::Ok);
        }
        // Written on each unlocked click, after the test above, so the reminder box appears while
        // the stored value is 0 and not again afterwards.
        reminder.Set(1);
    }
}

// The names in the enum table are typed by hand: a new member needs a row here as well as a case
// in TournamentTypeName. Refresh is missing from the method list because code calls it directly
// and no template binds it.
void RegisterTournamentTypes() {
    engine::TemplateTypes::Enum<TournamentType>("TournamentType", {{"TreasuryContest", TournamentType::TreasuryContest},
                                                                   {"StarSeaExpedition", TournamentType::StarSeaExpedition},
                                                                   {"MeteorBout", TournamentType::MeteorBout},
                                                                   {"GoldenWeeklyMatch", TournamentType::GoldenWeeklyMatch}});
    SCREEN_TYPE(Tournament) SCREEN_METHODS(Tournament, OnClick, OnStarPurchase);
    SCREEN_TYPE(TourIcon) SCREEN_METHODS(TourIcon, RefreshCard, IconOnClick);
    SCREEN_TYPE(EditTournament);
}
