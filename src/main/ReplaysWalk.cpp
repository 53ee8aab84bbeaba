/*
 * Drives the client from the lobby into a recorded battle and watches it to the end, as a state
 * machine that runs one stage handler a frame. Each handler looks its screens up afresh, returns
 * Going while its condition is unmet and moves stage_ on once it is met. The fight id taken at the
 * play press ties the list's row to the battle screen that opens later, and the round count read
 * from that screen tells when the end is reached. No stage counts frames, so an unmet condition
 * keeps the walk Going for as long as it is called.
 */
#include "main/ReplaysWalk.h"

#include <cstdint>
#include <string>
#include <utility>

#include "app/lobby/GameMain.h"
#include "battle/BattleState.h"
#include "battle/GamePhase.h"
#include "battle_view/replay/BattleVideoSystem.h"
#include "battle_view/replay/ReplayControl.h"
#include "battle_view/replay/ReplayItem.h"
#include "battle_view/screen/BattleSessionSystem.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "protocol/fightrecord/FightRecordMessages.h"

namespace cardclient {

namespace replayswalk {

class ReplaysWalk : public Walk {
public:
    explicit ReplaysWalk(TraceFn trace) : trace_(std::move(trace)) {}

    Step OnFrame() override {
        switch (stage_) {
            case Stage::OpenList: return OpenList();
            case Stage::AwaitRows: return AwaitRows();
            case Stage::PressPlay: return PressPlay();
            case Stage::AwaitReplay: return AwaitReplay();
            case Stage::AwaitLastRound: return AwaitLastRound();
            case Stage::Failed: return Step::Failed;
        }
        return Step::Failed;
    }

    // Names what the current stage still lacks, so a walk stopped while Going can say where it
    // stood; after a failure it gives the reason Fail stored.
    std::string Waiting() const override {
        switch (stage_) {
            case Stage::OpenList: return "the lobby did not open the replay list";
            case Stage::AwaitRows: return "the replay list answer (119102) did not fill a row";
            case Stage::PressPlay: return "the first row's play button did not come up";
            case Stage::AwaitReplay: return "the recording (119101) did not open the battle screen as a replay";
            case Stage::AwaitLastRound: return "the replay did not reach its last round";
            case Stage::Failed: return failure_;
        }
        return failure_;
    }

private:
    enum class Stage { OpenList, AwaitRows, PressPlay, AwaitReplay, AwaitLastRound, Failed };

    // Null means "not yet" to its callers: the list may be missing or empty, its canvas or first
    // row hidden, or the row still without its replay info. It is looked up again in every stage
    // that needs it, so no row pointer outlives a frame.
    static ReplayItem* FirstRow() {
        ReplayControl* list = ReplayControl::Instance.Get();
        if (list == nullptr || list->replayList.empty()) return nullptr;
        engine::SceneObject* canvas = list->SceneCanvas.TryGet();
        ReplayItem* row = list->replayList.front().TryGet();
        if (canvas == nullptr || !canvas->ActiveInHierarchy() || row == nullptr || !row->Owner()->ActiveInHierarchy() ||
            !row->replayInfo) {
            return nullptr;
        }
        return row;
    }

    // The video system must stand before the list is asked for, since the later stages read the
    // recording from it. The stage moves on in the same call, so EnterReplay runs once.
    Step OpenList() {
        GameMain* lobby = GameMain::Instance.TryGet();
        if (lobby == nullptr) return Fail("the lobby is gone");
        if (CurrentBattleVideoSystem() == nullptr) return Step::Going;
        trace_("walk replays: the replay list opens on its first tab");
        lobby->EnterReplay();
        stage_ = Stage::AwaitRows;
        return Step::Going;
    }

    Step AwaitRows() {
        ReplayItem* row = FirstRow();
        if (row == nullptr) return Step::Going;
        const BattleVideoSystem* videos = CurrentBattleVideoSystem();
        // The row alone decides that the list is filled; the video system only supplies the count
        // for the trace, which reads 0 if it is missing.
        trace_("walk replays: the list shows " + std::to_string(videos != nullptr ? videos->RecordList.size() : 0) +
               " recorded battles; the first is fight " + std::to_string(row->replayInfo->FightId()));
        // A row wires its buttons on its first frame.
        stage_ = Stage::PressPlay;
        return Step::Going;
    }

    Step PressPlay() {
        ReplayItem* row = FirstRow();
        engine::Button* play = row != nullptr ? row->playBtn.TryGet() : nullptr;
        if (play == nullptr || !play->IsInteractable()) return Step::Going;
        // Read before the press, while the row surely still shows the recording that is being
        // asked for.
        fightId_ = row->replayInfo->FightId();
        play->Press();
        trace_("walk replays: the first row's play button asks for fight " + std::to_string(fightId_));
        stage_ = Stage::AwaitReplay;
        return Step::Going;
    }

    // Waits until the recording and a battle session in replay mode both stand; a session that is
    // not a replay is waited out, not failed. A recording with another fight id fails at once.
    Step AwaitReplay() {
        const BattleVideoSystem* videos = CurrentBattleVideoSystem();
        BattleSystem* session = BattleSessionSystem::Current();
        if (videos == nullptr || !videos->BattleVideoInfo || session == nullptr || !session->State ||
            !session->State->IsReplay) {
            return Step::Going;
        }
        if (videos->BattleVideoInfo->FightId() != fightId_) return Fail("the battle screen shows another recording");
        rounds_ = videos->BattleVideoInfo->RoundInfos().size();
        trace_("walk replays: the battle screen plays the recording of fight " + std::to_string(fightId_) + " with " +
               std::to_string(rounds_) + " round records");
        stage_ = Stage::AwaitLastRound;
        return Step::Going;
    }

    Step AwaitLastRound() {
        BattleSystem* session = BattleSessionSystem::Current();
        // AwaitReplay has already seen the session, so here its absence means it closed early and
        // is a failure, not a reason to wait.
        if (session == nullptr || !session->State) return Fail("the battle screen closed before the replay ended");
        const BattleStateClient& state = *session->State;
        if (!state.IsReplay) return Fail("the battle screen left replay mode before the replay ended");
        // Signed, so that a recording without round records gives -1 and not a huge wrapped
        // number. With 12 records last is 11.
        const std::int64_t last = static_cast<std::int64_t>(rounds_) - 1;
        // A recording ends on its result or on a surrender, which ends the battle without one.
        const bool over = state.IsVictoryOrDefeat || state.CurrentPhase == GamePhase::BattleEndPhase;
        // Both conditions are needed: with last at 11, a battle that is over in round 10 keeps
        // waiting, and so does round 11 while the battle still runs.
        if (!over || state.RoundNumber < last) return Step::Going;
        trace_("walk replays: the replay reached its last round " + std::to_string(state.RoundNumber) + " of " +
               std::to_string(last));
        return Step::Done;
    }

    // Parks the walk in Stage::Failed, so later frames return Failed again without a second trace
    // line.
    Step Fail(std::string why) {
        failure_ = std::move(why);
        stage_ = Stage::Failed;
        trace_("walk replays: " + failure_);
        return Step::Failed;
    }

    TraceFn trace_;
    Stage stage_ = Stage::OpenList;
    // Set at the play press and compared when the battle screen opens.
    std::int64_t fightId_ = 0;
    std::size_t rounds_ = 0;
    std::string failure_;
};

}  // namespace replayswalk

std::unique_ptr<Walk> MakeReplaysWalk(Walk::TraceFn trace) {
    return std::make_unique<replayswalk::ReplaysWalk>(std::move(trace));
}

}  // namespace cardclient
