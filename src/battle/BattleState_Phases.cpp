/*
 * Runs a battle's phases. AdvanceTime is called with each frame's times, adds them to the phase
 * and round clocks and dispatches on CurrentPhase, while OnStartRound moves the battle into the
 * next round or ends it at the round limit. Both go through RoundStartSupply, which uses
 * RoundNumber to decide what each player draws and whether mana is restored. The clash is a
 * resumable routine held in unitproc: it shares PhaseElapsed and CurrentPhase with the machine and
 * is advanced by at most one step per frame.
 */
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleState.h"
#include "battle/HandSnapshot.h"
#include "battle/RandomFactory.h"

namespace {

constexpr std::string_view kRoundLimitWinnerTag = "游戏结束原因.回合数平局随机胜负  ==  获取随机数 ===  BattleState  301  == ";

// The scripted tutorial battle is running.
const BattleGuideHook* RunningGuide(const BattleState& state) {
    // Null stands both for no controller and for one whose tutorial is not running, so callers
    // test a single pointer.
    const BattleGuideHook* guide = state.battleSystem().Services().GuideController();
    return guide != nullptr && guide->IsBattleGuide() ? guide : nullptr;
}

}  // namespace

// The phase is read once per call, so a change made in a case takes effect on the next frame.
// frameTime feeds the phase clock and the card-change countdown; realFrameTime feeds only the
// round clock.
void BattleState::AdvanceTime(float frameTime, float realFrameTime, std::int32_t pveBattlesFought) {
    PhaseElapsed += frameTime;
    RoundElapsed += realFrameTime;
    switch (CurrentPhase) {
        case GamePhase::WaitForPlayersPhase:
            HandleWaitingForPlayersPhase(frameTime);
            break;
        case GamePhase::BattleStartPhase:
            if (pveBattlesFought <= 2) HasCardChangePhase = false;
            // The tutorial leaves before the supply: no hand is dealt here and PhaseElapsed runs
            // on into the deploy phase.
            if (RunningGuide(*this) != nullptr) {
                CurrentPhase = GamePhase::DeployPhase;
                break;
            }
            CurrentPhase = GamePhase::CardChangePhase;
            PhaseElapsed = 0;
            if (IsReplay) ClearRoundStatistics();
            // RoundNumber is still 0 at a normal battle start, so this deals the initial hands and
            // restores no mana.
            RoundStartSupply();
            HandleBattleStartPhase();
            break;
        case GamePhase::CardChangePhase:
            // The hands were already dealt on the previous frame, so skipping the card change
            // loses no cards.
            if (!HasCardChangePhase) {
                CurrentPhase = GamePhase::RoundStartPhase;
                break;
            }
            CardChangeTimeLeft -= frameTime;
            if (CardChangeTimeLeft < 0) {
                // Repeated on every frame the phase stays 20; the screen sends the choice only once.
                CardChangeTimeLeft = 0;
                if (BattleScreenHook* screen = battleSystem().uiSys) screen->onChangeCard();
            } else {
                HandleCardChangePhase();
            }
            break;
        case GamePhase::RoundStartPhase:
            break;  // waits for the server's round start
        case GamePhase::DeployPhase:
            HandleDeployPhase();
            break;
        case GamePhase::OwnDeployDoneWaitingPhase:
            HandleOwnDeployDonePhase();
            break;
        case GamePhase::ClashStartPhase:
            // Only creates the routine; its first step comes with the next frame, in the animation
            // phase.
            unitproc.emplace(ClashProcess());
            CurrentPhase = GamePhase::ClashAnimationPhase;
            break;
        case GamePhase::ClashAnimationPhase:
            // A negative PhaseElapsed is a wait the routine set for itself. At -1 with frames of
            // 0.25 it reaches 0, and resumes, on the fourth frame.
            if (PhaseElapsed >= 0 && unitproc) StepClash();
            break;
        case GamePhase::ClashEndPhase:
            // The phase is not changed here, so the handler runs again on each frame until
            // PhaseElapsed is set back below 1 or the phase moves on.
            if (PhaseElapsed >= 1) {
                unitproc.reset();
                HandleClashEndPhase();
            }
            break;
        case GamePhase::BattleEndPhase:
            HandleBattleEndPhase();
            break;
        default:
            break;  // room closed and unknown values
    }
}

void BattleState::StepClash() {
    // The routine sets its own waits (PhaseElapsed) and phase 80; its values carry nothing for the machine.
    // A rule failure inside a step must not leave the frame: the routine is dropped and the battle waits for
    // the server, as it would after a dropped routine.
    std::string failure;
    try {
        unitproc->Next();
        return;
    } catch (const std::exception& error) {
        // The text belongs to the exception object, so it is copied before the handler ends.
        failure = error.what();
    } catch (...) {
        failure = "unknown exception";
    }
    // With unitproc empty, AdvanceTime steps nothing more and the phase stays at the clash
    // animation.
    unitproc.reset();
    Logdebug("战斗过程异常  ==  中止本回合战斗流程 == ", failure);
    FLogger::LogError("BattleState.AdvanceTime: the clash routine failed and was dropped: " + failure);
}

void BattleState::OnStartRound() {
    Logdebug("收到   开始回合阶段消息   处理前回合数", RoundNumber);
    // Must come before the supply and the new round's events: it files the finished round's deaths
    // as last round's and zeroes the counters.
    ClearRoundStatistics();
    RoundNumber += 1;
    RoundElapsed = 0;
    DeployTimeLeft = RoundTimeLimit;
    // The comparison is strict: with a limit of 12, round 11 is still played and the start of
    // round 12 ends the battle.
    if (RoundNumber < MaxRounds) {
        RoundStartSupply();
        AdjustHandCosts();
        PreDeployInsight();
        CurrentPhase = GamePhase::DeployPhase;
        PhaseElapsed = 0;
        HandleRoundStartPhase();
        HasCardChangePhase = false;
        return;
    }
    // Both lives are read below, so without two players no winner is declared.
    if (!PlayerStates[0] || !PlayerStates[1]) {
        FLogger::LogError("BattleState.OnStartRound: the battle has no two players");
        return;
    }
    const std::int32_t first = PlayerStates[0]->Life();
    const std::int32_t second = PlayerStates[1]->Life();
    if (first < second) {
        GameOver(1, GameOverReason::RoundLimit);
    } else if (first > second) {
        GameOver(0, GameOverReason::RoundLimit);
    } else {
        // A local tie-break; the server's result decides.
        battleSystem().randomFactory = RandomFactory(std::abs(battleSystem().Services().LocalMilliseconds()));
        // The bound is exclusive, so the draw gives 0 or 1, which is directly the winner's index.
        const std::int32_t winner = NextIntLogged(kRoundLimitWinnerTag, 2);
        GameOver(winner, GameOverReason::RoundLimitDrawRandomWinner);
    }
}

void BattleState::ClearRoundStatistics() {
    RoundDeathCount = 0;
    for (std::size_t i = 0; i < PlayerStates.size(); ++i) {
        // The count is handed over before it is zeroed. Two deaths on side 1 become
        // LastRoundDeaths 2; a second call straight after would overwrite that with 0.
        if (PlayerStates[i]) PlayerStates[i]->LastRoundDeaths = RoundSideDeathCounts[i];
        RoundSideDeathCounts[i] = 0;
    }
    RoundSideDeadUnits[0] = std::vector<std::int32_t>();
    RoundSideDeadUnits[1] = std::vector<std::int32_t>();
    for (const auto& player : PlayerStates) {
        if (player) player->RoundBurnedCard = nullptr;
    }
    for (const auto& column : CurrentDeployment) {
        for (BattlefieldUnit* unit : column) {
            if (unit == nullptr) continue;
            // The kill mark stays: a unit marked in the clash dies at the next settlement.
            unit->UnitDamageDealtThisRound = 0;
            unit->DamageDealtThisRound = 0;
            unit->KingDamageThisRound = 0;
            unit->NewUnitDamageTakenThisRound = 0;
            unit->DamageTakenThisRound = 0;
            unit->IsNewUnit = false;
            unit->DamagedByThisRound.clear();
            unit->UnitsDestroyedThisRound = 0;
            unit->BeforeAttackAbilityFired = false;
            unit->AttacksThisRound = 0;
        }
    }
}

void BattleState::RoundStartSupply() {
    Logdebug(RoundNumber, "回合开始补给");
    for (const auto& player : PlayerStates) {
        if (player) {
            SupplyPlayer(*player);
        } else {
            FLogger::LogError("BattleState.RoundStartSupply: a player is missing");
        }
    }
}

// Cost modifiers move before the draw, so a card drawn in this supply first shifts in the next
// one. Round 0 deals the initial hand, round 1 gives mana only, and later rounds give one card and
// mana.
void BattleState::SupplyPlayer(playBattleData& player) {
    // Slot order, as the other cost walks.
    for (const auto& card : HandSnapshot(player)) {
        if (card->Template) {
            if (card->Template->CostModifier == CostModifierType::MinusOnePerRound) {
                card->CostModifier -= 1;
            } else if (card->Template->CostModifier == CostModifierType::PlusOnePerRound) {
                card->CostModifier += 1;
            }
        }
        UpdateHandCostsOnClient(player, card);
    }
    if (RoundNumber == 0) {
        DrawCards(player.InitialHandCount, player, 0);
    } else if (RoundNumber == 1) {
        RestoreRoundMana(1, player);
    } else if (RoundNumber >= 2) {
        DrawCards(1, player, 0);
        RestoreRoundMana(RoundNumber, player);
    }
}

void BattleState::RestoreRoundMana(std::int32_t round, playBattleData& player) {
    std::int32_t bonus = 0;
    for (std::int32_t x = 0; x < BoardColumns; ++x) {
        for (std::int32_t y = 0; y < BoardRows; ++y) {
            const BattlefieldUnit* unit = CurrentDeployment[x][y];
            // A silenced unit neither gives nor takes mana, whichever side owns it.
            if (unit == nullptr || unit->Data.Silence >= 1) continue;
            const bool own = unit->OwnerIndex() == player.Index;
            const std::int32_t extra = own ? unit->Data.OwnExtraMana : unit->Data.EnemyExtraMana;
            if (extra == 0) continue;
            bonus += extra;
            ShowExtraManaOnClient(player.Index, extra, unit->X, unit->Y);
        }
    }
    // Base mana is round + 1 capped at MaxMana: with a cap of 9, round 2 gives 3 and round 11
    // gives 9. The bonus is added after the cap, so it can exceed MaxMana, and a large penalty
    // stops at 0.
    std::int32_t mana = std::max(0, bonus + std::min(player.MaxMana, round + 1));
    // Replaces the whole sum, board bonus included: round 4 with an initial value of 3 gives 6.
    if (const BattleGuideHook* guide = RunningGuide(*this)) mana = round + guide->ManaInitValue() - 1;
    player.SetRemainingMana(mana);
    player.RoundMana = mana;
    player.DeployDone = false;
    Logdebug(player.Name, "：回复法力：", mana);
    ShowManaRestoredOnClient(player.Index, mana);
}
