#include <algorithm>
#include <charconv>
#include <memory>
#include <string>

#include "app/core/GameCenter.h"
#include "battle/BattleScreenRules.h"
#include "battle/GamePhase.h"
#include "battle/RandomFactory.h"
#include "battle/playBattleData.h"
#include "battle_view/screens/BattleLoading.h"
#include "battle_view/board/HAND_UI.h"
#include "battle_view/replay/BattleVideoSystem.h"
#include "battle_view/replay/ReplayControl.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "battle_view/screens/BattleUI_SysViews.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "config/BattleDataEnums.h"
#include "engine/animation/Animator.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/LanguageText.h"
#include "foundation/UIEventDefine.h"
#include "protocol/fight/FightMessages.h"
#include "protocol/fight/FightRecords.h"
#include "protocol/fightrecord/FightRecordMessages.h"
#include "protocol/records/RewardRecords.h"
#include "ui/lang/LanguageTool.h"

using battle_ui_views::ShowObject;

namespace battleui_replay_detail {

// A recorded operation's kind (OperateInfo.operateType).
using Op = PlayerOperationType;

void ShowTextObject(const engine::Ref<engine::Text>& ref, bool on) {
    if (engine::Text* t = ref.TryGet()) t->Owner()->SetActive(on);
}

void ScaleMask(const engine::Ref<engine::Transform>& mask, float scale) {
    if (engine::Transform* t = mask.TryGet()) t->SetLocalScale({scale, scale, scale});
}

std::string Shortest(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

RecordingInfo* Recording() {
    BattleVideoSystem* system = CurrentBattleVideoSystem();
    return system != nullptr ? system->BattleVideoInfo.get() : nullptr;
}

constexpr std::int32_t kPointsMatchFightType = 5;

void BeginCooldown() { EventManager::Instance().Broadcast(UIEventDefine::UIBeginCD); }

// The recorded round `step` rounds from the current one, for the next and back buttons; none without a
// recording or a board, or past either end of the recording.
const std::shared_ptr<ResRoundInfoMessage>* RoundFrom(RecordingInfo* recording, const BattleState* state,
                                                      std::int64_t step) {
    if (recording == nullptr || state == nullptr) return nullptr;
    const std::int64_t round = state->RoundNumber + step;
    if (round < 0 || round >= static_cast<std::int64_t>(recording->RoundInfos().size())) return nullptr;
    return &recording->RoundInfos()[static_cast<std::size_t>(round)];
}

}  // namespace battleui_replay_detail

bool BattleUI_Sys::WatchingReplay() const {
    if (battleui_replay_detail::Recording() != nullptr) return true;
    return system_ != nullptr && system_->Services().IsWatchingReplay();
}

engine::Routine BattleUI_Sys::loadrep() {
    for (int i = 0; i < 4; ++i) co_await engine::Frames{1};
    if (BattleVideoSystem* system = CurrentBattleVideoSystem()) system->InitBattleVideoInfo();
}

engine::Routine BattleUI_Sys::LoadingOver() {
    co_await engine::Seconds{0.4f};
    // The splash ends as in a live battle, so the intro's board entry runs; without one the overlay hides.
    engine::SceneObject* loading = LoadingUI.TryGet();
    if (loading == nullptr) co_return;
    if (BattleLoading* splash = loading->GetComponent<BattleLoading>()) {
        splash->Heid();
    } else {
        loading->SetActive(false);
    }
}

void BattleUI_Sys::WireReplayButtons() {
    const engine::Ref<BattleUI_Sys> self(this);
    engine::SceneObject* zone = RepZone.TryGet();
    if (zone == nullptr) return;
    const struct {
        const char* child;
        void (BattleUI_Sys::*action)();
    } buttons[] = {{"RepPlay", &BattleUI_Sys::RepPlay}, {"RepPause", &BattleUI_Sys::RepPause},
                   {"RepNext", &BattleUI_Sys::RepNext}, {"RepBack", &BattleUI_Sys::RepBack},
                   {"RepRest", &BattleUI_Sys::RepRest}, {"RepFast", &BattleUI_Sys::RepFast},
                   {"RepStop", &BattleUI_Sys::RepStop}};
    for (const auto& b : buttons) {
        engine::Transform* child = zone->GetTransform()->Find(b.child);
        engine::Button* button = child != nullptr ? child->Owner()->GetComponent<engine::Button>() : nullptr;
        if (button != nullptr) Own(button->onClick.AddListener(Callback<>(self, b.action)));
    }
}

void BattleUI_Sys::InitReplayInfo() {
    using namespace battleui_replay_detail;
    BattleState* state = State();
    RecordingInfo* recording = Recording();
    // The recording was checked when it arrived; one that went away since leaves the screen as it is.
    if (state == nullptr || recording == nullptr || recording->RoundInfos().empty()) return;
    // The panels as a live battle dresses them, from the recorded players. An opponent named by a
    // language key (no flag) leaves the scene's flags, signs and races; the recording's own fight type
    // decides the ladder signs, since the screen's may be another.
    ShowPanelNamesAndHeads();
    const playBattleData& local = system_->LocalPlayerData();
    const playBattleData& opponent = system_->OpponentPlayerData();
    if (local.Flag < 0 || opponent.Flag < 0) {
        if (engine::Text* name = P2Name.TryGet()) name->SetText(LanguageText(opponent.Name));
    } else {
        const BattleVideoSystem* videos = CurrentBattleVideoSystem();
        const bool pointsMatch =
            system_->fightType == kPointsMatchFightType || (videos != nullptr && videos->ReplayType == kPointsMatchFightType);
        DressPanels(PanelDressing{.ladder = pointsMatch, .computerFlag = true, .hiddenRaceKeepsMark = true});
    }
    for (const auto& arm : ArmAnimator) {
        if (engine::Animator* a = arm.TryGet()) a->SetBool("我方", true);
    }
    if (HAND_UI* own = P1Arm.TryGet()) own->Initialize(0, CellsGird);
    if (HAND_UI* other = P2Arm.TryGet()) other->Initialize(1, CellsGird);
    if (engine::SceneObject* strike = EndTurnButton.TryGet()) strike->GetTransform()->SetLocalPosition({999999, 999999, 999999});
    if (engine::Slider* timer = Timer.TryGet()) timer->GetTransform()->SetLocalPosition({999999, 999999, 999999});
    if (engine::Slider* surrender = SurButton.TryGet()) surrender->Owner()->SetActive(false);
    state->IsReplay = true;
    state->IsVictoryOrDefeat = false;
    state->RoundElapsed = 0;
    system_->InitDeployInfo(recording->RoundInfos()[0]);
    if (engine::Animator* hint = BurnHintAnimator.TryGet()) hint->Owner()->SetActive(false);
    ShowObject(RepZone, true);
    ShowTextObject(replaytime, true);
    StartRoutine(LoadingOver());
    for (const auto& mana : repmana) {
        engine::Text* text = mana.TryGet();
        if (engine::Transform* parent = text != nullptr ? text->GetTransform()->Parent() : nullptr) parent->Owner()->SetActive(true);
    }
    if (engine::Text* enemyMana = EnManaNum.TryGet()) {
        engine::Transform* parent = enemyMana->GetTransform()->Parent();
        if (engine::Transform* grand = parent != nullptr ? parent->Parent() : nullptr) grand->Owner()->SetActive(false);
    }
    ShowObject(m_chatPanel, false);
    if (engine::Button* chat = m_chatBtn.TryGet()) chat->Owner()->SetActive(false);
    WireReplayButtons();
    RepPlay();
    EventManager::Instance().Broadcast(UIEventDefine::UISplashWaitEnd);
}

bool BattleUI_Sys::ReplayBeforeRules() {
    BattleState* state = State();
    RecordingInfo* recording = battleui_replay_detail::Recording();
    if (state == nullptr || recording == nullptr) return false;
    // No round starts at the round limit: a recording that holds a record for that round (its start ended
    // the battle) ends there too, where the replay would otherwise wait for a round start forever.
    const std::int64_t rounds =
        std::min<std::int64_t>(static_cast<std::int64_t>(recording->RoundInfos().size()), state->MaxRounds);
    if (state->RoundNumber < rounds) return true;
    if (!state->IsVictoryOrDefeat) {
        const std::int32_t winner = recording->ResultInfo() ? recording->ResultInfo()->Vectory() : 0;
        StrikeDestroyAnimation(winner == 1 ? 0 : 1);
        state->IsVictoryOrDefeat = true;
        battleui_replay_detail::ScaleMask(videoMask, 1);
    }
    return false;
}

void BattleUI_Sys::ReplayAfterRules() {
    BattleState* state = State();
    if (state == nullptr) return;
    if (engine::Text* clock = replaytime.TryGet()) {
        const std::string elapsed = battleui_replay_detail::Shortest(state->RoundElapsed);
        clock->SetText(state->RoundNumber < 1
                           ? LanguageTool::GetTextByKey(kReplayChangeClockKey, "\n", elapsed)
                           : LanguageTool::GetTextByKey(kReplayClockKey, state->RoundNumber, "\n", elapsed));
    }
    if (state->CurrentPhase == GamePhase::BattleStartPhase) return;
    for (std::int32_t side = 0; side < 2; ++side) {
        const playBattleData* player = BattleScreenRules::SidePlayer(*state, side);
        engine::Text* text = static_cast<std::size_t>(side) < repmana.size() ? repmana[static_cast<std::size_t>(side)].TryGet() : nullptr;
        if (player == nullptr || text == nullptr) continue;
        text->SetText(player->RemainingMana() == player->RoundMana
                          ? std::to_string(player->RemainingMana())
                          : std::to_string(player->RemainingMana()) + "/" + std::to_string(player->RoundMana));
    }
    AdvanceReplay();
    state = State();
    if (state == nullptr) return;
    const GamePhase phase = state->CurrentPhase;
    for (std::int32_t side = 0; side < 2; ++side) {
        if (static_cast<std::size_t>(side) >= ReplayReadyHints.size()) break;
        const auto& hint = ReplayReadyHints[static_cast<std::size_t>(side)];
        if (phase == GamePhase::ClashAnimationPhase) {
            ShowObject(hint, false);
        } else if (phase == GamePhase::RoundStartPhase || phase == GamePhase::CardChangePhase) {
            const playBattleData* player = BattleScreenRules::SidePlayer(*state, side);
            ShowObject(hint, player != nullptr && player->DeployDone);
        }
    }
}

void BattleUI_Sys::ApplyReplayOperation(const OperateInfo& op, bool fast) {
    using namespace battleui_replay_detail;
    BattleState* state = State();
    if (state == nullptr) return;
    // Checked on arrival: 0 or 1.
    const std::int32_t side = op.BoxerIndex() == 1 ? 1 : 0;
    const bool enemy = side == 1;
    static const ::Deploy kNoCard;
    const ::Deploy& card = op.Deploy() ? *op.Deploy() : kNoCard;
    switch (static_cast<Op>(op.OperateType())) {
        case Op::UseCard:
            ConfirmUseCard(DeployEntry{card.CardId(), card.Guid(), card.Round(), card.X(), card.Y(), card.Fighter()}, side);
            break;
        case Op::ChangeCard:
            replaySelectCard(card.Guid(), enemy);
            break;
        case Op::ChangeCardEnd:
            replayChangeCard(0, false);
            ++state->RoundNumber;
            state->RoundElapsed = 0;
            break;
        case Op::BurnCard:
            ConfirmBurnCard(card.Guid(), side);
            break;
        case Op::DeployEnd:
            if (const auto& player = state->PlayerStates[static_cast<std::size_t>(side)]) player->DeployDone = true;
            break;
        case Op::Surrender: {
            const auto& player = state->PlayerStates[static_cast<std::size_t>(side)];
            const engine::Boxed name[] = {engine::Boxed(player ? player->Name : std::string())};
            state->ShowCenterTipOnClient(kSurrenderTipKey, FLogger::Args(name, 1));
            state->Logdebug("玩家操作记录类型.投降  玩家投降");
            state->CurrentPhase = GamePhase::BattleEndPhase;
            StrikeDestroyAnimation(side);
            ScaleMask(videoMask, 1);
            break;
        }
        case Op::DeployPhaseEnd:
            state->Logdebug(fast ? "RepFast  ==  玩家操作记录类型.部署阶段结束 == BattleUI_Sys == 2061 == seed =="
                                 : "录像推移  ==  玩家操作记录类型.部署阶段结束 == BattleUI_Sys == 738 == seed ==",
                            op.Seed());
            system_->randomFactory = RandomFactory(op.Seed());
            EndDeployPhase();
            break;
        case Op::CancelCardUse:
            ConfirmCancelDeployment(card.Guid(), side);
            break;
        default:
            break;
    }
}

void BattleUI_Sys::AdvanceReplay() {
    RecordingInfo* recording = battleui_replay_detail::Recording();
    BattleState* state = State();
    if (recording == nullptr || state == nullptr) return;
    // Operations may end the battle or the round; both are read afresh each time round.
    const auto& operations = recording->OperateInfos();
    while (state->RoundNumber < static_cast<std::int64_t>(recording->RoundInfos().size()) && nextmove >= 0 &&
           nextmove < static_cast<std::int64_t>(operations.size())) {
        const std::shared_ptr<OperateInfo> op = operations[static_cast<std::size_t>(nextmove)];
        if (!op || op->Round() < state->RoundNumber) {
            ++nextmove;
            continue;
        }
        if (op->Round() > state->RoundNumber) return;
        if (static_cast<double>(op->DurationRoundTime()) > static_cast<double>(state->RoundElapsed) * 1000.0) return;
        ApplyReplayOperation(*op, false);
        ++nextmove;
        state = State();
        if (state == nullptr || state->CurrentPhase == GamePhase::BattleEndPhase) return;
    }
}

void BattleUI_Sys::ResetReplayMask() { battleui_replay_detail::ScaleMask(videoMask, 1); }

void BattleUI_Sys::replaySelectCard(std::int32_t guid, bool enemy) {
    (enemy ? m_replyaChangeCardEnemy : m_replyaChangeCardSelf).push_back(guid);
    isEnemy = enemy;
}

void BattleUI_Sys::replayChangeCard(std::int32_t /*seed*/, bool /*enemy*/) {
    BattleState* state = State();
    if (state == nullptr || system_ == nullptr) return;
    const auto change = [&](std::vector<std::int32_t>& guids, playBattleData& player) {
        state->ReplayExecuteCardChange(&guids, player);
        guids.clear();
    };
    if (isEnemy) {
        change(m_replyaChangeCardSelf, system_->LocalPlayerData());
        change(m_replyaChangeCardEnemy, system_->OpponentPlayerData());
    } else {
        change(m_replyaChangeCardEnemy, system_->OpponentPlayerData());
        change(m_replyaChangeCardSelf, system_->LocalPlayerData());
    }
}

void BattleUI_Sys::RepPlay() {
    ReplayPaused = false;
    ShowObject(RepPlayButton, false);
    ShowObject(RepPauseButton, true);
    battleui_replay_detail::BeginCooldown();
}

void BattleUI_Sys::RepPause() {
    ReplayPaused = true;
    ShowObject(RepPlayButton, true);
    ShowObject(RepPauseButton, false);
    battleui_replay_detail::BeginCooldown();
}

void BattleUI_Sys::RepNext() {
    BattleState* state = State();
    const auto* round = battleui_replay_detail::RoundFrom(battleui_replay_detail::Recording(), state, 1);
    if (round == nullptr) return;
    nextmove = 0;
    state->RoundElapsed = 0;
    system_->InitDeployInfo(*round);
    battleui_replay_detail::BeginCooldown();
}

void BattleUI_Sys::RepBack() {
    BattleState* state = State();
    const auto* round = battleui_replay_detail::RoundFrom(battleui_replay_detail::Recording(), state, -1);
    if (round == nullptr) return;
    nextmove = 0;
    state->RoundElapsed = 0;
    state->IsVictoryOrDefeat = false;
    state->ClearRoundStatistics();
    system_->InitDeployInfo(*round);
    battleui_replay_detail::BeginCooldown();
}

void BattleUI_Sys::RepRest() {
    RecordingInfo* recording = battleui_replay_detail::Recording();
    BattleState* state = State();
    // Checked on arrival; a recording without a first round cannot be restarted.
    if (recording == nullptr || state == nullptr || recording->RoundInfos().empty()) return;
    nextmove = 0;
    state->RoundElapsed = 0;
    state->IsVictoryOrDefeat = false;
    system_->InitDeployInfo(recording->RoundInfos()[0]);
    battleui_replay_detail::ScaleMask(videoMask, 0);
    battleui_replay_detail::BeginCooldown();
}

void BattleUI_Sys::RepFast() {
    using namespace battleui_replay_detail;
    RecordingInfo* recording = Recording();
    BattleState* state = State();
    if (recording == nullptr || state == nullptr) return;
    const auto& operations = recording->OperateInfos();
    for (std::int64_t i = nextmove; i >= 0 && i < static_cast<std::int64_t>(operations.size()); ++i) {
        ++nextmove;
        const std::shared_ptr<OperateInfo> op = operations[static_cast<std::size_t>(i)];
        if (!op || op->Round() < state->RoundNumber) continue;
        if (op->Round() > state->RoundNumber) {
            --nextmove;
            break;
        }
        const Op type = static_cast<Op>(op->OperateType());
        if (type == Op::UseCard || type == Op::BurnCard || type == Op::CancelCardUse) {
            if (!isAddCard) {
                --nextmove;
                break;
            }
            isAddCard = false;
            ApplyReplayOperation(*op, true);
        } else if (type == Op::ChangeCard || type == Op::ChangeCardEnd || type == Op::DeployEnd) {
            ApplyReplayOperation(*op, true);
        } else if (type == Op::Surrender || type == Op::DeployPhaseEnd) {
            // The index stays at the operation after this one and the round clock keeps its value.
            ApplyReplayOperation(*op, true);
            break;
        }
        state = State();
        if (state == nullptr) return;
    }
    BeginCooldown();
}

void BattleUI_Sys::RepStop() {
    BattleState* state = State();
    if (state != nullptr) {
        for (const auto& player : state->PlayerStates) {
            if (player) player->Init();
        }
        state->CurrentPhase = GamePhase::WaitForPlayersPhase;
        state->IsVictoryOrDefeat = false;
        state->IsReplay = false;
    }
    BattleVideoSystem* videos = CurrentBattleVideoSystem();
    if (videos != nullptr) videos->BattleVideoInfo.reset();
    battleui_replay_detail::ScaleMask(videoMask, 0);
    // Leaving may reset the battle session: nothing of it is touched afterwards.
    ReturnToMenu();
    if (ReplayControl* panel = ReplayControl::Instance.Get()) {
        if (const std::int32_t tab = ReplayControl::TabOfFightType(panel->mFightType); tab >= 0) panel->Show(tab);
    }
    if (videos != nullptr) videos->ReplayType = 0;
}
