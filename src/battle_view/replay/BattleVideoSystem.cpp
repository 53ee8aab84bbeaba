/*
 * Handles the server's replay answers and turns an accepted recording into the player data of a
 * battle session. A list answer is sorted, stored in RecordList and announced to the panel. A
 * recording answer must pass CheckRecording before it lands in BattleVideoInfo, and
 * InitBattleVideoInfo has something to copy only after that and only while a session exists. A
 * refusal requests a list again, using the ReplayType that the panel stored when a tab was chosen.
 */
#include "battle_view/replay/BattleVideoSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "app/core/GameCenter.h"
#include "battle/playBattleData.h"
#include "battle_view/replay/ReplayControl.h"
#include "battle_view/replay/ReplaySortFunc.h"
#include "battle_view/screens/BattleSessionSystem.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "config/BattleDataEnums.h"
#include "engine/objects/SceneObject.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/Networker.h"
#include "protocol/fight/FightMessages.h"
#include "protocol/fight/FightRecords.h"
#include "protocol/fightrecord/FightRecordMessages.h"
#include "protocol/records/PlayerRecords.h"
#include "protocol/records/RewardRecords.h"

namespace battlevideo_detail {

// The operations that name a cell of the board.
constexpr auto kUseCard = static_cast<std::int32_t>(PlayerOperationType::UseCard);
constexpr auto kCancelCardUse = static_cast<std::int32_t>(PlayerOperationType::CancelCardUse);
// Cells count from zero, so a valid X is 0 to 5 and a valid Y is 0 to 2; CheckRecording refuses 6
// and 3.
constexpr std::int32_t kBoardColumns = 6;
constexpr std::int32_t kBoardRows = 3;

std::string Field(const std::string& name, std::int64_t value) { return name + ": " + std::to_string(value); }

// Without ShowInfo the name, head, flag and rank tier keep whatever the record already held; the
// draw order, races and gold flag are overwritten either way.
void FillRecord(playBattleData& record, const BoxerInfo& boxer) {
    if (const auto& show = boxer.ShowInfo()) {
        record.Name = show->Name();
        record.Head = show->Head();
        record.Flag = show->Country();
        record.RankTier = show->DuanGrade();
    }
    record.FixedDrawOrder = boxer.Random();
    // The sign of Random carries the choice: -1 sets RandomDraw, 0 or 12 leaves it off.
    // FixedDrawOrder receives the raw value in both cases, so a negative one is stored there too.
    record.RandomDraw = boxer.Random() < 0;
    record.DeckRace1 = static_cast<RaceEnum>(boxer.Race1());
    record.DeckRace2 = static_cast<RaceEnum>(boxer.Race2());
    record.IsAllGoldCard = boxer.AllGold() == 1;
}

}  // namespace battlevideo_detail

// The cast gives null both when the hub's slot is empty and when it holds another type of system,
// so callers need a single null test.
BattleVideoSystem* CurrentBattleVideoSystem() {
    return dynamic_cast<BattleVideoSystem*>(GameCenter::battleVideoSystem.get());
}

void BattleVideoSystem::UnInitialization() {
    BattleVideoInfo.reset();
    RecordList.clear();
}

void BattleVideoSystem::RequestList(std::int32_t fightType) {
    ReqFightRecordListMessage request;
    request.FightType(fightType);
    Networker::Instance().SendMessage(request, request.GetId());
}

void BattleVideoSystem::OnFightRecordList(const ResFightRecordListMessage& message) {
    try {
        // Works on a copy of the message's list, so an exception while sorting leaves the old
        // RecordList whole; the catch then returns without announcing anything.
        std::vector<std::shared_ptr<FightRecordInfo>> list = message.RecordList();
        // A stable sort keeps entries that compare equal, such as two nulls, in the order the
        // server sent them.
        std::stable_sort(list.begin(), list.end(), ReplaySortFunc{});
        RecordList = std::move(list);
    } catch (const std::exception& e) {
        FLogger::LogException(e);
        return;
    }
    EventManager::Instance().Broadcast(UIEventDefine::UIBattleVideoList);
}

// Checks run from the outside in, because the later ones dereference what the earlier ones proved
// present. The first fault ends the check, so its text names one field, as in
// "OperateInfos[1].Deploy.X: 6".
std::optional<std::string> BattleVideoSystem::CheckRecording(const RecordingInfo& recording) {
    using namespace battlevideo_detail;
    const auto& boxers = recording.BoxerInfo();
    if (!boxers) return std::string("BoxerInfo: none");
    if (!boxers->Boxer1()) return std::string("BoxerInfo.Boxer1: none");
    if (!boxers->Boxer2()) return std::string("BoxerInfo.Boxer2: none");
    if (recording.RoundInfos().empty()) return std::string("RoundInfos: empty");
    for (std::size_t i = 0; i < recording.RoundInfos().size(); ++i) {
        if (!recording.RoundInfos()[i]) return "RoundInfos[" + std::to_string(i) + "]: none";
    }
    const auto& operations = recording.OperateInfos();
    for (std::size_t i = 0; i < operations.size(); ++i) {
        const std::string at = "OperateInfos[" + std::to_string(i) + "]";
        const auto& op = operations[i];
        if (!op) return at + ": none";
        if (op->BoxerIndex() != 0 && op->BoxerIndex() != 1) return Field(at + ".BoxerIndex", op->BoxerIndex());
        // Other operations skip the cell check altogether, so they may come without a Deploy or
        // with coordinates off the board.
        if (op->OperateType() != kUseCard && op->OperateType() != kCancelCardUse) continue;
        const auto& card = op->Deploy();
        if (!card) return at + ".Deploy: none";
        if (card->X() < 0 || card->X() >= kBoardColumns) return Field(at + ".Deploy.X", card->X());
        if (card->Y() < 0 || card->Y() >= kBoardRows) return Field(at + ".Deploy.Y", card->Y());
    }
    return std::nullopt;
}

void BattleVideoSystem::OnFightRecord(const ResFightRecordMessage& message) {
    // The overlay ends and the panel is hidden before the answer is judged, so a refused recording
    // cannot leave the loading tip up.
    if (auto overlay = Hook<LoadingTipHook>::Get()) overlay->EndLoading();
    if (ReplayControl* panel = ReplayControl::Instance.Get()) {
        if (engine::SceneObject* canvas = panel->SceneCanvas.TryGet()) canvas->SetActive(false);
    }
    std::optional<std::string> fault;
    // The result code is tested first: a non-zero one refuses the answer even when a sound record
    // came with it.
    if (message.Result() != 0) {
        fault = "Result: " + std::to_string(message.Result());
    } else if (!message.Record()) {
        fault = "Record: none";
    } else {
        fault = CheckRecording(*message.Record());
    }
    if (fault) {
        FLogger::LogWarning("BattleVideoSystem: recording " + std::to_string(message.FightId()) + " refused, " + *fault);
        if (auto boxes = Hook<MessageBoxHook>::Get()) {
            boxes->ShowMessage(kExpiredTitle, kExpiredText, false, 1, {}, {}, "", "");
        }
        RequestList(ReplayType);
        // Leaves before the assignment below, so BattleVideoInfo still holds what it held before
        // the refused answer.
        return;
    }
    // Stored before the broadcast, so a handler of the event already finds the new recording here.
    BattleVideoInfo = message.Record();
    EventManager::Instance().Broadcast(UIEventDefine::UIBattleVideo);
}

void BattleVideoSystem::InitBattleVideoInfo() {
    BattleSystem* session = BattleSessionSystem::Current();
    // The local shared pointer keeps the recording alive while it is copied, even if
    // BattleVideoInfo is reset meanwhile.
    const std::shared_ptr<RecordingInfo> recording = BattleVideoInfo;
    if (session != nullptr && recording && recording->BoxerInfo()) {
        session->LocalPlayerIndex = 0;
        if (const auto& boxer = recording->BoxerInfo()->Boxer1()) {
            battlevideo_detail::FillRecord(session->LocalPlayerData(), *boxer);
        }
        if (const auto& boxer = recording->BoxerInfo()->Boxer2()) {
            battlevideo_detail::FillRecord(session->OpponentPlayerData(), *boxer);
        }
    }
    // Sent even when there was no session or recording and nothing was filled, so the event alone
    // does not prove that the player data changed.
    EventManager::Instance().Broadcast(UIEventDefine::UIBattleVideoInitInfo);
}
