/*
 * Applies the server's PvE answers to the player's records and to the state that screens read:
 * vitality, balloons, dungeon tries and battle outcomes. Handlers store the values, then broadcast
 * UI events or open boxes. Countdown texts are set from the server clock when a screen asks for
 * them, and the frame update runs them down in between. A battle result first finds or creates the
 * stage record, then splits into a win path that fills the reward fields and a loss path that adds
 * a portal failure and hands tutorial callbacks to the lobby.
 */
#include "pve/PVESystem.h"

#include <exception>
#include <utility>

#include "app/core/ClientSetting.h"
#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/core/StoredPrefs.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/SdkHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "app/player/StageId.h"
#include "config/JsonCell.h"
#include "config/ListCell.h"
#include "config/SrcFactory.h"
#include "engine/runtime/Time.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/HeartSystem.h"
#include "net/hooks/LoadingTipHook.h"
#include "protocol/pve/PveMessages.h"
#include "protocol/pve/PveRecords.h"
#include "protocol/records/RewardRecords.h"
#include "protocol/vitality/VitalityMessages.h"
#include "pve/screens/WarMap.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/tool/UITool.h"

PVESystem* CurrentPveSystem() { return GameCenter::System<PVESystem>(GameCenter::pveSystem); }

namespace pvesystemdetail {

constexpr const char* kZeroCountdown = "00:00:00";

// Reads 0 while there is no heart system. The countdown getters subtract this from a stored time
// stamp, so both sides must stay in seconds of the same clock.
std::int64_t ServerSeconds() { return GameCenter::heartSystem ? GameCenter::heartSystem->ServerTime() : 0; }

void EndLoadingOverlay() {
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->EndLoading();
}

void ShowOkBox(std::string_view title, std::string_view text) {
    MessageBox::ShowMessage(std::string(title), std::string(text), false, MessageBoxButtonChoice::Ok);
}

// Steps 2 to 4 of a countdown text: a negative remainder shows zero and changes nothing; a new value from
// the server clock replaces the shown countdown, which the frames run down in between.
std::string CountdownText(float remaining, float& last, float& shown) {
    if (!(remaining >= 0)) return kZeroCountdown;
    // Only a changed server value restarts the shown time. With remaining 120, shown becomes 120;
    // after half a second of frames it is 119.5 while remaining may still be 120, and it is left
    // alone. Once the server clock gives 119, shown is set to 119 again, so frame drift cannot
    // build up.
    if (remaining != last) {
        last = remaining;
        shown = remaining;
    }
    // Frames can push shown below zero before the server value moves, hence the clamp. The cast
    // drops the fraction: 119.5 is formatted as 119 seconds.
    return UITool::dateTime(static_cast<std::int64_t>(shown > 0 ? shown : 0));
}

// The record of a stage, made when missing: added to the campaign record `owner`, or to a new entered
// record of campaign `newCampaign` appended to the campaign log.
std::shared_ptr<PlayerStageRecord> AddStage(PlayerDataInfo& data, std::int32_t owner, std::int32_t newCampaign,
                                            std::shared_ptr<PlayerStageRecord> record) {
    // The lookup uses `owner`, while `newCampaign` is used only when that lookup finds nothing.
    // The record passed in is returned, so the caller can go on updating it.
    if (auto campaign = Player::GetCampaignRecord(owner)) {
        campaign->AddStageRecord(record);
    } else {
        auto fresh = std::make_shared<PlayerCampaignRecord>();
        fresh->Entered = true;
        fresh->CampaignId = newCampaign;
        fresh->AddStageRecord(record);
        data.CampaignLogList.push_back(std::move(fresh));
    }
    return record;
}

// The dungeon page of the campaign that lists the stage, or none.
std::shared_ptr<T_campaignmapBean> DungeonPageOf(std::int32_t campaignId, const std::string& stageId) {
    const auto& table = SrcFactory::t_campaignmapContainer;
    if (!table) return nullptr;
    for (const auto& page : table->GetList()) {
        // Table order decides when several pages list the stage, because the first match wins. The
        // stage id is compared as a whole string, so "3_1" does not match a listed "3_12".
        if (!page || page->RelationBattle() != campaignId || page->IsDungeon() != 1) continue;
        for (const std::string& id : SplitStageIds(page->MapList())) {
            if (id == stageId) return page;
        }
    }
    return nullptr;
}

// The record of a stage first challenged now: one challenge, its kind from its row (kind 0 an island).
std::shared_ptr<PlayerStageRecord> FirstChallenge(std::int32_t number, const T_pveBean& row) {
    auto made = std::make_shared<PlayerStageRecord>();
    made->Challenges = 1;
    made->Number = number;
    made->StageType = row.Type();
    made->IsIsland = row.Type() == 0;
    return made;
}

// Returns null when there is no lobby, so callers must test the result. The argument only names
// the skipped step in the warning.
LobbyView* Lobby(std::string_view skipped) {
    LobbyView* lobby = LobbyView::Current();
    if (lobby == nullptr) FLogger::LogWarning(std::string("PVESystem: no lobby, skipped ") + std::string(skipped));
    return lobby;
}

}  // namespace pvesystemdetail

using namespace pvesystemdetail;

// Builds both tutorial callbacks once, and neither captures the system. The exit callback decides
// when it runs, not when it is registered: with the guide points placed it reports the step at
// once, otherwise it leaves a flag on the war map.
PVESystem::PVESystem()
    : exitBattleGuide_([] {
          pveview::WarMap* map = pveview::WarMap::Instance();
          if (map != nullptr && map->GuidePointsPlaced()) {
              AppHook<TutorialHooks>::Current().DoGuideUI(kGuideExitBattle, 0);
          } else {
              pveview::WarMap::isExitBattle = true;
          }
      }),
      // The tutorial's world-map guide starts through the tutorial form.
      warMapGuide_([] { AppHook<TutorialHooks>::Current().OpenWarMapGuide(); }) {}

// The texts are static, so the returned pointer stays valid after the call. Several results share
// one entry, so its code field can differ from the result asked for: 5 returns the entry with code
// 3, and 10 the entry with code 8. Zero and negative results give null, meaning no box.
const PVESystem::CodeText* PVESystem::LossBox(std::int32_t result) {
    static constexpr CodeText kCampaignClosed{1, "brul_提示", "brul_请求挑战关卡失败战役没有开启"};
    static constexpr CodeText kNoStage{2, "brul_提示", "brul_请求挑战关卡失败没有这个关卡"};
    static constexpr CodeText kNoVitality{3, "brul_提示", "brul_请求挑战关卡失败体力不够"};
    static constexpr CodeText kNoVitalityBare{8, "提示", "brul_请求挑战关卡失败体力不够"};
    static constexpr CodeText kNoDungeonLife{9, "提示", "brul_副本生命值不足"};
    if (result == 1) return &kCampaignClosed;
    if (result == 2) return &kNoStage;
    if (result >= 3 && result <= 7) return &kNoVitality;
    if (result == 8 || result == 10) return &kNoVitalityBare;
    if (result == 9) return &kNoDungeonLife;
    return nullptr;
}

// ---- lifecycle ----

void PVESystem::Update() {
    const float delta = engine::Time::Delta();
    // This countdown stops falling once it has reached or passed zero, while the balloon one below
    // keeps falling. The broadcast needs a value below zero, so a fresh system, which starts at
    // exactly 0, stays quiet until a countdown has been shown and has run out.
    if (showVitalityTime > 0) showVitalityTime -= delta;
    showRecoverBoonTime -= delta;
    if (showVitalityTime < 0) EventManager::Instance().Broadcast(UIEventDefine::UIRecoveryVitality);
}

// ---- vitality and balloons ----

void PVESystem::InitStamina(const ResVitalityMessage& message) {
    // The overlay is closed before anything else, so it goes away even when no player data is
    // loaded to take the vitality.
    EndLoadingOverlay();
    if (PlayerDataInfo* data = Player::PlayerData.get()) data->Vitality = message.Vitality();
    LastVitalityTime = message.RecoverVitalityTime();
    BalloonNum = message.VitalityBalloon();
    RecoverBalloonTime = message.RecoverVitalityBalloonTime();
    if (BalloonNum > 0) {
        if (pveview::WarMap* map = pveview::WarMap::Instance()) map->SpawnBalloon(BalloonNum);
    }
}

void PVESystem::OnChangeStaminaResult(const ResVitalityChangeMessage& message) {
    EndLoadingOverlay();
    if (PlayerDataInfo* data = Player::PlayerData.get()) data->Vitality = message.Vitality();
    LastVitalityTime = message.RecoverVitalityTime();
    // The new vitality and its time stamp are stored for every reason; only the announcement is
    // filtered. Reason 0 or 49 updates silently, while reason 1 also broadcasts the change amount.
    if (message.Reason() >= 1 && message.Reason() != kSilentReason) {
        EventManager::Instance().Broadcast(UIEventDefine::UIBalloonVitality, message.ChangeNumber());
        FLogger::Log("PVESystem: vitality changed for reason " + std::to_string(message.Reason()));
    }
}

void PVESystem::OnReqBalloon(const ResVitalityBalloonMessage& message) {
    RecoverBalloonTime = message.RecoverVitalityBalloonTime();
    if (message.Balloon() > 0) {
        if (pveview::WarMap* map = pveview::WarMap::Instance()) map->SpawnBalloon(message.Balloon());
    }
}

float PVESystem::GetRecoverBallonTime() const {
    // Widened to 64 bits before subtracting, then narrowed to float. A negative result means the
    // moment has passed, which the countdown text shows as zero.
    return static_cast<float>(std::int64_t{RecoverBalloonTime} - ServerSeconds());
}

float PVESystem::GetVitalityTime() const {
    // The stamp is the start of the interval, not its end. With a stamp of 1000 and a server time
    // of 1600, 1000 - 1600 + 2700 leaves 2100 seconds.
    return static_cast<float>(std::int64_t{LastVitalityTime} - ServerSeconds() + kVitalityInterval);
}

// The balloon and vitality countdowns each keep their own pair of last and shown values. Sharing a
// pair would make each query look like a new server value and restart the other countdown.
std::string PVESystem::GetBalloonRefreshCountdown() {
    return CountdownText(GetRecoverBallonTime(), lastRecoverTime, showRecoverBoonTime);
}

std::string PVESystem::GetStaminaRecoverTime() { return CountdownText(GetVitalityTime(), lastTime, showVitalityTime); }

// ---- dungeon tries ----

void PVESystem::PveTimes() {
    // Emptied before the lookup, so no early return or parse failure can leave prices from a
    // previous call.
    dicChallengeItem = Map<std::int32_t, PveChallengeItem>();
    const auto& table = SrcFactory::t_globalContainer;
    const auto row = table ? table->GetBean(kPriceRow) : nullptr;
    if (!row) return;
    try {
        const JsonCell parsed = JsonCell::Parse(NormalizeListCell(row->StringValue()));
        if (!parsed.IsArray()) throw std::runtime_error("not an array");
        // Steps are gathered in a local map and moved in only after the whole array has passed, so
        // a bad third step does not leave the first two behind. Keys are zero-based positions:
        // [[1,2,5],[1,3,10]] gives key 0 with values 1, 2, 5 and key 1 with 1, 3, 10.
        Map<std::int32_t, PveChallengeItem> items;
        for (std::size_t i = 0; i < parsed.Size(); ++i) {
            const JsonCell& step = parsed.At(i);
            if (!step.IsArray() || step.Size() < 3) throw std::runtime_error("a step is not [type, num, lifeValue]");
            items.Add(static_cast<std::int32_t>(i), PveChallengeItem{step.At(0).AsInt(), step.At(1).AsInt(),
                                                                     step.At(2).AsInt()});
        }
        dicChallengeItem = std::move(items);
    } catch (const std::exception& e) {
        FLogger::LogWarning(std::string("PVESystem: t_global row 32 is not a price table: ") + e.what());
    }
}

std::int32_t PVESystem::ResBuyChallengeMaxTimes() const {
    const auto& table = SrcFactory::t_globalContainer;
    const auto row = table ? table->GetBean(kBuyLimitRow) : nullptr;
    return row ? row->IntValue() : 0;
}

std::string PVESystem::GetCampaignmapRelationID(std::int32_t campaignId, const std::string& stageId) {
    const auto page = DungeonPageOf(campaignId, stageId);
    return page ? page->RelationBarrier() : std::string();
}

// Uses the same page search as the portal lookup, so for equal arguments the map id and the portal
// id come from the same page.
std::int32_t PVESystem::GetCampaignmapID(std::int32_t campaignId, const std::string& stageId) {
    const auto page = DungeonPageOf(campaignId, stageId);
    return page ? page->Id() : 0;
}

std::vector<std::int32_t> PVESystem::StringToList(const std::string& text) {
    std::vector<std::int32_t> numbers;
    if (text.empty()) return numbers;
    try {
        const JsonCell parsed = JsonCell::Parse(text);
        // Text that parses but is not an array skips the loop and gives an empty list without a
        // warning.
        for (std::size_t i = 0; parsed.IsArray() && i < parsed.Size(); ++i) numbers.push_back(parsed.At(i).AsInt());
    } catch (const std::exception& e) {
        FLogger::LogWarning(std::string("PVESystem: not a list of numbers: ") + e.what());
        // Drops numbers read before the failure, so callers get the full list or nothing.
        numbers.clear();
    }
    return numbers;
}

void PVESystem::RefreshFailTimes(const ResDungeonFailTimesMessage& message) {
    // The purchase count is the server's whether or not the report lists portals: the next purchase is
    // priced and checked against it.
    challengeTimesBuyTimes = message.ChallengeTimesBuyTimes();
    for (const auto& entry : message.DungeonFailTimes()) {
        if (!entry) continue;
        if (const auto portal = ParseStageId(entry->PortalId())) {
            // Failures are overwritten with the server's total, not added to. A portal without a
            // local record is skipped here, but its entry is still broadcast below.
            if (auto record = Player::GetStageRecord(portal->campaign, portal->stage)) record->Failures = entry->FailTimes();
        } else {
            FLogger::LogWarning("PVESystem: portal id \"" + entry->PortalId() + "\" is not campaign_stage");
        }
        EventManager::Instance().Broadcast(UIEventDefine::UIPVEFailTime_Refresh, entry);
    }
}

void PVESystem::ResBuyChallengeTimesResult(const ResBuyChallengeTimesResultMessage& message) {
    const std::int32_t result = message.Result();
    // Zero and negative codes count as success. The purchase counter is raised locally here and
    // replaced by the server's figure at the next fail-times report.
    if (result <= 0) {
        ShowOkBox("brul_提示", "brul_副本购买成功");
        ++challengeTimesBuyTimes;
        const std::string& portalId = message.TranspointId();
        if (const auto portal = ParseStageId(portalId)) {
            if (auto record = Player::GetStageRecord(portal->campaign, portal->stage)) record->Failures = 0;
        } else {
            FLogger::LogWarning("PVESystem: portal id \"" + portalId + "\" is not campaign_stage");
        }
        // Sent with the raw id even when it could not be parsed, so listeners have to cope with an
        // id that matches no stage.
        EventManager::Instance().Broadcast(UIEventDefine::BuyChallengeTimesResult, portalId);
        return;
    }
    // A code that is not in the table opens no box and changes no state.
    for (const CodeText& refusal : kBuyTriesRefusals) {
        if (refusal.code == result) ShowOkBox(refusal.title, refusal.text);
    }
}

// Keeps nothing here; the shared pointer is passed on to the listeners of the event.
void PVESystem::PayBattleCallBack(std::shared_ptr<const ResBuyBattleMessage> message) {
    EventManager::Instance().Broadcast(UIEventDefine::UIPVEBuyOK_Refresh, std::move(message));
}

// ---- stage battle results ----

void PVESystem::OnChallengeBattleResult(const ResChallengeBattleResultMessage& message) {
    if (GameCenter::gameMainSystem) GameCenter::gameMainSystem->PreBattlePage = PreBattlePageKind::PVE;
    Player::curMapID = message.BattleId();
    const std::string& stageId = message.BarrierId();
    // An id such as "3_12" splits into campaign 3 and stage 12. The page kind and current map are
    // already set by now, so a malformed id still changes those two, but no records.
    const auto parsed = ParseStageId(stageId);
    if (!parsed) {
        FLogger::LogWarning("PVESystem: battle result for stage id \"" + stageId + "\", not campaign_stage");
        return;
    }
    Player::curBattleID = parsed->stage;
    const auto& table = SrcFactory::t_pveContainer;
    const auto row = table ? table->GetBean(stageId) : nullptr;
    if (!row) return;
    PlayerDataInfo* data = Player::PlayerData.get();
    if (!data) {
        FLogger::LogWarning("PVESystem: battle result before the player data, not recorded");
        return;
    }
    // Must be read before the stage record is added or changed below, so that it holds the count
    // from before this battle.
    LastPveNum = Player::GetOpenedStages(message.BattleId());
    StoredPrefs::LastMapID(ClientSetting::Account).Set(stageId, true);

    auto record = Player::GetStageRecord(message.BattleId(), parsed->stage);
    if (record) {
        // An existing record is counted up, while a new one is created with one challenge already
        // in it. Doing both would count the first battle twice.
        ++record->Challenges;
    } else {
        record = AddStage(*data, parsed->campaign, message.BattleId(), FirstChallenge(parsed->stage, *row));
    }
    const std::string portal = GetCampaignmapRelationID(message.BattleId(), stageId);
    // Winner 0 means the player won; any other value takes the loss path.
    if (message.Winner() != 0) {
        OnLoss(message, *row, portal);
    } else {
        OnWin(message, *row, *record);
    }
}

void PVESystem::OnLoss(const ResChallengeBattleResultMessage& message, const T_pveBean& row,
                       const std::string& portal) {
    // Dereferenced without a check, so the caller must have made sure that player data exists, as
    // the battle result handler does.
    PlayerDataInfo& data = *Player::PlayerData;
    // Only stages listed on a dungeon page with a portal id charge a failure. The failure goes to
    // the portal's stage, not to the stage that was fought.
    if (!portal.empty()) {
        const std::int32_t mapId = GetCampaignmapID(message.BattleId(), message.BarrierId());
        const auto& pages = SrcFactory::t_campaignmapContainer;
        const auto mapRow = pages ? pages->GetBean(mapId) : nullptr;
        if (const auto portalId = ParseStageId(portal)) {
            if (auto record = Player::GetStageRecord(message.BattleId(), portalId->stage)) {
                ++record->Failures;
            } else {
                auto made = FirstChallenge(portalId->stage, row);
                made->Failures = mapRow ? 1 : 0;
                AddStage(data, portalId->campaign, message.BattleId(), std::move(made));
            }
        } else {
            FLogger::LogWarning("PVESystem: portal id \"" + portal + "\" is not campaign_stage");
        }
        EventManager::Instance().Broadcast(UIEventDefine::UIPVEDungeonLife_Refresh, mapId);
    }
    isCompleted = false;
    BattleResult = false;
    RegisterGuideCallbacks();
    if (const CodeText* box = LossBox(message.Result())) ShowOkBox(box->title, box->text);
}

void PVESystem::RegisterGuideCallbacks() {
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    if (!tutorial.HasTutorialForm() || !tutorial.isGuide()) return;
    const std::int32_t guide = Player::PlayerData ? Player::PlayerData->GuideId : 0;
    // Guide steps 27 to 29 wait for leaving the battle, and 40 and up open the world-map guide.
    // Steps below 27 or from 30 to 39 register nothing, and so does missing player data, which
    // reads as step 0.
    if (guide >= kFirstExitGuide && guide <= kLastExitGuide) {
        if (LobbyView* lobby = Lobby("AddOverBattleOver")) lobby->AddOverBattleOver(exitBattleGuide_);
    } else if (guide >= kWarMapGuideFrom) {
        // Set before the lobby is looked up, so the flag holds even when the callback cannot be
        // registered.
        tutorial.isWarMapGuide(true);
        if (LobbyView* lobby = Lobby("AddOverBattleOver")) lobby->AddOverBattleOver(warMapGuide_);
    }
}

void PVESystem::OnWin(const ResChallengeBattleResultMessage& message, const T_pveBean& row,
                      PlayerStageRecord& record) {
    BattleResult = true;
    ++record.Wins;
    // True after the first and second win, the two that pay rewards, and false from the third on.
    isCompleted = record.Wins < 3;
    // Later wins stop here: the reward fields keep their earlier values, and neither the
    // statistics marks nor the reward event is sent.
    if (record.Wins > 2) return;
    const bool first = record.Wins == 1;
    const IntLists& gold = first ? row.Gold_reward1List() : row.Gold_reward2List();
    // A stage without a gold pair gives no currency (0, type 0) rather than reading past the list.
    const bool hasPair = !gold.empty() && gold.front().size() >= 2;
    // Only the first inner list is read, as type then amount: [[1,500]] gives CampaignRewardType 1
    // and GoldReward 500.
    GoldReward = hasPair ? gold.front()[1] : 0;
    CampaignRewardType = hasPair ? gold.front()[0] : 0;
    // A new vector is made for each rewarded win, so a screen still holding the previous pointer
    // keeps its own list unchanged.
    CardRewards = std::make_shared<std::vector<std::int32_t>>(first ? row.Card_reward1List() : row.Card_reward2List());
    DustConvertedCards.clear();
    DustConvertedAmounts.clear();
    for (const auto& reward : message.Rewards()) {
        if (!reward || reward->ChangeNumber() <= 0) continue;
        // The two lists run in parallel: the same index in both belongs to one reward. They must
        // be cleared and filled together, and an entry without a positive change number goes into
        // neither.
        DustConvertedCards.push_back(reward->RewardId());
        DustConvertedAmounts.push_back(reward->RewardNumber());
    }
    const std::int32_t wins = Player::GetPveWinCount();
    for (const WinMark& mark : kWinMarks) {
        // Matches the exact total, not a threshold: 5 wins sends mark 7, while 6 wins sends
        // nothing.
        if (mark.wins == wins) AppHook<SdkHooks>::Current().AppFlyer(mark.mark, {});
    }
    // Comes last, so listeners find the currency, card and dust fields already filled for this
    // win.
    EventManager::Instance().Broadcast(UIEventDefine::UIPVEReward, GoldReward);
}
