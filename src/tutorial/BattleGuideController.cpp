/*
 * Turns one stage row into the messages of a scripted battle and feeds them to the battle session
 * from the frame update. SetGuideStageBean parses the row and names the participants;
 * InitialBattlefieldDeploy must come after it, since it builds the opening board from the parsed
 * cells, and then raises hasMessage. From there callers leave a step in type and OnUpdate passes
 * it to RunPending, so type and hasMessage act as a queue with a single slot. While any of the
 * three hold flags is set the update stops early, battle clock included; ContinueBattle lowers all
 * three.
 */
#include "tutorial/BattleGuideController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <utility>

#include "app/hooks/AppHook.h"
#include "app/hooks/GuideTypes.h"
#include "app/hooks/TutorialHooks.h"
#include "battle/BattleState.h"
#include "battle/GamePhase.h"
#include "battle/playBattleData.h"
#include "battle_view/screens/BattleSessionSystem.h"
#include "battlesession/BattleScreen.h"
#include "battlesession/BattleScreenSession.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "config/CardInfo.h"
#include "config/DBtools.h"
#include "config/SrcFactory.h"
#include "config/tables/TutorialTables.h"
#include "engine/json/BoundedJson.h"
#include "engine/runtime/Boxed.h"
#include "engine/runtime/StaticResets.h"
#include "engine/runtime/Time.h"
#include "foundation/FLogger.h"
#include "protocol/fight/FightMessages.h"
#include "protocol/fight/FightRecords.h"
#include "protocol/records/PlayerRecords.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace battleguide_detail {

using Row = std::vector<std::int32_t>;

// Names the row and the column, so a bad cell can be found in the table from the log alone.
void CellError(const T_guideStageBean& row, const char* column, const std::string& why) {
    FLogger::LogError("战斗指引配置 " + row.Id() + " 列 " + column + ": " + why);
}

// The cell as a JSON array; anything else is logged and read as empty.
nlohmann::json ArrayCell(const T_guideStageBean& row, const char* column, const std::string& text) {
    // An empty cell is an ordinary way to say "nothing" and is not logged, unlike text that fails
    // to parse.
    if (text.empty()) return nlohmann::json::array();
    nlohmann::json cell = engine::safejson::Read(text, std::string("t_guideStage ") + column);
    if (cell.is_discarded() || !cell.is_array()) {
        CellError(row, column, "not a JSON array, read as empty: " + text);
        return nlohmann::json::array();
    }
    return cell;
}

// An int from a JSON value; false when it is none (or out of the 32-bit range).
bool IntOf(const nlohmann::json& value, std::int32_t& out) {
    // A number written with a fraction, such as 3.0, is a float to the JSON library and is refused
    // too. On every refusal out keeps its old value.
    if (!value.is_number_integer()) return false;
    const auto wide = value.get<std::int64_t>();
    // Compared in 64 bits before narrowing: 2147483648 is refused here, where the cast would turn
    // it into another number.
    if (wide < INT32_MIN || wide > INT32_MAX) return false;
    out = static_cast<std::int32_t>(wide);
    return true;
}

// A flat int array; a value that is no int makes the whole cell empty.
Row IntArray(const T_guideStageBean& row, const char* column, const std::string& text) {
    Row values;
    for (const nlohmann::json& value : ArrayCell(row, column, text)) {
        std::int32_t v = 0;
        if (!IntOf(value, v)) {
            CellError(row, column, "holds a value that is no int, read as empty: " + text);
            return {};
        }
        values.push_back(v);
    }
    return values;
}

// An array of int arrays. An entry that is no int array, or whose length is not allowed, gives
// `refused`: skipped when that is none, else put in its place so later entries keep their positions.
std::vector<Row> Entries(const T_guideStageBean& row, const char* column, const std::string& text,
                         const std::vector<std::size_t>& lengths, const std::optional<Row>& refused) {
    std::vector<Row> entries;
    std::size_t k = 0;
    for (const nlohmann::json& entry : ArrayCell(row, column, text)) {
        Row values;
        bool ok = entry.is_array();
        if (ok) {
            for (const nlohmann::json& value : entry) {
                std::int32_t v = 0;
                // After the first bad value ok stays false and IntOf is no longer called; the
                // zeros still pushed do no harm, because the whole entry is dropped below.
                ok = ok && IntOf(value, v);
                values.push_back(v);
            }
        }
        // The length is checked here once, so callers may index an accepted entry without testing
        // its size again.
        ok = ok && std::find(lengths.begin(), lengths.end(), values.size()) != lengths.end();
        if (ok) {
            entries.push_back(std::move(values));
        } else {
            // k is the entry's position in the cell counted from 0, refused entries included, so
            // it matches what the table's editor sees.
            CellError(row, column, "entry " + std::to_string(k) + " is not usable: " + engine::safejson::Excerpt(entry));
            if (refused) entries.push_back(*refused);
        }
        ++k;
    }
    return entries;
}

std::shared_ptr<Card> HandCardOf(std::int32_t id, std::int32_t guid) {
    auto card = std::make_shared<Card>();
    card->Id(id);
    card->Guid(guid);
    return card;
}

// Card ids above 0 in hand order; the guid is the value's position, empty slots included.
std::vector<std::shared_ptr<Card>> HandOf(const Row& values) {
    std::vector<std::shared_ptr<Card>> hand;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // [0, 1001, 0, 1002] gives card 1001 with guid 1 and card 1002 with guid 3.
        if (values[i] > 0) hand.push_back(HandCardOf(values[i], static_cast<std::int32_t>(i)));
    }
    return hand;
}

// Builds either side: the player is passed country 0 and ai 0, the scripted opponent id 0, country
// -1 and ai 1. The other values are the same for both.
std::shared_ptr<BoxerInfo> Participant(std::int64_t id, std::string name, std::int32_t country, std::int32_t cardNum,
                                       std::int32_t ai) {
    auto info = std::make_shared<ShowInfo>();
    info->Name(std::move(name));
    info->Country(country);
    info->Head(1);
    auto boxer = std::make_shared<BoxerInfo>();
    boxer->BoxerId(id);
    boxer->ShowInfo(std::move(info));
    boxer->CardNum(cardNum);
    boxer->Ai(ai);
    boxer->Rank(0);
    boxer->Random(0);
    return boxer;
}

// Looks at the first slot only and yields 0 or 1, not the hand's size: [0, 1001] gives 0 although
// the hand holds a card, and an empty hand gives 0.
std::int32_t FirstCardNum(const Row& hand) { return !hand.empty() && hand.front() >= 1 ? 1 : 0; }

double DefaultNow() { return engine::Time::RealSinceStartupPrecise(); }

// The source is looked up on each call, so setting or clearing Stopwatch takes effect at the next
// reading.
double Now() { return BattleGuideController::Stopwatch ? BattleGuideController::Stopwatch() : DefaultNow(); }

// Clearing the function is enough to restore the engine's clock, because Now falls back to it when
// none is set.
void ResetBattleGuideStatics() { BattleGuideController::Stopwatch = nullptr; }

}  // namespace battleguide_detail

// Each column is read on its own, so one refused cell leaves the others usable.
GuideStageCells GuideStageCells::Parse(const T_guideStageBean& row) {
    using namespace battleguide_detail;
    GuideStageCells cells;
    cells.initial_hand = IntArray(row, "initial_hand", row.Initial_hand());
    cells.initial_hand_enemy = IntArray(row, "initial_hand_enemy", row.Initial_hand_enemy());
    // A refused unit is simply left out: the board entries carry their own coordinates, so their
    // order in the cell does not place them.
    cells.initial_hand_our = Entries(row, "initial_hand_our", row.Initial_hand_our(), {3}, std::nullopt);
    cells.our_card = IntArray(row, "our_card", row.Our_card());
    // A refused round keeps its place as a round without a deployment.
    cells.sequence_enemy = Entries(row, "sequence_enemy", row.Sequence_enemy(), {1, 3}, Row{0});
    cells.pause_unit = IntArray(row, "pause_unit", row.Pause_unit());
    return cells;
}

// The three messages start empty but not null, so they can be read before a stage is set.
BattleGuideController::BattleGuideController()
    : pcd(std::make_shared<ResBoxerInfoMessage>()),
      battleState(std::make_shared<ResRoundInfoMessage>()),
      DeployRecord(std::make_shared<ResDeployInfoMessage>()) {}

// Registers only the stopwatch; the state of the controller itself is reset by ClearData.
void RegisterBattleGuideStatics() {
    engine::StaticResets::Register("tutorial.battleguide", &battleguide_detail::ResetBattleGuideStatics);
}

// ---- Loading the stage and the opening board ----

void BattleGuideController::SetGuideStageBean(const std::string& id, std::function<void()> call) {
    using namespace battleguide_detail;
    // Restarts the walk through pause_unit. SetSuspend raises the index before reading, so entry 0
    // is never read there; it is put in attackID at the end of this method.
    pauseIndex = 0;
    _callBack = std::move(call);
    guideBean = SrcFactory::t_guideStageContainer ? SrcFactory::t_guideStageContainer->GetBean(id) : nullptr;
    // An unknown id, or a container that is not loaded, ends here with isBattleGuide untouched.
    // The bean is null by then, which makes InitialBattlefieldDeploy refuse as well.
    if (!guideBean) {
        FLogger::LogError(kStageMissing);
        return;
    }
    isBattleGuide = true;
    cells = GuideStageCells::Parse(*guideBean);

    BattleServices& services = BattleServices::Current();
    pcd = std::make_shared<ResBoxerInfoMessage>();
    pcd->Boxer1(Participant(services.PlayerId(), services.PlayerName(), 0, FirstCardNum(cells.initial_hand), 0));
    pcd->Boxer2(Participant(0, LanguageTool::GetTextByKey(guideBean->Enemy_name()), -1,
                            FirstCardNum(cells.initial_hand_enemy), 1));
    // The opening step is only chosen here; InitialBattlefieldDeploy raises hasMessage once the
    // board that this step hands over is ready.
    type = BattleGuideFlow::BattleStart;
    pcd->LiuXing(0);
    attackID = cells.pause_unit.empty() ? 0 : cells.pause_unit.front();
}

void BattleGuideController::InitialBattlefieldDeploy() {
    using namespace battleguide_detail;
    if (!guideBean) {
        FLogger::LogError(kStageMissing);
        return;
    }
    BattleSystem* session = BattleSessionSystem::Current();
    // Both pointers may be null. The messages are still built then, and only the writes into the
    // session and its screen are skipped.
    BattleStateClient* state = session != nullptr ? session->State.get() : nullptr;
    dcard = DBtools::GetCardMod(kThreatCard);
    // Each new opening may warn once more about a missing threat card.
    threatWarned_ = false;

    battleState = std::make_shared<ResRoundInfoMessage>();
    for (const Row& unit : cells.initial_hand_our) {
        const std::shared_ptr<const dCard> card = DBtools::GetCardMod(unit[0]);
        // UITool is asked only when the card exists; without its info there is no life value for
        // the unit, so the unit is skipped and the rest of the board goes on.
        const std::shared_ptr<CardInfo> info = card ? UITool::GetCardInfo(card, false) : nullptr;
        if (!info) {
            FLogger::LogWarning("战斗指引配置 " + guideBean->Id() + ": 没有卡牌 " + std::to_string(unit[0]) + "，跳过该单位");
            continue;
        }
        auto fighter = std::make_shared<BaseFighter>();
        fighter->Id(unit[0]);
        fighter->Hp(info->Life);
        // Entries 1 and 2 exist, since Parse accepts only board entries of three values.
        fighter->X(unit[1]);
        fighter->Y(unit[2]);
        battleState->Fighters().push_back(std::move(fighter));
    }

    auto boxer1 = std::make_shared<BoxerRoundInfo>();
    boxer1->CardsInHand(HandOf(cells.initial_hand));
    boxer1->Cards(cells.our_card);
    // Moves the session's serial on by the library's size, so 0 becomes 4 with four cards.
    // RoundDeckRecord builds the guids of the opponent's cards on top of it.
    if (state != nullptr) state->CardSerial += static_cast<std::int32_t>(cells.our_card.size());
    boxer1->CardsInLib(boxer1->Cards());

    auto boxer2 = std::make_shared<BoxerRoundInfo>();
    boxer2->CardsInHand(HandOf(cells.initial_hand_enemy));
    // Moves of an earlier stage must go first: with a shorter new script, its later rounds would
    // otherwise still find them.
    EnemyVect.Clear();
    for (std::size_t k = 0; k < cells.sequence_enemy.size(); ++k) {
        const Row& entry = cells.sequence_enemy[k];
        // An entry of 0 adds no card to the opponent's library but still gets its place in
        // EnemyVect below.
        if (entry[0] > 0) boxer2->Cards().push_back(entry[0]);
        EnemyV move;
        move.id = entry[0];
        // Only lengths 1 and 3 get through Parse, so whatever is not a single value has both
        // coordinates.
        move.v = entry.size() == 1 ? Vect(-1, -1) : Vect(entry[1], entry[2]);
        // The key is the entry's position from 0, and RoundDeckRecord looks up round - 1. Keys
        // have no gaps, which lets it use the count as the last scripted round.
        EnemyVect.SetItem(static_cast<std::int32_t>(k), {move});
    }
    boxer2->CardsInLib(boxer2->Cards());

    battleState->Seed(kSeed);
    boxer1->Hp(guideBean->Initial_life_our());
    boxer2->Hp(guideBean->Initial_life_enemy());
    boxer1->Mana(guideBean->Initial_power());
    boxer2->Mana(guideBean->Initial_power());
    // The screen's limit, the starting mana of both sides and manaInitValue come from the same
    // column and must stay equal.
    if (session != nullptr && session->Screen() != nullptr) session->Screen()->RoundMaxMana = guideBean->Initial_power();
    manaInitValue = guideBean->Initial_power();
    battleState->Boxer1(std::move(boxer1));
    battleState->Boxer2(std::move(boxer2));

    battleState->Index(0);
    // A session already in round 2 or later keeps its number; 0, 1 or no state gives round 1.
    battleState->Round(state != nullptr && state->RoundNumber >= 2 ? state->RoundNumber : 1);
    if (state != nullptr) state->HasCardChangePhase = false;
    battleState->Areas({});
    battleState->FightStep(static_cast<std::int32_t>(GamePhase::BattleStartPhase));
    // Raised last, when participants and board are both complete, because the next update may
    // consume them.
    hasMessage = true;
}

// ---- Player actions ----

void BattleGuideController::UasCard(const DeployEntry& n) {
    // A second card dropped before the next update replaces the first one, since there is a single
    // slot. The plan also stays stored after it is shown, and RoundDeckRecord puts it into the
    // round's record.
    MyCardUsePlan = n;
    type = BattleGuideFlow::UsaCards;
    hasMessage = true;
}

void BattleGuideController::ClickEndTrunBu() {
    // Replaces a step that has not run yet. RunPending carries this one through to the delivery of
    // the record within one update.
    type = BattleGuideFlow::EndDeck;
    hasMessage = true;
}

void BattleGuideController::SetPendingStep(BattleGuideFlow step, bool message) {
    // With message false the step is only stored and waits until something raises hasMessage.
    type = step;
    hasMessage = message;
}

// ---- Pauses ----

bool BattleGuideController::GuideLive() {
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    return tutorial.HasTutorialForm() && tutorial.isGuide();
}

namespace battleguide_detail {
std::int32_t RoundNumber() {
    BattleSystem* session = BattleSessionSystem::Current();
    // Without a battle the round is 0, which can never satisfy the round 2 test of a unit clash.
    return session != nullptr && session->State ? session->State->RoundNumber : 0;
}
}  // namespace battleguide_detail

void BattleGuideController::SetSuspend(bool suspend) {
    // Counts every call, whether or not the battle is held. With [7001, 7002], attackID starts at
    // 7001, the first call sets 7002, and later calls run past the list and keep 7002.
    ++pauseIndex;
    const std::vector<std::int32_t>& units = cells.pause_unit;
    if (units.size() > 1 && pauseIndex < static_cast<std::int32_t>(units.size())) {
        attackID = units[static_cast<std::size_t>(pauseIndex)];
    }
    // Only the unit clashes of round 2 hold the battle.
    isSuspend = suspend && battleguide_detail::RoundNumber() == 2;
    if (GuideLive()) {
        AppHook<TutorialHooks>::Current().DoGuide(GuideValue(ConditionType::UnitClash), 0);
        FLogger::Log("角色对撞");
    }
    // Depends on the argument and not on isSuspend, so the callback also runs for a clash that
    // does not hold, such as one in round 1.
    if (suspend && _callBack) _callBack();
}

void BattleGuideController::SetVornSuspend(bool hold) {
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    // When the guide may not pause, the flag is left as it was and nothing is reported.
    if (!GuideLive() || !tutorial.isCanPause()) {
        FLogger::Log("拳头对撞  不满足暂停条件");
        return;
    }
    // The strike clash holds the battle in every round but round 2.
    isVornSuspend = hold && battleguide_detail::RoundNumber() != 2;
    FLogger::Log({engine::Boxed("拳头对撞  暂停 "), engine::Boxed(isVornSuspend)});
    tutorial.DoGuide(GuideValue(ConditionType::StrikeClash), 0);
}

void BattleGuideController::SetHurtSnspend(bool hold) {
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    if (!GuideLive() || !tutorial.isCanPause()) return;
    tutorial.DoGuide(GuideValue(ConditionType::PlayerLosesHp), 0);
    isHurtSnspend = hold;
    FLogger::Log("玩家掉血");
}

void BattleGuideController::ContinueBattle() {
    // Gives back the permission to use the strike along with ending the hold.
    AppHook<TutorialHooks>::Current().isCanUseVorn(true);
    // All three must fall together: OnUpdate stands still while a single one is left.
    isHurtSnspend = false;
    isSuspend = false;
    isVornSuspend = false;
    BattleSystem* session = BattleSessionSystem::Current();
    if (session != nullptr && session->Screen() != nullptr) session->Screen()->ClearThreatRangeDisplay();
}

// ---- Clearing ----

void BattleGuideController::ClearData() {
    guideBean = nullptr;
    cells = {};
    // Fresh empty messages instead of null, so code reading them after a clear still finds an
    // object.
    pcd = std::make_shared<ResBoxerInfoMessage>();
    battleState = std::make_shared<ResRoundInfoMessage>();
    MyCardUsePlan = {};
    DeployRecord = std::make_shared<ResDeployInfoMessage>();
    // With no step and no message, the next update has nothing to run.
    type = BattleGuideFlow::None;
    hasMessage = false;
    isSuspend = false;
    isBattleGuide = false;
    _callBack = nullptr;
    attackID = 0;
    manaInitValue = 0;
    EnemyVect = Map<std::int32_t, std::vector<EnemyV>>();
}

// ---- The per-frame update ----

void BattleGuideController::CheckSlowFrame(double startedAt, const char* where) const {
    const double elapsed = battleguide_detail::Now() - startedAt;
    // Exactly half a second is not logged yet. The time runs from the start of the update, so a
    // slow first part shows up at the later checkpoint as well.
    if (elapsed > kSlowFrameSeconds) {
        FLogger::LogError({engine::Boxed("战斗指引帧耗时过长 "), engine::Boxed(where), engine::Boxed(" 秒 = "),
                           engine::Boxed(elapsed)});
    }
}

void BattleGuideController::OnUpdate(float deltaTime) {
    BattleSystem* session = BattleSessionSystem::Current();
    BattleScreen* screen = session != nullptr ? session->Screen() : nullptr;
    // Leaves before touching anything, so a pending step waits for a screen and a battle state.
    if (screen == nullptr || !session->State) return;
    const double startedAt = battleguide_detail::Now();

    if (isSuspend || isVornSuspend || isHurtSnspend) {
        FLogger::Log({engine::Boxed("暂停了   IsSuspend   "), engine::Boxed(isSuspend), engine::Boxed("  IsVornSuspend   "),
                      engine::Boxed(isVornSuspend), engine::Boxed("  IsHurtSnspend  "), engine::Boxed(isHurtSnspend)});
        // Repeated on every held frame of round 1, since this branch is the only drawing done
        // during the hold.
        if (isVornSuspend && session->State->RoundNumber == 1) {
            if (dcard) {
                screen->ShowCardThreatArea(2, 0, dcard, session->LocalPlayerIndex);
            } else if (!threatWarned_) {
                threatWarned_ = true;
                FLogger::LogWarning("战斗指引: 没有卡牌 " + std::to_string(kThreatCard) + "，不显示威胁范围");
            }
        }
        // Returning before AdvanceTime is what stops the battle clock. Pending steps stay queued
        // too.
        return;
    }

    session->State->AdvanceTime(deltaTime, deltaTime, 3);
    BattleStateClient* state = session->State.get();
    // The pointer is taken again after the clock step, so if that step drops the session's state
    // the update ends here.
    if (state == nullptr) return;

    std::array<std::int32_t, 2> mana{0, 0};
    for (std::int32_t side = 0; side < 2; ++side) {
        // A side without a player keeps its 0 from the line above.
        if (const playBattleData* player = BattleScreenRules::SidePlayer(*state, side)) {
            mana[static_cast<std::size_t>(side)] = player->RemainingMana();
        }
    }
    // The screen remembers the last pair shown, so the mana display is refreshed only when a
    // side's value changes.
    if (mana != screen->oldmana) {
        screen->oldmana = mana;
        screen->UpdateManaUi(1);
    }

    if (state->CurrentPhase == GamePhase::RoomClosedPhase) {
        CheckSlowFrame(startedAt, "RoomClosedPhase");
        // In a closed room pending steps are not run.
        return;
    }
    screen->ShowOpponentThinkingHint(state->CurrentPhase == GamePhase::OwnDeployDoneWaitingPhase);
    CheckSlowFrame(startedAt, "phase");

    while (hasMessage) {
        screen->ShowWaitMask(false);
        // RunPending returns true only after EndDeck, so the loop goes round again just to deliver
        // the record made there.
        if (!RunPending(*session, *screen)) break;
    }
    CheckSlowFrame(startedAt, "message");
}

bool BattleGuideController::RunPending(BattleSystem& session, BattleScreen& screen) {
    switch (type) {
        case BattleGuideFlow::None:
            // Leaves hasMessage raised, so a step stored later runs without a new signal.
            return false;
        case BattleGuideFlow::BattleStart:
            session.InitPlayerInfo(pcd);
            session.InitDeployInfo(battleState);
            // Only prepared: hasMessage falls at the end of this call, and InitDeck runs once it
            // is raised again.
            type = BattleGuideFlow::InitDeck;
            break;
        case BattleGuideFlow::InitDeck:
            if (GuideLive()) AppHook<TutorialHooks>::Current().DoGuide(GuideValue(ConditionType::RoundNStart), 1);
            type = BattleGuideFlow::None;
            break;
        case BattleGuideFlow::UsaCards:
            screen.ConfirmUseCard(MyCardUsePlan, 0);
            session.StartDeploy();
            break;
        case BattleGuideFlow::EndDeck:
            session.State->CurrentPhase = GamePhase::OwnDeployDoneWaitingPhase;
            screen.ShowEndTurnButton(false);
            // Builds the record and sets type to EndDeckPhase. Returning true with hasMessage
            // still up makes the loop deliver it in the same update.
            RoundDeckRecord(session);
            return true;
        case BattleGuideFlow::EndDeckPhase:
            session.OnDeployRecordReceived(DeployRecord);
            break;
        case BattleGuideFlow::BattleVictory: {
            // The phase is tested before the screen is read again, because ReturnToMenu may take
            // the screen away.
            if (session.State->CurrentPhase == GamePhase::WaitForPlayersPhase) screen.ReturnToMenu();
            // Leaving may have reset the session (its screen and state); only what is still there is told.
            BattleScreen* still = session.Screen();
            if (still != nullptr) {
                still->IsVictorious = true;
                if ((still->EndReason == GameOverReason::OpponentDisconnected ||
                     still->EndReason == GameOverReason::PlayerSurrendered) &&
                    session.State) {
                    session.State->CurrentPhase = GamePhase::BattleEndPhase;
                }
            }
            break;
        }
    }
    // Marks the step as done. type may keep its value, so raising hasMessage alone would run the
    // same step again.
    hasMessage = false;
    return false;
}

void BattleGuideController::RoundDeckRecord(BattleSystem& session) {
    const std::int32_t round = session.State->RoundNumber;
    DeployRecord = std::make_shared<ResDeployInfoMessage>();
    DeployRecord->Round(round);
    DeployRecord->Seed(kSeed);
    DeployRecord->Deploys1({BattleScreenSession::DeployOf(MyCardUsePlan)});
    // Makes a new object on each call, so the two sides do not share one card.
    auto noCard = [] {
        auto card = std::make_shared<Card>();
        card->Id(0);
        return card;
    };
    DeployRecord->ManaCard1(noCard());
    DeployRecord->ManaCard2(noCard());
    ++cardGuid;
    std::vector<EnemyV> moves;
    // Round 1 reads key 0. With three scripted entries, round 3 reads key 2, and round 4 finds
    // nothing, so the opponent deploys no card.
    if (round >= 1 && EnemyVect.Count() >= round && EnemyVect.TryGetValue(round - 1, moves)) {
        for (const EnemyV& move : moves) {
            // An entry of 0 is a round in which the opponent places nothing.
            if (move.id <= 0) continue;
            auto deploy = std::make_shared<Deploy>();
            deploy->CardId(move.id);
            // In round 2 with a serial of 4 the guid is 6.
            deploy->Guid(static_cast<std::int32_t>(round + session.State->CardSerial));
            deploy->Round(round);
            deploy->Fighter(1);
            // A script entry without a cell passes on (-1, -1).
            deploy->X(move.v.X);
            deploy->Y(move.v.Y);
            DeployRecord->Deploys2().push_back(std::move(deploy));
        }
    }
    // RunPending picks this step up on its next pass and hands over the record just built.
    type = BattleGuideFlow::EndDeckPhase;
}
